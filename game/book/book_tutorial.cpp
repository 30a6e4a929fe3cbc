// KelpoZukan tutorial step 5: the circle over the first creature and the announcement, and the
// end of the tutorial at the first control the player uses.
#include "engine/actions/Actions.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/AnimationCache.h"
#include "engine/store/UserDefault.h"
#include "game/book/KelpoZukan.h"
#include "game/book/zukan_tags.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/data/save_keys.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"

namespace {
constexpr const char* kCircleAnimation = "AKAMARU_DSP";
}

void KelpoZukan::TUTORIAL_STEP_5() {
    const kelpo::BookLayout& l = layout_;
    eng::Animation frames;
    frames.setDelayPerUnit(0.1f);
    // The loop adds seven frames, TuRoundM1000.png to TuRoundM1006.png. At 0.1 s each, one pass
    // takes 0.7 s.
    for (int i = 0; i <= 6; ++i) frames.addFrame(kelpo::numberedName("TuRoundM100%d.png", i));
    eng::AnimationCache::instance().addAnimation(frames, kCircleAnimation);

    // The pictures are scaled for a width of 640, so a W of 1280 gives 2.
    const float s = l.W / 640;
    eng::Sprite* circle = kelpo::addSprite(this, "TuRoundM1006.png", kelpo::kZkTagTutorialCircle, l.tutorialCircle, s);
    circle->setOpacity(0);
    eng::Sprite* note = kelpo::addSprite(this, kelpo::languagePicture("TuAnnounce%d003.png", settings_.SETTING_LANG_TYPE),
                                         kelpo::kZkTagTutorialAnnouncement, l.tutorialAnnouncement, s);
    note->setOpacity(0);
    // The announcement waits 0.7 s, then grows from 0.2 to 1.3 times its size while a separate
    // action fades it in, and settles at full size. The circle follows after 0.7 + 0.12 + 0.08 =
    // 0.9 s.
    note->runAction(new eng::Sequence({
        new eng::DelayTime(0.7f),
        new eng::CallFuncN([s](eng::Node* n) {
            n->setScale(0.2f * s);
            n->runAction(new eng::FadeTo(0.1f, 255));
        }),
        new eng::ScaleTo(0.12f, 1.3f * s),
        new eng::ScaleTo(0.08f, s),
        new eng::CallFunc([this] {
            // The circle is looked up by tag when the callback runs, since it may have been
            // removed by then.
            if (eng::Node* c = getChildByTag(kelpo::kZkTagTutorialCircle)) {
                c->setOpacity(255);
                c->runAction(new eng::Animate(eng::AnimationCache::instance().animationByName(kCircleAnimation)));
            }
        }),
    }));
}

void KelpoZukan::TUTORIAL_STEP_5_END() {
    // Many controls call this on each use. The guard lets only the first call store the result and
    // send the event.
    if (outside_.TUTORIAL_MODE_FLG != 1) return;
    outside_.TUTORIAL_MODE_FLG = 0;
    outside_.TUTORIAL_COMP_FLG = 1;
    kelpo::writeKey(*store_, kelpo::kTutorialModeFlg, 0);
    kelpo::writeKey(*store_, kelpo::kTutorialCompFlg, 1);
    store_->flush();
    if (eng::Node* note = getChildByTag(kelpo::kZkTagTutorialAnnouncement)) {
        // Stopping the opening sequence keeps its last callback from showing the circle after the
        // tutorial has ended.
        note->stopAllActions();
        note->runAction(new eng::Sequence({
            new eng::ScaleTo(0.1f, 0.6f * note->getScaleX()),
            new eng::CallFunc([this] {
                kelpo::removeChildIfPresent(this, kelpo::kZkTagTutorialAnnouncement);
                kelpo::removeChildIfPresent(this, kelpo::kZkTagTutorialCircle);
            }),
        }));
    } else {
        kelpo::removeChildIfPresent(this, kelpo::kZkTagTutorialCircle);
    }
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("Scenario", "Tutorial", "end", 1);
}
