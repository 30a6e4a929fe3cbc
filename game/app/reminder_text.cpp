#include "game/app/reminder_text.h"

namespace kelpo {

const char* reminderText(int languageType) {
    switch (languageType) {
    case 1: return "美味しいお魚が沢山集まったよ！";
    case 2: return "Many Sea Creatures have gathered!";
    case 3: return "許多海洋生物都聚集！";
    default: return "许多海洋生物都聚集！";
    }
}

}  // namespace kelpo
