#include "tools/autoplay/progress.h"

#include <algorithm>
#include <cstdint>

#include "engine/store/UserDefault.h"
#include "game/data/save_keys.h"
#include "game/play/rules/collection.h"

namespace autoplay {

Progress readProgress() {
    eng::UserDefault& store = eng::UserDefault::instance();
    Progress p;
    p.speed = kelpo::readKey(store, kelpo::kSysCtrlSpeedLvl);
    p.rarity = kelpo::readKey(store, kelpo::kSysCtrlRareLvl);
    p.points = kelpo::readKey(store, kelpo::kSysCtrlNowMyPoint);
    p.allClear = kelpo::readKey(store, kelpo::kSysGameAllClearFlg) == 1;
    p.tweetPaid = kelpo::readKey(store, kelpo::kTodaySendCompTwitter) == 1;
    p.tweetHandedOver = kelpo::readKey(store, kelpo::kPushTwitterSndAndroidBtn) == 1;
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        const int caught = kelpo::readKey(store, kelpo::kSysGetCharaGetFlg, i);
        p.caught[size_t(i)] = caught == 1;
        p.collected += p.caught[size_t(i)];
        // As the game reads it: a damaged flag must not send the player after a creature the
        // picture book will never mark viewed.
        const int seen = kelpo::newFlagAsRead(caught, kelpo::readKey(store, kelpo::kSysGetCharaDspNewFlg, i));
        p.viewed += seen == kelpo::kNewViewed;
        if (seen == kelpo::kNewUnseen) p.unviewed.push_back(i);
    }
    return p;
}

long long latestStoredTime() {
    eng::UserDefault& store = eng::UserDefault::instance();
    // The int keys hold their times modulo 2^32 (stored_time.h): read as 1970 to 2106.
    auto time = [&store](const kelpo::IntKey& key) { return (long long)std::uint32_t(kelpo::readKey(store, key)); };
    return std::max<long long>({time(kelpo::kTopTimeIN), time(kelpo::kLastBotnTimeStamp), time(kelpo::kLastOneCharaStartTime)});
}

}  // namespace autoplay
