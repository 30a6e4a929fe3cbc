// The title menu: its buttons and the panels they open, where they and their band lie, and
// what a touch means for them.
#pragma once

#include <array>

#include "engine/math/Geometry.h"
#include "game/title/title_tags.h"

namespace kelpo {

// Hit areas in creation order, the rows of kMenuPanels. Panel numbers are another order:
// 1 Settings, 2 Help, 3 Credits.
enum MenuButton { kMenuHelp = 0, kMenuSettings = 1, kMenuCredits = 2 };

// The one table of what belongs together: a menu button, the panel it opens, that panel's close
// button, the button's picture and where its centre lies. The hit area and the menu picture are
// the button's index after their first tags; the panel's actions are the title scene's table of
// the same length (Kelpo_Top::panelMethods).
struct MenuPanel {
    MenuButton button;
    int panel;           // kPanelSettings, kPanelHelp or kPanelCredits
    int closeTag;        // the panel's close button
    const char* picture;
    float centreOffset;  // in hit-area sides from the middle of the screen
};
inline constexpr auto kMenuPanels = std::to_array<MenuPanel>({
    {kMenuHelp, kPanelHelp, kTagCloseHelp, "TtMenuHelp1000.png", 0},
    {kMenuSettings, kPanelSettings, kTagCloseSettings, "TtMenuSettings1000.png", -1},
    {kMenuCredits, kPanelCredits, kTagCloseCredits, "TtMenuCredit1000.png", 1},
});
inline constexpr int kMenuButtonCount = int(kMenuPanels.size());

int panelNumberOf(MenuButton button);  // Help 2, Settings 1, Credits 3
// The row of a panel number; null for kPanelNone or a number no panel has.
const MenuPanel* menuPanelOf(int panel);

struct MenuBand {
    float left, top, right, bottom;
};

struct MenuGeometry {
    float size;                                  // a: hit area side
    float y;                                     // centre line of the menu
    std::array<eng::Vec2, kMenuButtonCount> centre;  // by MenuButton
    MenuBand band;
    float pictureScale;                          // base scale of the menu pictures
};

MenuGeometry menuGeometry(float width, float height);

// Strictly inside: a point on the band's edge counts as outside.
bool strictlyInsideBand(const MenuBand& band, eng::Vec2 p);

// The button whose hit area holds `p`, testing the last-created first; -1 for none. `rects` are
// the touch rectangles in creation order.
int hitButton(const std::array<eng::Rect, kMenuButtonCount>& rects, eng::Vec2 p);

// What lifting the finger does.
enum class MenuRelease { OpenPanel, Nothing, StartGame };
MenuRelease menuRelease(int button, bool insideBand, bool panelShown);

}  // namespace kelpo
