#include "tools/autoplay/progress.h"

#include <algorithm>

#include "engine/store/UserDefault.h"
#include "game/data/save_keys.h"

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
        p.caught[size_t(i)] = kelpo::readKey(store, kelpo::kSysGetCharaGetFlg, i) == 1;
        p.collected += p.caught[size_t(i)];
        const int seen = kelpo::readKey(store, kelpo::kSysGetCharaDspNewFlg, i);
        p.viewed += seen == 2;
        if (seen == 1) p.unviewed.push_back(i);
    }
    return p;
}

long long latestStoredTime() {
    eng::UserDefault& store = eng::UserDefault::instance();
    return std::max<long long>({kelpo::readKey(store, kelpo::kTopTimeIN), kelpo::readKey(store, kelpo::kLastBotnTimeStamp),
                                kelpo::readKey(store, kelpo::kLastOneCharaStartTime)});
}

}  // namespace autoplay
