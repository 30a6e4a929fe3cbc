// KelpoPlay iris wipes: entering the aquarium, closing to the picture book, opening on the way
// back, closing to go home; and the end of the scene (BACK_HOME). Each wipe is a black window with
// a creature- or heart-shaped hole whose stencil grows or shrinks (rules/book_button.h).
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/data/Kelpo_Data.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/play/rules/book_button.h"
#include "game/services/scene_routes.h"
#include "game/ui/nodes.h"

using namespace kelpo;
using namespace kelpo::play;

void KelpoPlay::startWipe(Wipe wipe, int allClear, std::function<void(eng::Node*)> done) {
    const WipeSpec& w = wipeSpec(wipe);
    const float a = irisFullScale(layout_.H);
    removeChildIfPresent(this, w.tag);  // never two of one wipe
    auto* stencil = new eng::Sprite(irisStencil(allClear));
    stencil->setPosition(0.5f * layout_.W, 0.5f * layout_.H);
    stencil->setScale(w.from * a);
    auto* clip = new eng::ClippingNode(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.0001f);
    clip->addChild(new eng::LayerColor({0, 0, 0, 255}, layout_.W, layout_.H));
    addChild(clip, w.z, w.tag);
    std::vector<eng::Action*> steps;
    if (w.wait > 0) steps.push_back(new eng::DelayTime(w.wait));
    steps.push_back(new eng::ScaleTo(kWipeSeconds, w.to * a));
    steps.push_back(new eng::CallFuncN(std::move(done)));
    stencil->runAction(new eng::Sequence(steps));
}

// The banner shows again once a wipe has opened, unless the game is complete or a panel or the
// tutorial is up.
namespace {
void restoreBanner(bool hidden) {
    AstExt::NativeCodeAst::dispAdfuri_btm();
    if (hidden) AstExt::NativeCodeAst::hideAst();
    else AstExt::NativeCodeAst::showAst();
}
}  // namespace

// -- Entering --------------------------------------------------------------------------------------

// The scene's copy of the all-clear flag is not read yet: the store decides the hole.
void KelpoPlay::GO_ANA_BIG_ANIMATION_HP() {
    startWipe(Wipe::Enter, readKey(store(), kSysGameAllClearFlg), [this](eng::Node* n) { callfuncN_AFTER_BLK(n); });
}

void KelpoPlay::callfuncN_AFTER_BLK(eng::Node*) {
    removeChildIfPresent(this, kTagWipeEnter);
    restoreBanner(mode_.SYS_GAME_ALL_CLEAR_FLG == 1 || progress_.NOW_CONGRATURATION_LOCK == 1 ||
                  mode_.TUTORIAL_MODE_FLG == 1);
}

// -- The picture book ------------------------------------------------------------------------------

void KelpoPlay::GO_ANA_SMALL_ANIMATION_ZUKAN() {
    startWipe(Wipe::ToBook, mode_.SYS_GAME_ALL_CLEAR_FLG,
              [this](eng::Node* n) { callfuncN_AFTER_BLK_ANA_SMALL_ANIMATION_ZUKAN(n); });
}

void KelpoPlay::GO_ANA_BIG_ANIMATION_ZUKAN() {
    if (progress_.NOW_CONGRATURATION_LOCK != 1) {
        setTouchMode(eng::TouchMode::OneByOne);
        setTouchEnabled(true);
    }
    removeChildIfPresent(this, kTagBookCover);
    removeChildIfPresent(this, kTagWipeToBook);
    NativeExt::GoogleAnalytics_IF::sendAppView_IF("PlayScene");
    startWipe(Wipe::FromBook, mode_.SYS_GAME_ALL_CLEAR_FLG,
              [this](eng::Node* n) { callfuncN_AFTER_BLK_ANA_BIG_ANIMATION_ZUKAN(n); });
}

void KelpoPlay::callfuncN_AFTER_BLK_ANA_BIG_ANIMATION_ZUKAN(eng::Node*) {
    restoreBanner(mode_.SYS_GAME_ALL_CLEAR_FLG == 1 || progress_.NOW_CONGRATURATION_LOCK == 1);
    removeChildIfPresent(this, kTagWipeFromBook);
}

// -- Home ------------------------------------------------------------------------------------------

void KelpoPlay::GOTomAndJellyAnimation() {
    startWipe(Wipe::Home, mode_.SYS_GAME_ALL_CLEAR_FLG,
              [this](eng::Node* n) { callfuncN_AFTER_BLK_TomAndJely(n); });
}

// The hole is gone: the whole window is black under a cover until the scene ends.
void KelpoPlay::callfuncN_AFTER_BLK_TomAndJely(eng::Node* stencil) {
    if (stencil && stencil->getParent()) stencil->getParent()->removeChild(stencil, true);
    addChild(new eng::LayerColor({0, 0, 0, 255}, layout_.W, layout_.H), kZHomeCover);
    scheduleOnce("BACK_HOME", [this](float) { BACK_HOME(); }, kCoverSeconds);
}

// Also called directly by the bonuses, without a wipe.
void KelpoPlay::BACK_HOME() {
    eng::logDebug(kLog, "BACK_HOME");
    catalogue_.reset();
    DeleteAllCharactor();
    STOP_TOTAL_TIMER();
    kelpo::closeScene(kelpo::kAquariumEndNotice);
}
