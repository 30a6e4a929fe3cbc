/*
 * Maps a language type to a string literal through textLanguageFor(). The pointer stays valid for
 * the whole run and must not be freed.
 */
#include "game/app/reminder_text.h"

#include "game/data/text_language.h"

namespace kelpo {

const char* reminderText(int languageType) {
    switch (textLanguageFor(languageType)) {
    case TextLanguage::Japanese: return "美味しいお魚が沢山集まったよ！";
    case TextLanguage::English: return "Many Sea Creatures have gathered!";
    case TextLanguage::TraditionalChinese: return "許多海洋生物都聚集！";
    case TextLanguage::SimplifiedChinese: break;
    }
    return "许多海洋生物都聚集！";
}

}  // namespace kelpo
