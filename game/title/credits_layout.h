// The credit lines of the credits panel: seven lines spread evenly over a block of height
// K = 0.32H centred at top + 0.34H, with equal gaps above, between and below them.
#pragma once

#include "game/data/product_links.h"  // kCreditLineCount
#include "game/title/settings_layout.h"

namespace kelpo {

struct CreditLines {
    float fontSize;  // P = 0.51 K / 7, also the height of each line's hit area
    float gap;       // g = (K - 7P) / 8
    float y(const PanelFrame& f, int line) const;  // centre of line `line`, line 0 at the top
};

CreditLines creditLines(const PanelFrame& f);

}  // namespace kelpo
