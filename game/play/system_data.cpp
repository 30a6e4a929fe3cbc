// KelpoPlay stored data: what the scene reads at setup and caches, with the writes it makes on the
// way (the completion percentage, points held at 0 until the tutorial is complete, tutorial flags
// the game never writes repaired), and the tutorial flags read again when the picture book closes.

#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/data/balance_tables.h"
#include "game/data/collection.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/rules/level_points.h"
#include "game/play/rules/tutorial_steps.h"

using namespace kelpo;
using namespace kelpo::play;

void KelpoPlay::GET_SYSTEM_DATA() {
    eng::logDebug(kLog, "GET_SYSTEM_DATA");
    MAKE_READ_USERDEFAULT_DATA();
    GET_CHARA_SYS_USERDEFAULT_DATA();

    progress_.LEVEL_UP_EVT_LOCK = 0;
    progress_.NOW_CONGRATURATION_LOCK = 0;
    mode_.SYS_GAME_ALL_CLEAR_FLG = readKey(store(), kSysGameAllClearFlg);
    progress_.SYS_CTRL_SPEED_LVL = readKey(store(), kSysCtrlSpeedLvl);
    progress_.SYS_CTRL_RARE_LVL = readKey(store(), kSysCtrlRareLvl);
    progress_.SYS_CTRL_MAIN_LVL = mainLevelOf(progress_.SYS_CTRL_SPEED_LVL, progress_.SYS_CTRL_RARE_LVL);

    balance_ = readBalanceTables(store());
    progress_.NEX_LEVEL_NEED_POINT = needForLevel(balance_.NEX_LEVEL_NEED_POINT_TABLE, progress_.SYS_CTRL_MAIN_LVL);

    if (mode_.TUTORIAL_COMP_FLG == 1) {
        progress_.SYS_CTRL_NOW_MY_POINT = readKey(store(), kSysCtrlNowMyPoint);
    } else {
        progress_.SYS_CTRL_NOW_MY_POINT = 0;
        writeKey(store(), kSysCtrlNowMyPoint, 0);
    }

    store().flush();

    // Speed upgrades reach the spawn waits only here, at the next setup (the level as read is 1..5).
    const int speed = progress_.SYS_CTRL_SPEED_LVL - 1;
    spawn_.bounds.min = float(balance_.SPEED_LEVEL_MIN_TALE[speed]);
    spawn_.bounds.max = float(balance_.SPEED_LEVEL_MAX_TALE[speed]);
}

void KelpoPlay::MAKE_READ_USERDEFAULT_DATA() {
    mode_.SOUND_ON_FLG = readKey(store(), kSoundOnFlg);
    mode_.BGM_ON_FLG = readKey(store(), kBgmOnFlg);
    mode_.SETTING_LANG_TYPE = readKey(store(), kSettingLangType);
    readTutorialFlags();
    mode_.REVIEW_COMP_FLG = readKey(store(), kReviewCompFlg);
    mode_.NOW_ON_REVIEWING_FLG = readKey(store(), kNowOnReviewingFlg);
    mode_.PUSH_AND_REVIEW_BTN = readKey(store(), kPushAndReviewBtn);
    progress_.lastOne.startTime = readKey(store(), kLastOneCharaStartTime);
    progress_.lastOne.cheetFlg = readKey(store(), kLastOneCharaCheetFlg);
}

// Tutorial flags the game never writes are repaired here once and stored, so that neither the points
// are zeroed at every start, nor the tutorial replays on a store with progress, nor the picture book
// reads another value than the aquarium (rules/tutorial_steps.h).
void KelpoPlay::readTutorialFlags() {
    const Key<int> mode{kTutorialModeFlg.name, kTutorialFlagUnreadable};
    const Key<int> comp{kTutorialCompFlg.name, kTutorialFlagUnreadable};
    StoredProgress stored;
    for (int i = 1; i < kCreatureCount && !stored.creatureBeyondTutorial; ++i)
        stored.creatureBeyondTutorial = readKey(store(), kSysGetCharaGetFlg, i) == 1;
    stored.speed = readKey(store(), kSysCtrlSpeedLvl);
    stored.rarity = readKey(store(), kSysCtrlRareLvl);
    stored.allClear = readKey(store(), kSysGameAllClearFlg) == 1;
    stored.points = readKey(store(), kSysCtrlNowMyPoint);
    stored.tutorialCreaturePoints = readKey(store(), kKeyCreaturePoint, 0);
    const TutorialSetup setup = tutorialFlagsAtSetup(
        {readKey(store(), mode), readKey(store(), kTutorialStepNo), readKey(store(), comp)}, tutorialOverByProgress(stored));
    mode_.TUTORIAL_MODE_FLG = setup.flags.mode;
    mode_.TUTORIAL_STEP_NO = setup.flags.step;
    mode_.TUTORIAL_COMP_FLG = setup.flags.comp;
    if (!setup.repaired) return;
    eng::logWarn(kLog, "tutorial flags the game never writes: stored as mode %d, completion %d", setup.flags.mode,
                 setup.flags.comp);
    writeKey(store(), kTutorialModeFlg, setup.flags.mode);
    writeKey(store(), kTutorialCompFlg, setup.flags.comp);  // flushed with the collection below
}

// The picture book may have ended the tutorial: read as at setup, so a finished tutorial is finished
// in every flag the scene keeps (the picture-book button works from then on).
void KelpoPlay::rereadTutorialFlags() {
    const TutorialSetup t = tutorialFlagsAtSetup(
        {readKey(store(), kTutorialModeFlg), mode_.TUTORIAL_STEP_NO, readKey(store(), kTutorialCompFlg)}, false);
    mode_.TUTORIAL_MODE_FLG = t.flags.mode;
    mode_.TUTORIAL_COMP_FLG = t.flags.comp;
    mode_.TUTORIAL_STEP_NO = t.flags.step;
}

// The new flags as read with the caught flags (game/data/collection.h), and what they add up to.
void KelpoPlay::readNewFlags() {
    // Both results are rebuilt from zero, so a repeated call does not count a creature twice.
    progress_.viewedCount = 0;
    progress_.bookNewFlag = 0;
    for (int i = 0; i < kCreatureCount; ++i) {
        // Judged together with the caught flag, so SYS_GET_CHARA_GET_FLG must be loaded before
        // this runs.
        const int flag = newFlagAsRead(progress_.SYS_GET_CHARA_GET_FLG[i], readKey(store(), kSysGetCharaDspNewFlg, i));
        progress_.SYS_GET_CHARA_DSP_NEW_FLG[i] = flag;
        if (flag == kNewViewed) ++progress_.viewedCount;
        // A single unseen creature is enough to set the book's flag; later ones change nothing.
        if (flag == kNewUnseen) progress_.bookNewFlag = 1;
    }
}

void KelpoPlay::GET_CHARA_SYS_USERDEFAULT_DATA() {
    // The caught flags feed both readNewFlags and the count after it, so this loop cannot move
    // below them.
    for (int i = 0; i < kCreatureCount; ++i) progress_.SYS_GET_CHARA_GET_FLG[i] = readKey(store(), kSysGetCharaGetFlg, i);
    readNewFlags();
    progress_.collectedCount = collectedAtSetup(progress_.SYS_GET_CHARA_GET_FLG, mode_.TUTORIAL_COMP_FLG);
    // Recomputed from the count at each setup and written over the stored value, so an outdated
    // percentage does not survive a start.
    progress_.SYS_GET_CHARA_COMP_RARIO = completionPercent(progress_.collectedCount);
    writeKey(store(), kSysGetCharaCompRario, progress_.SYS_GET_CHARA_COMP_RARIO);
    store().flush();
}
