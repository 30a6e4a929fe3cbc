// Kelpo_Top iris wipes, the push of the aquarium and the return from it.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/data/save_keys.h"
#include "game/services/scene_routes.h"
#include "game/title/Kelpo_Top.h"
#include "game/ui/nodes.h"

namespace {

constexpr const char* kLog = "title";
constexpr const char* kTag = "Kelpo_Top";  // routed operations
// PushPlay waits the same 0.36 s with a number of its own before it adds the black cover; change
// both together, or the cover comes before the hole has closed or too late.
constexpr float kIrisSeconds = 0.36f;

// A black screen with a picture-shaped hole; the hole's stencil is returned for animating.
eng::Sprite* addIris(eng::Node* parent, int tag, float width, float height, const char* picture) {
    auto* stencil = new eng::Sprite(picture);
    stencil->setPosition(0.5f * width, 0.5f * height);
    auto* clip = new eng::ClippingNode(stencil);
    // Inverted, the clip draws black everywhere except where the stencil picture is opaque; the
    // tiny threshold lets even faint edge pixels count as hole.
    clip->setInverted(true);
    clip->setAlphaThreshold(0.0001f);
    clip->addChild(new eng::LayerColor({0, 0, 0, 255}, width, height));
    parent->addChild(clip, tag, tag);
    return stencil;
}

// The wipe's hole: a heart once the game is complete.
const char* irisPicture(eng::UserDefault& store) {
    return kelpo::readKey(store, kelpo::kSysGameAllClearFlg) == 1 ? "HEART_ANA.png" : "TOM_J_ANA.png";
}

}  // namespace

void Kelpo_Top::GO_ANA_SMALL_ANIMATION() {
    // Height 960 gives 1.8, so the hole shrinks from 1.8 to 0.009. It does not reach 0, which
    // leaves a speck until PushPlay's cover.
    const float s = 1.2f * screen_.height / 640;
    kelpo::removeChildIfPresent(this, kelpo::kTagIrisClosing);
    eng::Sprite* stencil = addIris(this, kelpo::kTagIrisClosing, screen_.width, screen_.height, irisPicture(*store_));
    stencil->setScale(s);
    stencil->runAction(new eng::ScaleTo(kIrisSeconds, 0.005f * s));
}

void Kelpo_Top::pushAquarium() {
    stopTitleMusic();
    kelpo::openAquarium();
}

void Kelpo_Top::GO_ANA_BIG_ANIMATION() {
    for (int tag : {kelpo::kTagBlackCover, kelpo::kTagIrisClosing,
                    kelpo::kTagIrisOpening})  // a second close report must not stack irises
        kelpo::removeChildIfPresent(this, tag);
    const float s = 1.2f * screen_.height / 640;
    eng::Sprite* stencil = addIris(this, kelpo::kTagIrisOpening, screen_.width, screen_.height, irisPicture(*store_));
    stencil->setScale(0.01f * s);
    // PLAY_START_FLG falls back to 0 only when the hole is fully open, so touch to start, menu
    // actions and the back key stay ignored for the 0.36 s of the wipe.
    stencil->runAction(new eng::Sequence({
        new eng::ScaleTo(kIrisSeconds, s),
        new eng::CallFunc([this] {
            kelpo::removeChildIfPresent(this, kelpo::kTagIrisOpening);
            start_.PLAY_START_FLG = 0;
            kelpo::writeKey(*store_, kelpo::kNowAndroiPopAdFlg, 0);
            store_->flush();
        }),
    }));
    NativeExt::GoogleAnalytics_IF::sendAppView_IF("TitleScene");
}

void Kelpo_Top::game_end() {
    // The iris opens in one of three ways: at once in mode 1, on the ad's close when the skip flag
    // is 0, and through Adfpop_close on the last line when it is 1.
    start_.SHINSA_FLG = kelpo::readKey(*store_, kelpo::kAplJudgeModeAtTitle);
    eng::logDebug(kLog, "game_end, review mode %d", start_.SHINSA_FLG);
    if (start_.SHINSA_FLG == 1) {
        THREE_EVENT_INIT();
        GO_ANA_BIG_ANIMATION();
    } else if (kelpo::readKey(*store_, kelpo::kAdfuriPopSkipFlg) == 0) {
        kelpo::writeKey(*store_, kelpo::kNowAndroiPopAdFlg, 1);
        store_->flush();
        AstExt::NativeCodeAst::showInstAdfuri();  // the iris opens when it is closed
    }
    Change4Charactor();
    stopTitleMusic();
    if (kelpo::readKey(*store_, kelpo::kAdfuriPopSkipFlg) == 1) Adfpop_close();
}

void Kelpo_Top::Adfpop_close() {
    eng::logDebug(kTag, "Adfpop_close");
    // In mode 1 game_end has already opened the iris, and the skip flag is left as it is.
    if (start_.SHINSA_FLG == 1) return;
    THREE_EVENT_INIT();
    GO_ANA_BIG_ANIMATION();
    // The skip is used up by this return, so the next one shows the ad again unless the flag is
    // set anew.
    kelpo::writeKey(*store_, kelpo::kAdfuriPopSkipFlg, 0);
    store_->flush();
}
