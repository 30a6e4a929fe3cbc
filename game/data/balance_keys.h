// Store keys of the balance tables: one pattern per table, indexed with %02d.
#pragma once

#include <cstdio>
#include <string>

namespace kelpo {

struct IndexedKey {
    const char* pattern;  // contains exactly one %02d
    int count;            // indexes 00 .. count - 1
};

inline constexpr IndexedKey kKeyNextLevelNeedPoint{"NEX_LEVEL_NEED_POINT_TBL_%02d", 8};
inline constexpr IndexedKey kKeyReviewBonusPoint{"POINT_TABLE_THANKS_REVIEW_%02d", 9};
inline constexpr IndexedKey kKeyTweetBonusPoint{"POINT_TABLE_THANKS_TWEET_%02d", 9};
inline constexpr IndexedKey kKeySpawnWaitMin{"SPEED_LEVEL_MIN_TALE_%02d", 5};
inline constexpr IndexedKey kKeySpawnWaitMax{"SPEED_LEVEL_MAX_TALE_%02d", 5};
inline constexpr IndexedKey kKeyCreaturePoint{"SYS_GET_CHARA_POINT_%02d", 31};
inline constexpr IndexedKey kKeyCreatureRareStar{"SYS_GET_CHARA_RARE_STAR_%02d", 31};
inline constexpr IndexedKey kKeyCreatureAppearSpeed{"SYS_GET_CHARA_APPEAR_SPEED_%02d", 31};
inline constexpr IndexedKey kKeyCreatureWeight{"SYS_GET_CHARA_SHUTUGEN_KAKURITSU_%02d", 31};

// The key of entry `index` of a table, e.g. ("SYS_GET_CHARA_POINT_%02d", 7) -> "..._07".
inline std::string indexedKey(const char* pattern, int index) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, index);
    return buffer;
}
inline std::string indexedKey(const IndexedKey& key, int index) {
    return indexedKey(key.pattern, index);
}

}  // namespace kelpo
