#include "desktop/dialog_words.h"

#include <climits>

#include "engine/store/UserDefault.h"
#include "game/data/languages.h"
#include "game/data/save_keys.h"
#include "game/ui/device_language.h"

namespace desktop {

int dialogLanguageType() {
    const int stored = eng::UserDefault::instance().getIntegerForKey(kelpo::kSettingLangType.name, INT_MIN);
    return stored != INT_MIN ? stored : kelpo::firstStartLanguageType(kelpo::deviceLanguageType());
}

// A type no row holds (a damaged store) speaks as the game then does: its fallback row.
const kelpo::DesktopTexts& dialogWords(int languageType) { return kelpo::languageFor(languageType).words->desktop; }

std::string fillIn(std::string text, const std::string& name, const std::string& value) {
    const std::string mark = "{" + name + "}";
    for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += value.size()) text.replace(at, mark.size(), value);
    return text;
}

}  // namespace desktop
