// KelpoPlay creature selection: which creature a spawn makes, and the last-one rule after every
// catch; the scene stores what the rules decide.
#include "engine/platform/Platform.h"
#include "engine/store/UserDefault.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/rules/creature_draw.h"

using namespace kelpo;
using namespace kelpo::play;

// Gathers the balance tables, the levels and the caught flags into one input and leaves the choice
// to drawCreature; the only state changed here is the last-one flag. MakeCharactor uses the result
// as the creature's index.
int KelpoPlay::GeT_REAL_RANDOM_CHARACTOR_NO_FISH() {
    DrawInputs in;
    in.weight = balance_.SYS_GET_CHARA_SHUTUGEN_KAKURITSU;
    for (int i = 0; i < kCreatureCount; ++i)
        in.gate[i] = {balance_.SYS_GET_CHARA_RARE_STAR[i], balance_.SYS_GET_CHARA_APPEAR_SPEED[i]};
    in.levels = {progress_.SYS_CTRL_SPEED_LVL, progress_.SYS_CTRL_RARE_LVL};
    in.caught = progress_.SYS_GET_CHARA_GET_FLG;
    in.allClearFlg = mode_.SYS_GAME_ALL_CLEAR_FLG;
    in.lastOneCheetFlg = progress_.lastOne.cheetFlg;
    const DrawResult drawn = kelpo::drawCreature(in, randomSource());
    // Flushed before the index is returned, so the used mark is already stored when the creature
    // is made.
    if (drawn.lastOneSpent) {
        progress_.lastOne.cheetFlg = kLastOneUsed;
        writeKey(store(), kLastOneCharaCheetFlg, kLastOneUsed);
        store().flush();
    }
    return drawn.index;
}

// Runs after RENEW_CHARACTOR_SAVE_INFO has set the caught flag, so the rule sees the creature just
// caught.
void KelpoPlay::CheckLastOneCharactor() {
    switch (kelpo::advanceLastOne(progress_.lastOne, progress_.SYS_GET_CHARA_GET_FLG, eng::platform().clock->now())) {
    case LastOneChange::WaitStarted:
        // No flush here: outside the tutorial, CallbackDeleteCharactorinfo flushes later in the
        // same catch.
        writeKey(store(), kLastOneCharaStartTime, progress_.lastOne.startTime);
        break;
    case LastOneChange::Armed:
        writeKey(store(), kLastOneCharaCheetFlg, progress_.lastOne.cheetFlg);
        store().flush();
        break;
    case LastOneChange::None: break;
    }
}

