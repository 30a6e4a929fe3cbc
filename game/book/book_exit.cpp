// KelpoZukan leaving: the opening and closing iris wipes, the exit with its stored view keys,
// and the end of the scene ("Zukan_End", pop).
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/book/KelpoZukan.h"
#include "game/book/book_actions.h"
#include "game/book/zukan_tags.h"
#include "game/data/save_keys.h"
#include "game/services/scene_routes.h"
#include "game/ui/nodes.h"
#include "game/ui/sound.h"

namespace {
constexpr const char* kLog = "book";
constexpr float kIrisSeconds = 0.36f;
}  // namespace

const char* KelpoZukan::irisPicture() const { return settings_.allClear == 1 ? "HEART_ANA.png" : "TOM_J_ANA.png"; }

// Covers the screen with black except where the stencil is opaque: inverted clipping turns the
// picture into a hole. The stencil is returned so that the caller can scale the hole, which opens
// or closes the view.
eng::Sprite* KelpoZukan::addIris(int tag) {
    const kelpo::BookLayout& l = layout_;
    auto* stencil = new eng::Sprite(irisPicture());
    stencil->setPosition(0.5f * l.W, 0.5f * l.H);
    auto* clip = new eng::ClippingNode(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.0001f);
    clip->addChild(new eng::LayerColor({0, 0, 0, 255}, l.W, l.H));
    addChild(clip, tag, tag);
    return stencil;
}

void KelpoZukan::GO_ANA_BIG_ANIMATION_START() {
    // The full size follows the screen height: H = 960 gives 1.2 × 960 / 640 = 1.8.
    const float k = 1.2f * layout_.H / 640;
    eng::Sprite* stencil = addIris(kelpo::kZkTagIrisOpening);
    stencil->setScale(k * 0.0001f);
    stencil->runAction(new eng::Sequence({
        new eng::DelayTime(0.2f),
        new eng::ScaleTo(kIrisSeconds, k),
        new eng::CallFunc([this] {
            // The cover goes only once the hole has reached full size, and the bottom banner waits
            // until then.
            kelpo::removeChildIfPresent(this, kelpo::kZkTagIrisOpening);
            showBottomBanner();
        }),
    }));
}

void KelpoZukan::storeViewKeys() {
    kelpo::writeKey(*store_, kelpo::kLastDspPage, paging_.paging.page);
    kelpo::writeKey(*store_, kelpo::kLastDspChara, paging_.paging.creature);
    // The view saved here is what JudgeAndroidYoutubeBack reads back as storedView.
    kelpo::writeKey(*store_, kelpo::kPageOrPnlFlg, int(paging_.paging.view));
    store_->flush();
}

void KelpoZukan::PushUpBackPlayBTN() {
    // Adfpop_close3 shares this flag, so whichever exit comes first runs alone and the scene is
    // not popped twice.
    if (outside_.exitFlag == 1) return;
    outside_.exitFlag = 1;
    hideBottomBanner();
    storeViewKeys();
    playEffect("enter15.mp3");
    kelpo::setVisibleOf(this, kelpo::kZkTagBackGrey, false);
    playPressPulse(kelpo::kZkTagBack);
    GO_ANA_SML_ANIMATION_END();
}

void KelpoZukan::GO_ANA_SML_ANIMATION_END() {
    const float k = 1.2f * layout_.H / 640;
    kelpo::removeChildIfPresent(this, kelpo::kZkTagIrisOpening);  // leaving during the opening wipe
    eng::Sprite* stencil = addIris(kelpo::kZkTagIrisClosing);
    stencil->setScale(k);
    stencil->runAction(new eng::Sequence({
        new eng::ScaleTo(kIrisSeconds, 0.01f * k),
        new eng::CallFunc([this] {
            // The wipe stops at a hundredth of the full size, so a plain black layer covers the
            // last small hole for the 0.2 s before the pop.
            addChild(new eng::LayerColor({0, 0, 0, 255}, layout_.W, layout_.H), kelpo::kZkTagBlackCover,
                     kelpo::kZkTagBlackCover);
            scheduleOnce("pop", [this](float) { Pop_SCENE_ZUKAN(); }, 0.2f);
        }),
    }));
}

void KelpoZukan::Pop_SCENE_ZUKAN() {
    eng::logDebug(kLog, "Pop_SCENE_ZUKAN");
    delete catalogue_;
    // The destructor deletes this pointer too, and on null that does nothing.
    catalogue_ = nullptr;
    kelpo::closeScene(kelpo::kBookEndNotice);
}

void KelpoZukan::playEffect(const char* name) const { kelpo::playEffectIfOn(settings_.SOUND_ON_FLG, name); }
