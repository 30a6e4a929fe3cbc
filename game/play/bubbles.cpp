// KelpoPlay soap bubbles: a group of three every 7.2 s and a group of four every 11.7 s rise
// through the water for the life of the scene, each bubble wobbling and swaying on its way up;
// the group's sizes, places and delays come from rules/celebration.h.
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/play/KelpoPlay.h"
#include "game/play/rules/celebration.h"
#include "game/ui/nodes.h"

using namespace kelpo;
using namespace kelpo::play;

void KelpoPlay::BUBLE_UP1() { bubbleGroup(3, kBubbleGroup1FirstTag); }
void KelpoPlay::BUBLE_UP2() { bubbleGroup(4, kBubbleGroup2FirstTag); }

void KelpoPlay::bubbleGroup(int count, int firstTag) {
    using RemoveFn = void (KelpoPlay::*)();
    static constexpr RemoveFn kRemove1[] = {&KelpoPlay::AFTER_BBLE_01_01_DEL, &KelpoPlay::AFTER_BBLE_01_02_DEL,
                                            &KelpoPlay::AFTER_BBLE_01_03_DEL};
    static constexpr RemoveFn kRemove2[] = {&KelpoPlay::AFTER_BBLE_02_01_DEL, &KelpoPlay::AFTER_BBLE_02_02_DEL,
                                            &KelpoPlay::AFTER_BBLE_02_03_DEL, &KelpoPlay::AFTER_BBLE_02_04_DEL};
    const BubbleGroup group = kelpo::bubbleGroup(count, firstTag, layout_.W, layout_.H, effectsRandom());
    const float sway = kBubbleSwayWidth * layout_.W;
    for (std::size_t k = 0; k < group.bubbles.size(); ++k) {
        const Bubble& b = group.bubbles[k];
        eng::Sprite* bubble = addSprite(this, "BUBBLE_01.png", b.tag, {b.x, 0}, b.scale);
        bubble->setOpacity(kBubbleOpacity);
        bubble->runAction(new eng::RepeatForever(new eng::Sequence({
            new eng::ScaleTo(kBubbleWobbleSeconds, 0.8f * b.scale, 1.2f * b.scale),
            new eng::ScaleTo(kBubbleWobbleSeconds, 1.2f * b.scale, 0.8f * b.scale),
        })));
        bubble->runAction(new eng::RepeatForever(new eng::Sequence({
            new eng::DelayTime(b.delay),
            new eng::MoveBy(kBubbleSwaySeconds, {sway, 0}),
            new eng::MoveBy(kBubbleSwaySeconds, {-sway, 0}),
        })));
        const RemoveFn remove = firstTag == kBubbleGroup1FirstTag ? kRemove1[k] : kRemove2[k];
        bubble->runAction(new eng::Sequence({
            new eng::DelayTime(b.delay),
            new eng::MoveTo(kBubbleRiseSeconds, group.target),
            new eng::CallFunc([this, remove] { (this->*remove)(); }),
        }));
    }
}

// Each removes its bubble by tag; one already gone is skipped.
void KelpoPlay::AFTER_BBLE_01_01_DEL() { removeChildIfPresent(this, kBubbleGroup1FirstTag + 0); }
void KelpoPlay::AFTER_BBLE_01_02_DEL() { removeChildIfPresent(this, kBubbleGroup1FirstTag + 1); }
void KelpoPlay::AFTER_BBLE_01_03_DEL() { removeChildIfPresent(this, kBubbleGroup1FirstTag + 2); }
void KelpoPlay::AFTER_BBLE_02_01_DEL() { removeChildIfPresent(this, kBubbleGroup2FirstTag + 0); }
void KelpoPlay::AFTER_BBLE_02_02_DEL() { removeChildIfPresent(this, kBubbleGroup2FirstTag + 1); }
void KelpoPlay::AFTER_BBLE_02_03_DEL() { removeChildIfPresent(this, kBubbleGroup2FirstTag + 2); }
void KelpoPlay::AFTER_BBLE_02_04_DEL() { removeChildIfPresent(this, kBubbleGroup2FirstTag + 3); }
