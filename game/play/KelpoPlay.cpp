// KelpoPlay: the scene factory, construction, the layer's init and the setup of setPlaymode, in
// the order the scene is built; helpers the concerns share.
#include "engine/core/Scene.h"
#include "game/data/Kelpo_Data.h"
#include "game/play/KelpoPlay.h"

#include <climits>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/play/rules/level_points.h"
#include "game/play/rules/scenery.h"
#include "game/ui/EnemySprite.h"
#include "game/services/scene_routes.h"
#include "game/ui/nodes.h"
#include "game/ui/sound.h"

using namespace kelpo::play;

// Until addChild the layer belongs to this function, so a failed init must delete it and hands
// back an empty scene. The layer still needs setPlaymode before it can be played.
eng::Scene* KelpoPlay::scene() {
    auto* scene = new eng::Scene();
    auto* layer = new KelpoPlay();
    if (!layer->init()) {
        delete layer;
        return scene;
    }
    scene->addChild(layer);
    return scene;
}

// -- Construction and layer init ---------------------------------------------------------------------

KelpoPlay::KelpoPlay() {
    // The callback captures this, so the destructor has to unregister it; otherwise a later notice
    // would call into a destroyed layer.
    eng::NotificationCenter::instance().addObserver(this, kelpo::kBookEndNotice, [this] { zukan_end(); });
}

KelpoPlay::~KelpoPlay() { eng::NotificationCenter::instance().removeAllObservers(this); }

bool KelpoPlay::init() {
    // Set first because store() dereferences this pointer without a check.
    store_ = &eng::UserDefault::instance();
    const eng::Size win = eng::Director::instance().getWinSize();
    layout_.W = win.width;
    layout_.H = win.height;
    layout_.aspect = GET_ASPECT_4_3();
    // Scales with the width alone: 1020 gives 30.
    layout_.fontSize = layout_.W / 34;
    AstExt::NativeCodeAst::showAst();
    AstExt::NativeCodeAst::hideAst();
    InitAnimationDATA();
    // The casts drop any fraction of the window size.
    frameTarget_ = new eng::RenderTexture(int(layout_.W), int(layout_.H));
    frameTarget_->setPosition(layout_.W / 2, layout_.H / 2);
    addChild(frameTarget_);
    eng::Director::instance().setDepthTest(false);
    // Updates are requested before setPlaymode has run; setUp_ is still 0 in that interval.
    scheduleUpdate();
    return true;
}

// -- Setup ---------------------------------------------------------------------------------------------

void KelpoPlay::setPlaymode(int mode) {
    // The mode is only logged; no step below branches on it.
    eng::logDebug(kRouted, "setPlaymode %d", mode);
    NativeExt::GoogleAnalytics_IF::sendAppView_IF("PlayScene");
    mode_.deviceLanguage = get_Language_type_Android();
    catalogue_ = std::make_unique<Kelpo_Data>();
    catalogue_->Init_Name_Array();
    SetEffect_STAR_Texture();
    GO_ANA_BIG_ANIMATION_HP();
    START_TOTAL_TIMER();
    // Must precede the panel and tutorial checks below, which test the cached progress_ and mode_
    // values.
    GET_SYSTEM_DATA();
    mode_.APL_JUDGE_MODE = GET_APP_JUDGE_MODE();
    makeInitGui();
    PleLoad_BGM_Sound();
    ANDROID_SE_SOUND_INIT();
    makeSpriteBatchNode();
    // Applied after makeInitGui, so the HUD is already built when review mode changes it.
    if (mode_.APL_JUDGE_MODE == 1) SET_REVIEW_MODE();
    setTouchMode(eng::TouchMode::OneByOne);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    // Raised before the restore, since 0 means there is nothing to save or restore yet.
    setUp_ = 1;
    Restortion_Born_Charactor();
    BGMStart();

    // A level-up that was pending when the scene was last left opens again.
    if (progress_.SYS_CTRL_MAIN_LVL < kelpo::kTopMainLevel &&
        CalcThisLevel_MY_POINT(progress_.SYS_CTRL_NOW_MY_POINT, progress_.SYS_CTRL_MAIN_LVL) >=
            progress_.NEX_LEVEL_NEED_POINT) {
        // The lock also keeps the congratulation check below from opening a second panel over this
        // one.
        progress_.LEVEL_UP_EVT_LOCK = 1;
        Make_LEVELUP_UI();
        // Passing the needed points twice shows the goal as just reached: 70 points against a need
        // of 50 are passed as 50 and 50.
        SetCPointLabel(progress_.NEX_LEVEL_NEED_POINT, progress_.NEX_LEVEL_NEED_POINT);
    }
    if (progress_.LEVEL_UP_EVT_LOCK != 1 && mode_.SYS_GAME_ALL_CLEAR_FLG == 0 &&
        progress_.SYS_GET_CHARA_COMP_RARIO > 99 && progress_.viewedCount == kelpo::kCreatureCount) {
        // Reached only without a pending level-up and while the all-clear flag is 0. The
        // percentage is a whole number, so above 99 means at least 100, and the viewed count must
        // match as well.
        AstExt::NativeCodeAst::hideAst();
        Make_CONGRATURATION_UI();
    }
    if (mode_.TUTORIAL_MODE_FLG == 1) {
        TUTORIAL_FLOW();
    } else if (Check_Now_exist_Charactor_Num() == 0) {
        // Relies on the restore above: the notice becomes opaque only if no creature came back and
        // the tutorial is off.
        kelpo::setOpacityOf(this, kTagWaitingNotice, 255);
    }
    schedule("MedamaFlyingControll", [this](float) { MedamaFlyingControll(); }, kelpo::kEyeTimerSeconds);
    // With periods of 7.2 and 11.7 seconds the two bubble groups nominally coincide only every
    // 93.6 seconds, after 13 and 8 runs.
    schedule("BUBLE_UP1", [this](float) { BUBLE_UP1(); }, 7.2f);
    schedule("BUBLE_UP2", [this](float) { BUBLE_UP2(); }, 11.7f);
    // The bonus steps come last, once the progress is loaded and the HUD exists.
    ADD_PRESENT_POINT_REVIEW();
    Android_tweet_POINT();
}

// -- Shared helpers ----------------------------------------------------------------------------------

std::uint32_t KelpoPlay::random32() const { return eng::platform().random->next32(); }

// The returned function captures nothing and looks up the generator on each call, so it may
// outlive this layer.
kelpo::RandomSource KelpoPlay::randomSource() const {
    return [] { return eng::platform().random->next32(); };
}

// Clamps the 64-bit clock to int instead of letting it wrap: with a 32-bit int, 2147483648 becomes
// 2147483647.
int KelpoPlay::nowSeconds() const {
    const std::int64_t t = eng::platform().clock->now();
    if (t > INT_MAX) return INT_MAX;
    if (t < INT_MIN) return INT_MIN;
    return int(t);
}

void KelpoPlay::playEffect(const char* file) const { kelpo::playEffectIfOn(mode_.SOUND_ON_FLG, file); }

// Relative to the node's resting scale: the buttons carry their pictures' scale.
void KelpoPlay::runPressPulse(eng::Node* node, float base) {
    if (!node) return;
    // Both targets are absolute scales, so repeated presses do not accumulate. With base 0.5 and a
    // big factor of, say, 1.2, the node goes to 0.6, then to the small factor times 0.5.
    node->runAction(new eng::Sequence({
        new eng::ScaleTo(hud_.SYS_ANI_BIG_TIME, hud_.SYS_ANI_BIG_SCALE * base),
        new eng::ScaleTo(hud_.SYS_ANI_SML_TIME, hud_.SYS_ANI_SML_SCALE * base),
    }));
}

// Null when the slot's tag finds no child or one of another class, so callers must check.
EnemySprite* KelpoPlay::findCreature(int slot) const {
    return dynamic_cast<EnemySprite*>(getChildByTag(creatureTag(slot)));
}

// Compares pointers and drops the first match; the card itself is neither deleted nor detached,
// and an absent card changes nothing.
void KelpoPlay::removeFromCreatureList(EnemySprite* card) {
    auto& list = catch_.creatures;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == card) {
            // Erasing invalidates the iterator, so the loop must end here.
            list.erase(it);
            return;
        }
    }
}
