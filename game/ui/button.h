// The game's picture buttons, built from one definition with the defaults every scene uses:
// nine-slice picture, no zoom when pressed, touch priority -1 (before the layer's 10 and the
// engine's default 1), action on touch-up-inside. Set only what differs, then makeButton.
//
//   kelpo::ButtonDef def;
//   def.picture = "MmClose2000.png";
//   def.size = {120, 56};
//   def.position = at;
//   def.scale = {u, u};
//   def.greyWhenPressed = true;
//   def.onPress = [this](eng::ControlButton*) { GO_HELP_CLOSE(); };
//   addChild(kelpo::makeButton(def), tag, tag);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Geometry.h"

namespace eng {
class ControlButton;
}

namespace kelpo {

struct ButtonDef {
    std::string picture;                // background of every state, as a nine-slice picture
    eng::Size size{100, 100};           // nominal size, before the scale
    eng::Vec2 position{0, 0};           // in the parent
    eng::Vec2 scale{1, 1};              // x and y
    bool greyWhenPressed = false;       // pressed state shows the picture tinted (128, 128, 128)
    uint8_t opacity = 255;              // 0 makes an invisible hit area that still takes touches
    bool zoomOnPress = false;           // no button of the game zooms
    int touchPriority = -1;             // ahead of the layer, which claims every other touch
    std::function<void(eng::ControlButton*)> onPress;  // touch-up-inside; none: takes no touch
};

// A new button (not yet added to a parent) as the definition says.
eng::ControlButton* makeButton(const ButtonDef& def);

}  // namespace kelpo
