// Store keys of the balance tables: one indexed key per table; an entry never stored reads 0.
#pragma once

#include "game/data/store_key.h"

namespace kelpo {

inline constexpr IndexedKey<int> kKeyNextLevelNeedPoint{"NEX_LEVEL_NEED_POINT_TBL_%02d", 8};
inline constexpr IndexedKey<int> kKeyReviewBonusPoint{"POINT_TABLE_THANKS_REVIEW_%02d", 9};
inline constexpr IndexedKey<int> kKeyTweetBonusPoint{"POINT_TABLE_THANKS_TWEET_%02d", 9};
inline constexpr IndexedKey<int> kKeySpawnWaitMin{"SPEED_LEVEL_MIN_TALE_%02d", 5};
inline constexpr IndexedKey<int> kKeySpawnWaitMax{"SPEED_LEVEL_MAX_TALE_%02d", 5};
inline constexpr IndexedKey<int> kKeyCreaturePoint{"SYS_GET_CHARA_POINT_%02d", 31};
inline constexpr IndexedKey<int> kKeyCreatureRareStar{"SYS_GET_CHARA_RARE_STAR_%02d", 31};
inline constexpr IndexedKey<int> kKeyCreatureAppearSpeed{"SYS_GET_CHARA_APPEAR_SPEED_%02d", 31};
inline constexpr IndexedKey<int> kKeyCreatureWeight{"SYS_GET_CHARA_SHUTUGEN_KAKURITSU_%02d", 31};

}  // namespace kelpo
