// KelpoPlay persistence and time away: every creature's slot record follows it from birth to
// catch; leaving takes the creatures off the screen and saves the spawn timers with the time of
// leaving; coming back rebuilds them at their birth places and credits the whole time away to
// the timers that were still waiting.
#include <cstdint>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/play/rules/time_away.h"
#include "game/ui/EnemySprite.h"

using namespace kelpo;
using namespace kelpo::play;

// -- Slot records ----------------------------------------------------------------------------------

void KelpoPlay::Save_Born_Charactor(int slot, int creature, int paper, int arrow, int face) {
    writeKey(store(), kBornNoKey, slot, creature);
    writeKey(store(), kPaperNoKey, slot, paper);
    writeKey(store(), kArrowFlgKey, slot, arrow);
    writeKey(store(), kUraomoteFlgKey, slot, face);
}

void KelpoPlay::Save_Born_Charactor_Delete(int slot) { Save_Born_Charactor(slot, -1, -2, -2, -1); }

// -- Leaving ---------------------------------------------------------------------------------------

void KelpoPlay::DeleteAllCharactor() {
    eng::logDebug(kRouted, "DeleteAllCharactor");
    if (!setUp_ || mode_.TUTORIAL_MODE_FLG == 1) return;  // the tutorial's creatures stay
    // A creature in flight has been caught: its catch is completed now, or its collection and
    // its empty slot would be lost with the scene.
    const std::vector<EnemySprite*> cards = catch_.creatures;
    for (EnemySprite* card : cards) {
        const int slot = card->getTag() - kTagCreatureFirst;
        if (isCreatureTag(card->getTag()) && catch_.CHARA_DELETE_FLG[slot] == 1) CallbackDeleteCharactorinfo(card, slot);
    }
    const std::vector<EnemySprite*> remaining = catch_.creatures;
    for (auto it = remaining.rbegin(); it != remaining.rend(); ++it) {
        EnemySprite* card = *it;
        if (!isCreatureTag(card->getTag())) continue;
        if (card->GetArrowFlg() == 1) removeArrowOf(card);
        else writeKey(store(), kArrowFlgKey, card->getTag() - kTagCreatureFirst, 0);
        removeFromCreatureList(card);
        card->removeFromParent();
    }
    store().flush();
}

void KelpoPlay::Set_Top_Time_IN() {
    const StoredSpawnState saved = kelpo::spawnStateToStore(spawn_.timers, eng::platform().clock->now());
    spawn_.TopTimeIN = saved.topTimeIn;
    for (int i = 0; i < kSlotCount; ++i) {
        writeKey(store(), kCountDownSettime, i, saved.countDownSettime[i]);
        writeKey(store(), kCountDownTimer, i, saved.countDownTimer[i]);
        writeKey(store(), kCountDownSta, i, saved.countDownSta[i]);
    }
    writeKey(store(), kTopTimeIN, saved.topTimeIn);
    writeKey(store(), kMonTime, saved.monTime);
    store().flush();
}

// -- Coming back -----------------------------------------------------------------------------------

void KelpoPlay::Set_Top_Time_OUT() {
    const std::int64_t now = eng::platform().clock->now();
    StoredSpawnState stored;
    stored.topTimeIn = readKey(store(), kTopTimeIN);
    stored.monTime = readKey(store(), kMonTime);
    for (int i = 0; i < kSlotCount; ++i) {
        stored.countDownSettime[i] = readKey(store(), kCountDownSettime, i);
        stored.countDownTimer[i] = readKey(store(), kCountDownTimer, i);
        stored.countDownSta[i] = readKey(store(), kCountDownSta, i);
    }
    spawn_.returnTime = nowSeconds();
    spawn_.TopTimeIN = stored.topTimeIn;
    spawn_.timers = kelpo::spawnTimersOnReturn(
        stored, now, largestSpawnWait(balance_.SPEED_LEVEL_MIN_TALE, balance_.SPEED_LEVEL_MAX_TALE));  // the whole time away credited to waiting slots
}

void KelpoPlay::InitMainLogicInfo() {
    Set_Top_Time_OUT();
    spawn_.timers.fireFlag.fill(0);
    catch_.CHARA_DELETE_FLG.fill(0);
}

void KelpoPlay::Restortion_Born_Charactor() {
    InitMainLogicInfo();
    struct Record {
        int creature, paper, arrow, face;
    };
    PerSlot<Record> records{};
    for (int i = 0; i < kSlotCount; ++i)
        records[i] = {readKey(store(), kBornNoKey, i), readKey(store(), kPaperNoKey, i), readKey(store(), kArrowFlgKey, i),
                      readKey(store(), kUraomoteFlgKey, i)};
    if (mode_.TUTORIAL_MODE_FLG == 1) return;
    for (int i = 0; i < kSlotCount; ++i) {
        const Record& r = records[i];
        if (r.creature == -1) continue;
        MakeCharactor_NO_EFFECT(i, r.creature, r.paper, r.arrow, r.face);
        if (findCreature(i)) spawn_.timers.fireFlag[i] = 1;
    }
}

void KelpoPlay::KelpoEnterForeground() {
    eng::logDebug(kRouted, "KelpoEnterForeground");
    if (!setUp_) return;
    Restortion_Born_Charactor();
    NativeExt::GoogleAnalytics_IF::sendAppView_IF("PlayScene");
    ANDROID_SE_SOUND_ON();
}
