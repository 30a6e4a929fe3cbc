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
#include "game/play/standin_rules.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {
constexpr float kRearmAfterTutorial = -2.0f;
constexpr float kRearm = -1.0f;
constexpr float kStripSpeed = 20.0f;  // points per second, whatever the window
}  // namespace

// -- Frame update ----------------------------------------------------------------------------------

void KelpoPlay::update(float dt) {
    spawn_.mon_time += dt;
    const bool drawing = frameTarget_ && frameTarget_->begin({0, 0, 0, 0});
    if (mode_.TUTORIAL_MODE_FLG == 0) MainLogic(spawn_.mon_time, dt);
    updateBackgroundStrips(dt);
    if (drawing) frameTarget_->end();
}

// -- Spawn timers ----------------------------------------------------------------------------------

void KelpoPlay::MainLogic(float now, float dt) {
    (void)dt;
    for (int i = 0; i < kSlotCount; ++i) {
        float& timer = spawn_.COUNT_DOWN_TIMER[i];
        if (timer == kRearmAfterTutorial || timer == kRearm) {
            // The queue ahead is summed before this slot's own part is set.
            const float r = timer == kRearmAfterTutorial ? GET_RANDOM_COUNT_DOWN_TIME_AFTER_TURORIAL()
                                                         : GET_RANDOM_COUNT_DOWN_TIME();
            spawn_.COUNT_DOWN_STA[i] = now;
            timer = r + GET_LAST_BOTN_TIME();
            spawn_.COUNT_DOWN_SETTIME[i] = r;
            continue;
        }
        const float elapsed = mode_.SYS_GAME_ALL_CLEAR_FLG == 1 ? timer + 1 : now - spawn_.COUNT_DOWN_STA[i];
        if (elapsed > timer && spawn_.COUNT_DOWN_FIRE_FLG[i] == 0) {
            spawn_.COUNT_DOWN_SETTIME[i] = 0;
            MakeCharactor_Delay(i);
            spawn_.COUNT_DOWN_FIRE_FLG[i] = 1;
        }
    }
}

float KelpoPlay::GET_RANDOM_COUNT_DOWN_TIME() {
    if (mode_.SYS_GAME_ALL_CLEAR_FLG == 1) {
        spawn_.COUNT_DOWN_MIN = 0;
        return 0;
    }
    return standin::ordinaryWait(random32(), spawn_.COUNT_DOWN_MIN, spawn_.COUNT_DOWN_MAX);
}

float KelpoPlay::GET_RANDOM_COUNT_DOWN_TIME_AFTER_TURORIAL() {
    return standin::waitAfterTutorial(random32(), spawn_.COUNT_DOWN_MIN, spawn_.COUNT_DOWN_MAX);
}

float KelpoPlay::GET_LAST_BOTN_TIME() {
    float sum = 0;
    for (float part : spawn_.COUNT_DOWN_SETTIME) sum += part;
    return sum;
}

// -- Delayed spawn ---------------------------------------------------------------------------------

void KelpoPlay::MakeCharactor_Delay(int slot) {
    const float delay = float(random32() % 10 + 1) * 0.1f;
    eng::Action* spawn = runAction(new eng::Sequence({
        new eng::DelayTime(delay),
        new eng::CallFuncN([this, slot](eng::Node* node) { CallbackMakeCharactor(node, slot); }),
    }));
    spawn->setTag(kActionDelayedSpawnFirst + slot);
}

void KelpoPlay::CallbackMakeCharactor(eng::Node* node, int slot) {
    (void)node;
    MakeCharactor(slot);
    writeKey(store(), kLastBotnTimeStamp, nowSeconds());
    writeKey(store(), kMonTime, spawn_.mon_time);
    store().flush();
}

// -- Play-time counter -----------------------------------------------------------------------------

void KelpoPlay::START_TOTAL_TIMER() {
    eng::logDebug(kRouted, "START_TOTAL_TIMER");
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
    spawn_.soundSkipSeconds = 0.7f;
}

void KelpoPlay::ANDROID_SE_SOUND_ON() {
    spawn_.ANDROID_SE_SOUND_SKIP_FLG = 1;
    scheduleOnce("ANDROID_SE_SOUND_OFF", [this](float) { ANDROID_SE_SOUND_OFF(); }, spawn_.soundSkipSeconds);
}

void KelpoPlay::ANDROID_SE_SOUND_OFF() { spawn_.ANDROID_SE_SOUND_SKIP_FLG = 0; }

// -- Background strips -----------------------------------------------------------------------------

void KelpoPlay::updateBackgroundStrips(float dt) {
    const float w = layout_.W;
    // A strip past 1.5 W jumps back by 2 W; its mirror follows one window width beside it.
    auto lead = [&](eng::Sprite* s) {
        if (!s) return;
        const eng::Vec2 p = s->getPosition();
        s->setPosition(p.x > 1.5f * w ? p.x - 2 * w : p.x + kStripSpeed * dt, p.y);
    };
    auto follow = [&](eng::Sprite* s, const eng::Sprite* leader) {
        if (!s || !leader) return;
        const eng::Vec2 p = s->getPosition();
        const float ax = leader->getPosition().x;
        s->setPosition(p.x > 1.5f * w ? p.x - 2 * w : (ax - p.x < 0 ? ax + w : ax - w), p.y);
    };
    lead(scenery_.strips[0]);
    follow(scenery_.strips[1], scenery_.strips[0]);
    lead(scenery_.strips[2]);
    follow(scenery_.strips[3], scenery_.strips[2]);
}

// -- Aspect class ----------------------------------------------------------------------------------

int KelpoPlay::GET_ASPECT_4_3() { return standin::aspectClass(layout_.W, layout_.H); }
