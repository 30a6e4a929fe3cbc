// The device's preferred locales as SDL reports them: the phone's language list on Android, LANG
// and LANGUAGE on Linux, SDL_PREFERRED_LOCALES (the hint) wherever it is set. SdlWindow::install
// makes them the device's languages (DeviceInfo::setLocaleSource).
#pragma once

#include <string>
#include <vector>

namespace eng::sdl {

// "ja_JP", "zh_TW", "en": language and country as SDL gives them, most wanted first; empty when
// SDL knows none.
std::vector<std::string> preferredLocales();

}  // namespace eng::sdl
