/*
 * Turns a ButtonDef into a ControlButton that the caller still has to add to a parent.
 */
#include "game/ui/button.h"

#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Scale9Sprite.h"

namespace kelpo {

namespace {
constexpr eng::Color3B kPressedGrey{128, 128, 128};
}

eng::ControlButton* makeButton(const ButtonDef& def) {
    auto* button = new eng::ControlButton(new eng::Scale9Sprite(def.picture));
    if (def.greyWhenPressed) {
        // A second sprite of the same picture, since tinting the first would grey the button at
        // rest too.
        auto* pressed = new eng::Scale9Sprite(def.picture);
        pressed->setColor(kPressedGrey);
        button->setBackgroundSpriteForState(pressed, eng::ControlState::Highlighted);
    }
    // After every background, so that the size reaches them all.
    button->setPreferredSize(def.size);
    button->setZoomOnTouchDown(def.zoomOnPress);
    button->setTouchPriority(def.touchPriority);
    button->setScale(def.scale.x, def.scale.y);
    button->setPosition(def.position);
    // Skipped at 255, the default of the definition.
    if (def.opacity != 255) button->setOpacity(def.opacity);
    button->setTouchUpInside(def.onPress);
    return button;
}

}  // namespace kelpo
