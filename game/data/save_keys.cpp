/*
 * Builds the list of stored key names and expands its entries into the concrete names a store can
 * hold. The entry overloads reduce typed keys of either kind to a name and a count,
 * saveKeyRegistry collects them once, and namesOf turns one of them back into full names. Ordinary
 * keys are listed by hand, while the balance tables' keys come from balanceTableRows.
 */
#include "game/data/save_keys.h"

#include "game/data/balance_tables.h"

namespace kelpo {
namespace {

// The value type T, the default and the reading rule are dropped here, which lets keys of
// different types share one vector.
template <class T>
RegisteredKey entry(const Key<T>& key) {
    return {key.name, 0};
}
template <class T>
RegisteredKey entry(const IndexedKey<T>& key) {
    // The count must be above 0, because 0 marks a plain key and namesOf would then return the raw
    // pattern.
    return {key.pattern, key.count};
}

}  // namespace

const std::vector<RegisteredKey>& saveKeyRegistry() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<RegisteredKey> keys = [] {
        std::vector<RegisteredKey> all = {
            // Settings and modes
            entry(kSoundOnFlg), entry(kBgmOnFlg), entry(kSettingLangType), entry(kOnlyOneStartFlg), entry(kPushLocalTime),
            entry(kCheckBoxOnFlg), entry(kLocalNotiOnOffFlg), entry(kAplJudgeMode),
            // Progress
            entry(kSysCtrlSpeedLvl), entry(kSysCtrlRareLvl), entry(kSysCtrlNowMyPoint), entry(kSysGameAllClearFlg),
            entry(kSysGetCharaCompRario), entry(kTutorialModeFlg), entry(kTutorialStepNo), entry(kTutorialCompFlg),
            entry(kLastOneCharaStartTime), entry(kLastOneCharaCheetFlg),
            // Per creature and per slot
            entry(kSysGetCharaGetFlg), entry(kSysGetCharaDspNewFlg), entry(kOmoteUraFlg), entry(kBornNoKey),
            entry(kPaperNoKey), entry(kArrowFlgKey), entry(kUraomoteFlgKey), entry(kUdefSaveX), entry(kUdefSaveY),
            // Timers
            entry(kCountDownSettime), entry(kCountDownTimer), entry(kCountDownSta), entry(kTopTimeIN), entry(kMonTime),
            entry(kLastBotnTimeStamp), entry(kTotalgameTime),
            // Daily state and bonuses
            entry(kLastYYYY), entry(kLastMM), entry(kLastDD), entry(kLastHh), entry(kLastMin),
            entry(kTodaySendCompTwitter), entry(kPushTwitterSndAndroidBtn), entry(kPushAndReviewBtn),
            entry(kReviewCompFlg), entry(kNowOnReviewingFlg), entry(kReviewComp2Flg), entry(kReviewComp3Flg),
            // Advertising, video and host
            entry(kAdfuriPopSkipFlg), entry(kNowAndroiPopAdFlg), entry(kTglAdNo), entry(kNowDspYoutubeFlg),
            entry(kYoutubeDspCloseCnt),
            // Picture-book view
            entry(kPageOrPnlFlg), entry(kLastDspChara), entry(kLastDspPage), entry(kDinBigCharaTjHst),
            entry(kDinBigCharaTjVst), entry(kAllreadyTapCoin),
        };
        // The balance tables from their one list (balance_tables.h).
        BalanceTables tables;
        // The rows' spans point into the local tables, but only the pattern and count are kept, so
        // nothing refers to them afterwards.
        for (const BalanceTableRow& row : balanceTableRows(tables)) all.push_back(entry(row.key));
        return all;
    }();
    return keys;
}

std::vector<std::string> namesOf(const RegisteredKey& key) {
    // A plain key such as mon_time yields one name; BORN_NO_KEY_%02d with count 16 yields
    // BORN_NO_KEY_00 to BORN_NO_KEY_15.
    if (key.count == 0) return {key.name};
    std::vector<std::string> names;
    for (int i = 0; i < key.count; ++i) names.push_back(indexedKey(key.name, i));
    return names;
}

}  // namespace kelpo
