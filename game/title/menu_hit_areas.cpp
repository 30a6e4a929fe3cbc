/*
 * Turns the rows of kMenuPanels into positions on the screen, and a lifted finger into one of
 * three outcomes. It keeps no state and touches no nodes: the caller passes in sizes, rectangles
 * and points.
 */
#include "game/title/menu_hit_areas.h"

#include <algorithm>

namespace kelpo {

// Checked at compile time, since a row out of place would make panelNumberOf() return another
// button's panel.
constexpr bool indexedByButton() {
    for (int i = 0; i < kMenuButtonCount; ++i)
        if (kMenuPanels[i].button != i) return false;
    return true;
}
static_assert(indexedByButton(), "kMenuPanels is indexed by MenuButton");

int panelNumberOf(MenuButton button) { return kMenuPanels[button].panel; }

const MenuPanel* menuPanelOf(int panel) {
    for (const MenuPanel& row : kMenuPanels)
        if (row.panel == panel) return &row;
    return nullptr;
}

MenuGeometry menuGeometry(float width, float height) {
    MenuGeometry g;
    g.size = 0.17f * width;
    g.y = 0.12f * height;
    const float mid = 0.5f * width;
    float first = 0, last = 0;  // the outermost centre offsets: the band spans every button
    for (const MenuPanel& row : kMenuPanels) {
        g.centre[row.button] = {mid + row.centreOffset * g.size, g.y};
        first = std::min(first, row.centreOffset);
        last = std::max(last, row.centreOffset);
    }
    // Half a side is added beyond the outermost centres. On a 640 x 960 screen the side is 108.8,
    // so the band runs from x 156.8 to 483.2 and from y 60.8 to 169.6.
    g.band = {mid + (first - 0.5f) * g.size, g.y + 0.5f * g.size, mid + (last + 0.5f) * g.size, g.y - 0.5f * g.size};
    g.pictureScale = 0.15f * width / 84.0f;
    return g;
}

bool strictlyInsideBand(const MenuBand& band, eng::Vec2 p) {
    return p.x > band.left && p.x < band.right && p.y > band.bottom && p.y < band.top;
}

int hitButton(const std::array<eng::Rect, kMenuButtonCount>& rects, eng::Vec2 p) {
    for (int i = kMenuButtonCount - 1; i >= 0; --i)
        if (rects[i].containsPoint(p)) return i;
    return -1;
}

// A hit button wins even while a panel is shown; the game starts only from outside the band with
// no panel shown.
MenuRelease menuRelease(int button, bool insideBand, bool panelShown) {
    if (button >= 0) return MenuRelease::OpenPanel;
    if (insideBand || panelShown) return MenuRelease::Nothing;
    return MenuRelease::StartGame;
}

}  // namespace kelpo
