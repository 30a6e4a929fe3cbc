/*
 * Turns the game's saved keys into one snapshot of the player's progress, and finds the latest
 * time stamp in the store. The constructor prepares the key names and their defaults; read()
 * compares the store's revision with the last one it saw and either hands back the kept snapshot
 * or rebuilds it through readStore(). The time lookup stands apart and reads the store on every
 * call.
 */
#include "tools/autoplay/progress.h"

#include <algorithm>
#include <cstdint>

#include "engine/store/UserDefault.h"
#include "game/data/collection.h"
#include "game/data/save_keys.h"

namespace autoplay {

ProgressReader::ProgressReader() {
    auto keep = [](const kelpo::Key<int>& key) { return Key{eng::UserDefault::PolledKey(key.name), key.fallback, key.reading}; };
    speed_ = keep(kelpo::kSysCtrlSpeedLvl);
    rarity_ = keep(kelpo::kSysCtrlRareLvl);
    points_ = keep(kelpo::kSysCtrlNowMyPoint);
    allClear_ = keep(kelpo::kSysGameAllClearFlg);
    tweetPaid_ = keep(kelpo::kTodaySendCompTwitter);
    handedOver_ = keep(kelpo::kPushTwitterSndAndroidBtn);
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        caught_[size_t(i)] = {eng::UserDefault::PolledKey(kelpo::saveKey(kelpo::kSysGetCharaGetFlg, i)),
                              kelpo::kSysGetCharaGetFlg.fallback};
        shown_[size_t(i)] = {eng::UserDefault::PolledKey(kelpo::saveKey(kelpo::kSysGetCharaDspNewFlg, i)),
                             kelpo::kSysGetCharaDspNewFlg.fallback};
    }
}

// The reference is to the kept snapshot, which a later call overwrites once the store has changed;
// copy it to compare two moments.
const Progress& ProgressReader::read() {
    const std::uint64_t revision = eng::UserDefault::instance().revision();
    // The read_ flag forces the first read, since a store whose revision is still 0 would match
    // the initial lastRevision_.
    if (!read_ || revision != lastRevision_) {
        last_ = readStore();
        lastRevision_ = revision;
        read_ = true;
    }
    return last_;
}

Progress ProgressReader::readStore() {
    eng::UserDefault& store = eng::UserDefault::instance();
    // As the game reads each key, damaged values held by the key's rule (game/data/stored_readings.h).
    auto get = [&store](Key& k) { return kelpo::asRead(k.reading, store.getIntegerForKey(k.name, k.fallback)); };
    Progress p;
    p.speed = get(speed_);
    p.rarity = get(rarity_);
    p.points = get(points_);
    p.allClear = get(allClear_) == 1;
    p.tweetPaid = get(tweetPaid_) == 1;
    p.tweetHandedOver = get(handedOver_) == 1;
    for (size_t i = 0; i < caught_.size(); ++i) {
        const int caught = get(caught_[i]);
        // Exactly 1 counts as caught; the new flag below is judged from the unreduced value.
        p.caught[i] = caught == 1;
        p.collected += p.caught[i];
        // As the game reads it: a damaged flag must not send the player after a creature the
        // picture book will never mark viewed.
        const int seen = kelpo::newFlagAsRead(caught, get(shown_[i]));
        p.viewed += seen == kelpo::kNewViewed;
        // Indexes are pushed in rising order, so the front is the lowest creature caught and not
        // viewed.
        if (seen == kelpo::kNewUnseen) p.unviewed.push_back(int(i));
    }
    return p;
}

long long latestStoredTime() {
    eng::UserDefault& store = eng::UserDefault::instance();
    // The int keys hold their times modulo 2^32 (stored_time.h): read as 1970 to 2106.
    auto time = [&store](const kelpo::Key<int>& key) { return (long long)std::uint32_t(kelpo::readKey(store, key)); };
    // Widened before comparing, so a stored -2147483648 counts as 2147483648 and ranks after
    // 2147483647.
    return std::max<long long>({time(kelpo::kTopTimeIN), time(kelpo::kLastBotnTimeStamp), time(kelpo::kLastOneCharaStartTime)});
}

}  // namespace autoplay
