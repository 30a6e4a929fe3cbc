// KelpoPlay frame loop and spawn timers: the aquarium clock, the sixteen timers and their queue,
// the delayed spawn, the play-time counter, the sound-skip window, the scrolling city strips and
// the aspect class.
#include "engine/actions/Actions.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/play/rules/aspect_class.h"
#include "game/play/rules/sound_skip.h"
#include "game/play/rules/scenery.h"
#include "game/play/rules/spawn_timers.h"

using namespace kelpo;
using namespace kelpo::play;

// -- Frame update ----------------------------------------------------------------------------------

void KelpoPlay::update(float dt) {
    // The clock moves before the timers are stepped, so MainLogic works with this frame's time. It
    // also runs during the tutorial, when the step below is skipped.
    advanceAquariumClock(spawn_.timers, dt);
    // Remembers whether begin succeeded, so that end is called only for a target that exists and
    // was really opened.
    const bool drawing = frameTarget_ && frameTarget_->begin({0, 0, 0, 0});
    // While the flag is not 0 the timers are not stepped; the tutorial steps call MakeCharactor
    // themselves.
    if (mode_.TUTORIAL_MODE_FLG == 0) MainLogic(spawn_.timers.monTime, dt);
    updateBackgroundStrips(dt);
    if (drawing) frameTarget_->end();
}

// -- Spawn timers ----------------------------------------------------------------------------------

void KelpoPlay::MainLogic(float now, float dt) {
    (void)now;  // the timers carry the clock
    (void)dt;
    const SpawnFirings firings =
        kelpo::stepSpawnTimers(spawn_.timers, spawn_.bounds, mode_.SYS_GAME_ALL_CLEAR_FLG == 1, randomSource());
    // Several slots can fire in one frame, so the scan goes on after a hit; a count of 0 skips it
    // entirely.
    for (int i = 0; i < kSlotCount && firings.count > 0; ++i)
        if (firings.fired[i]) MakeCharactor_Delay(i);
}

float KelpoPlay::GET_RANDOM_COUNT_DOWN_TIME() {
    // Uses the same bounds, all-clear test and random source as the step in MainLogic.
    // GET_SYSTEM_DATA fills the bounds from the speed level, so it has to run first.
    return kelpo::spawnWait(spawn_.bounds, mode_.SYS_GAME_ALL_CLEAR_FLG == 1, randomSource());
}

float KelpoPlay::GET_RANDOM_COUNT_DOWN_TIME_AFTER_TURORIAL() {
    return kelpo::spawnWaitAfterTutorial(spawn_.bounds, randomSource());
}

float KelpoPlay::GET_LAST_BOTN_TIME() { return kelpo::queuedWaitSum(spawn_.timers); }

// -- Delayed spawn ---------------------------------------------------------------------------------

void KelpoPlay::MakeCharactor_Delay(int slot) {
    // Drawn anew for every firing, so slots that fire in the same frame get separate delays.
    const float delay = spawnDelaySeconds(random32());
    eng::Action* spawn = runAction(new eng::Sequence({
        new eng::DelayTime(delay),
        new eng::CallFuncN([this, slot](eng::Node* node) { CallbackMakeCharactor(node, slot); }),
    }));
    // One tag per slot, for example the first tag plus 3 for slot 3, keeps the pending spawns of
    // different slots distinguishable.
    spawn->setTag(kActionDelayedSpawnFirst + slot);
}

void KelpoPlay::CallbackMakeCharactor(eng::Node* node, int slot) {
    (void)node;
    MakeCharactor(slot);
    // The real time and the aquarium clock are stored as a pair at the birth, and one flush covers
    // both.
    writeKey(store(), kLastBotnTimeStamp, nowSeconds());
    writeKey(store(), kMonTime, spawn_.timers.monTime);
    store().flush();
}

// -- Play-time counter -----------------------------------------------------------------------------

void KelpoPlay::START_TOTAL_TIMER() {
    eng::logDebug(kRouted, "START_TOTAL_TIMER");
    // Counting continues from the stored total: with 100 stored and 20 seconds played,
    // STOP_TOTAL_TIMER writes 120. Without this read the stop would overwrite the earlier play
    // time.
    spawn_.totalgameTime = readKey(store(), kTotalgameTime);
    schedule("COUNT_TOTAL_TIMER", [this](float dt) { COUNT_TOTAL_TIMER(dt); }, 0);
}

void KelpoPlay::COUNT_TOTAL_TIMER(float dt) { spawn_.totalgameTime += dt; }

void KelpoPlay::STOP_TOTAL_TIMER() {
    eng::logDebug(kRouted, "STOP_TOTAL_TIMER");
    if (!setUp_) return;  // a scene never set up holds nothing worth saving
    Set_Top_Time_IN();
    unschedule("COUNT_TOTAL_TIMER");
    writeKey(store(), kTotalgameTime, spawn_.totalgameTime);
    // Leaving may be the last moment this process runs: nothing of it is left unflushed.
    store().flush();
}

// -- Sound-skip window -----------------------------------------------------------------------------

void KelpoPlay::ANDROID_SE_SOUND_INIT() {
    spawn_.ANDROID_SE_SOUND_SKIP_FLG = 0;
    // ANDROID_SE_SOUND_ON takes the length of its window from this field, so this method must run
    // before it.
    spawn_.soundSkipSeconds = kSoundSkipSeconds;
}

void KelpoPlay::ANDROID_SE_SOUND_ON() {
    spawn_.ANDROID_SE_SOUND_SKIP_FLG = 1;
    scheduleOnce("ANDROID_SE_SOUND_OFF", [this](float) { ANDROID_SE_SOUND_OFF(); }, spawn_.soundSkipSeconds);
}

void KelpoPlay::ANDROID_SE_SOUND_OFF() { spawn_.ANDROID_SE_SOUND_SKIP_FLG = 0; }

// -- Background strips -----------------------------------------------------------------------------

void KelpoPlay::updateBackgroundStrips(float dt) {
    moveBackgroundStrips(scenery_.stripX, layout_.W, dt);
    // The order a to d must match strips 0 to 3, since the loop pairs them by index. A missing
    // strip is skipped and the others keep their own height.
    const float x[4] = {scenery_.stripX.a, scenery_.stripX.b, scenery_.stripX.c, scenery_.stripX.d};
    for (int i = 0; i < 4; ++i)
        if (eng::Sprite* strip = scenery_.strips[i]) strip->setPosition(x[i], strip->getPosition().y);
}

// -- Aspect class ----------------------------------------------------------------------------------

int KelpoPlay::GET_ASPECT_4_3() { return kelpo::aspectClassOf(layout_.W, layout_.H); }
