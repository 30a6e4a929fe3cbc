#include "tools/autoplay/progress.h"

#include <algorithm>

#include "engine/store/UserDefault.h"
#include "game/data/save_keys.h"

namespace autoplay {

ProgressReader::ProgressReader() {
    auto keep = [](const kelpo::IntKey& key) { return Key{key.name, key.fallback}; };
    speed_ = keep(kelpo::kSysCtrlSpeedLvl);
    rarity_ = keep(kelpo::kSysCtrlRareLvl);
    points_ = keep(kelpo::kSysCtrlNowMyPoint);
    allClear_ = keep(kelpo::kSysGameAllClearFlg);
    tweetPaid_ = keep(kelpo::kTodaySendCompTwitter);
    handedOver_ = keep(kelpo::kPushTwitterSndAndroidBtn);
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        caught_[size_t(i)] = {kelpo::saveKey(kelpo::kSysGetCharaGetFlg, i), kelpo::kSysGetCharaGetFlg.fallback};
        shown_[size_t(i)] = {kelpo::saveKey(kelpo::kSysGetCharaDspNewFlg, i), kelpo::kSysGetCharaDspNewFlg.fallback};
    }
}

Progress ProgressReader::read() const {
    eng::UserDefault& store = eng::UserDefault::instance();
    auto get = [&store](const Key& k) { return store.getIntegerForKey(k.name, k.fallback); };
    Progress p;
    p.speed = get(speed_);
    p.rarity = get(rarity_);
    p.points = get(points_);
    p.allClear = get(allClear_) == 1;
    p.tweetPaid = get(tweetPaid_) == 1;
    p.tweetHandedOver = get(handedOver_) == 1;
    for (size_t i = 0; i < caught_.size(); ++i) {
        p.caught[i] = get(caught_[i]) == 1;
        p.collected += p.caught[i];
        const int seen = get(shown_[i]);
        p.viewed += seen == 2;
        if (seen == 1) p.unviewed.push_back(int(i));
    }
    return p;
}

long long latestStoredTime() {
    eng::UserDefault& store = eng::UserDefault::instance();
    return std::max<long long>({kelpo::readKey(store, kelpo::kTopTimeIN), kelpo::readKey(store, kelpo::kLastBotnTimeStamp),
                                kelpo::readKey(store, kelpo::kLastOneCharaStartTime)});
}

}  // namespace autoplay
