/*
 * Derives font size and gap from the panel height alone; y() then steps down from the block's
 * upper edge.
 */
#include "game/title/credits_layout.h"

namespace kelpo {

CreditLines creditLines(const PanelFrame& f) {
    const float block = 0.32f * f.H;
    CreditLines lines;
    lines.fontSize = 0.51f * block / kCreditLineCount;
    // With H 670 the block is 214.4, the font about 15.6 and each of the eight gaps about 13.1.
    lines.gap = (block - kCreditLineCount * lines.fontSize) / (kCreditLineCount + 1);
    return lines;
}

float CreditLines::y(const PanelFrame& f, int line) const {
    const float block = 0.32f * f.H;
    return f.top + 0.34f * f.H + block / 2 - gap - fontSize / 2 - float(line) * (gap + fontSize);
}

}  // namespace kelpo
