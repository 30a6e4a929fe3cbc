// Kelpo_Top iris wipes, the push of the aquarium and the return from it.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/play/KelpoPlay.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/title_tags.h"

namespace {

constexpr const char* kLog = "title";
constexpr const char* kTag = "Kelpo_Top";  // routed operations
constexpr float kIrisSeconds = 0.36f;

// A black screen with a picture-shaped hole; the hole's stencil is returned for animating.
eng::Sprite* addIris(eng::Node* parent, int tag, float width, float height, const char* picture) {
    auto* stencil = new eng::Sprite(picture);
    stencil->setPosition(0.5f * width, 0.5f * height);
    auto* clip = new eng::ClippingNode(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.0001f);
    clip->addChild(new eng::LayerColor({0, 0, 0, 255}, width, height));
    parent->addChild(clip, tag, tag);
    return stencil;
}

}  // namespace

void Kelpo_Top::GO_ANA_SMALL_ANIMATION() {
    const float s = 1.2f * screenH_ / 640;
    const char* picture = store_->getIntegerForKey("SYS_GAME_ALL_CLEAR_FLG", 0) == 1 ? "HEART_ANA.png" : "TOM_J_ANA.png";
    removeChildIfPresent(kelpo::kTagIrisClosing);
    eng::Sprite* stencil = addIris(this, kelpo::kTagIrisClosing, screenW_, screenH_, picture);
    stencil->setScale(s);
    stencil->runAction(new eng::ScaleTo(kIrisSeconds, 0.005f * s));
}

void Kelpo_Top::pushAquarium() {
    stopTitleMusic();
    eng::Scene* scene = KelpoPlay::scene();
    eng::Director::instance().pushScene(scene, 0.3);
    if (!scene->getChildren().empty())
        if (auto* play = dynamic_cast<KelpoPlay*>(scene->getChildren().back())) play->setPlaymode(1);
}

void Kelpo_Top::GO_ANA_BIG_ANIMATION() {
    removeChildIfPresent(kelpo::kTagBlackCover);
    removeChildIfPresent(kelpo::kTagIrisClosing);
    removeChildIfPresent(kelpo::kTagIrisOpening);  // a second close report must not stack irises
    const float s = 1.2f * screenH_ / 640;
    const char* picture = store_->getIntegerForKey("SYS_GAME_ALL_CLEAR_FLG", 0) == 1 ? "HEART_ANA.png" : "TOM_J_ANA.png";
    eng::Sprite* stencil = addIris(this, kelpo::kTagIrisOpening, screenW_, screenH_, picture);
    stencil->setScale(0.01f * s);
    stencil->runAction(new eng::Sequence({
        new eng::ScaleTo(kIrisSeconds, s),
        new eng::CallFunc([this] {
            removeChildIfPresent(kelpo::kTagIrisOpening);
            PLAY_START_FLG = 0;
            store_->setIntegerForKey("NOW_ANDROI_POP_AD_FLG", 0);
            store_->flush();
        }),
    }));
    NativeExt::GoogleAnalytics_IF::sendAppView_IF("TitleScene");
}

void Kelpo_Top::game_end() {
    SHINSA_FLG = store_->getIntegerForKey("APL_JUDGE_MODE", 0);
    eng::logDebug(kLog, "game_end, review mode %d", SHINSA_FLG);
    if (SHINSA_FLG == 1) {
        THREE_EVENT_INIT();
        GO_ANA_BIG_ANIMATION();
    } else if (store_->getIntegerForKey("ADFURI_POP_SKIP_FLG", 0) == 0) {
        store_->setIntegerForKey("NOW_ANDROI_POP_AD_FLG", 1);
        store_->flush();
        AstExt::NativeCodeAst::showInstAdfuri();  // the iris opens when it is closed
    }
    Change4Charactor();
    stopTitleMusic();
    if (store_->getIntegerForKey("ADFURI_POP_SKIP_FLG", 0) == 1) Adfpop_close();
}

void Kelpo_Top::Adfpop_close() {
    eng::logDebug(kTag, "Adfpop_close");
    if (SHINSA_FLG == 1) return;
    THREE_EVENT_INIT();
    GO_ANA_BIG_ANIMATION();
    store_->setIntegerForKey("ADFURI_POP_SKIP_FLG", 0);
    store_->flush();
}
