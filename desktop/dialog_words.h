// The words of the desktop's own dialogs (the exit question, the advertisement's stand-in, the
// trip to the tweet app, a store that cannot be written) in the game's language: the language the
// game has stored, or before its first start the one it will choose from the device's.
#pragma once

#include <string>

#include "game/data/language_texts.h"

namespace desktop {

// The language type the dialogs speak: setting_lang_type from the open store, else the
// first-start choice for the device language.
int dialogLanguageType();

const kelpo::DesktopTexts& dialogWords(int languageType);

// `text` with every "{name}" replaced by `value`.
std::string fillIn(std::string text, const std::string& name, const std::string& value);

}  // namespace desktop
