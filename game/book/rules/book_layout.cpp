/*
 * Turns a window size into the positions, sizes and scales the picture book is drawn with. The
 * vertical chain comes first: footer and header heights leave a content band, and the title row,
 * strips and control bar hang from it. Other values are mostly fractions of the width and reuse
 * earlier results, so the order of the assignments matters. The origin functions then use a
 * finished layout to turn a creature index into a corner inside a strip.
 */
#include "game/book/rules/book_layout.h"

#include <algorithm>

namespace kelpo {

int bookAspectClass(float width, float height) {
    // Written as a negation so that NaN is caught along with zero and negative widths, before the
    // division.
    if (!(width > 0)) return 0;
    const float r = height / width;
    if (r < 1.35f) return 1;
    if (r < 1.52f) return 2;
    return 0;
}

BookLayout bookLayout(float W, float H) {
    BookLayout l;
    l.W = W;
    l.H = H;
    l.aspect = bookAspectClass(W, H);
    l.backgroundDesign = l.aspect == 2 ? eng::Size{640, 960}
                         : l.aspect == 1 ? eng::Size{883.2f, 1295.36f}
                                         : eng::Size{640, 1136};
    // The 4:3 class gets a much lower header and footer to save height: at W = 768, F is 60 and T
    // about 72, where the other branch would give 139 and 168.
    if (l.aspect == 1) {
        l.F = 25 * W / 320;
        l.T = l.F * 140 / 116;
    } else {
        l.F = 116 * W / 640;
        l.T = 140 * W / 640;
    }
    // At 640 x 1136, F = 116 and T = 140, so a = 1136 - (126 + 116) = 894, Y0 = 1010, b is about
    // 563 and Yb about 304.
    l.a = H - (0.9f * l.T + l.F);
    l.Y0 = l.F + l.a;
    l.Yt = l.Y0 - 0.08f * l.a;
    l.b = 0.63f * l.a;
    l.Ys = l.Y0 - 0.16f * l.a - l.b / 2;
    l.Yb = l.Ys - l.b / 2;

    l.f = 0.88f * W * 0.5f * 0.96f;
    l.h = l.f * kPanelPictureHeight / kPanelPictureWidth;
    l.smallScale = l.f / kPanelPictureWidth;
    l.g = (0.44f * W - l.f) / 2;
    const float left = W / 2 - l.f / 2 - 0.7f * l.g;
    const float right = W / 2 + l.f / 2 + 0.7f * l.g;
    // Cells stand 1.4 g apart in both directions: right - left is f + 1.4 g, and a row step is h +
    // 1.4 g.
    const float step = 1.4f * l.g + l.h;
    for (int k = 0; k < kBookCellsPerPage; ++k) {
        const int row = k / 2;  // 0 top, 1 middle, 2 bottom
        const float rise = step * float(1 - row);
        l.cellX[k] = k % 2 == 0 ? left : right;
        // Strip coordinates start at Yb, and Ys - Yb is b / 2, so this is the same cell as
        // cellCentreY, lowered by half a panel.
        l.cellY[k] = l.b / 2 - l.h / 2 + rise;
        l.cellCentreY[k] = l.Ys + rise;
    }

    l.G = 0.88f * W * 1.05f;
    l.bigH = l.G * kPanelPictureHeight / kPanelPictureWidth;
    l.bigScale = l.G / kPanelPictureWidth;
    l.closeSize = {0.22f * W, 0.22f * W * 84 / 124};
    l.closeCentre = {W / 2, l.Ys - 0.56f * l.bigH};
    l.creatureSide = 0.8f * l.bigH;
    l.creatureCentre = {W / 2 - l.G / 2 + 0.3f * l.G, l.Ys};

    l.L = 476 * W / 640;
    l.titleBar = {l.L / 2, l.Yt + 0.36f * (l.L * 52 / 476)};
    l.S = 482 * W / 640;
    l.titleName = {l.S / 2, l.Yt + 0.3f * l.S * 72 / 482};
    l.titleZukan = {0.566f * W, l.titleBar.y + 0.067f * 76 * W / 640};
    l.titleText = {W / 2, l.Yt - 0.64f * 44 * W / 640};
    l.P = 0.142f * W;
    l.bookIcon = {0.61f * l.P, l.Yt + 0.18f * l.P * 116 / 112};
    l.N = 0.108f * W;
    l.medal = {W - 0.6f * l.N, l.Yt - 0.47f * l.N * 160 / 190};
    l.Q = 118 * W / 640;
    l.completion = {W - 0.63f * l.Q, l.titleBar.y + 0.05f * l.Q * 52 / 118};
    l.completionLabel = {l.completion.x, l.completion.y - 0.2f * l.Q * 52 / 118};
    l.completionLabelSize = 0.03f * W;

    l.A = 90 * W / 640;
    l.u = 124 * W / 640;
    l.Yc = l.Yb - 0.105f * l.a - 0.126f * (l.A * 98 / 90);
    l.leftArrow = {W / 2 - l.A / 2 - l.u / 2, l.Yc};
    l.rightArrow = {W / 2 + l.A / 2 + l.u / 2, l.Yc};
    l.arrowHit = {1.3f * l.u, 1.3f * l.u * 98 / 124};
    l.touchHint = {W / 2, l.Yb - 18 * W / 640};
    l.positionLabel = {W / 2, l.Yc - 0.1f * l.A * 98 / 90};
    l.positionLabelSize = 0.04f * W;

    const float c = 130 * W / 640;
    const float c2 = 0.8f * c;
    l.backC = c;
    l.backHit = {c, c * 92 / 82};
    // 92 / 164 is half of the 92 / 82 height ratio, so the hit area rests on the footer's top edge
    // and touches the window's right edge.
    l.backHitCentre = {W - c / 2, l.F + c * 92 / 164};
    l.backScale = c2 / 92;
    l.backPicture = {W - 0.51f * c2, l.F + 0.52f * c2 * 92 / 82};
    l.videoPicture = {l.backPicture.x, H / 2 - 0.3f * W};
    l.videoHit = l.backHit;

    l.bannerHeight = 0.716f * l.T;
    l.banner = {W / 2, H - l.bannerHeight / 2};
    const float t = 0.18f * l.T;
    l.headerTextScale = t / 26;
    l.headerText = {W - 0.5f * t * 262 / 26, H - l.bannerHeight - t / 2};

    l.dishStart = {0.74f * 0.35f * W, 0.514f * H};
    l.dishStartScale = 0.35f * W / 640;
    l.dishEnd = {0.5f * W, 0.514f * H};
    l.dishEndScale = W / 640;
    l.dishCaption = {W / 2, H / 2 - 0.55f * W};
    l.dishCaptionSize = 0.05f * W;
    l.dishCaptionMaxWidth = 0.9f * W;
    const float dishBottom = l.dishEnd.y - 0.5f * 640 * l.dishEndScale;  // the 640 x 640 dish
    // The caption is centred on its y, so the room is twice the smaller distance to the dish's
    // edge or the window's bottom. At 640 x 1136 that is 2 * min(47.9, 216), about 96.
    l.dishCaptionMaxHeight = 2 * std::min(dishBottom - l.dishCaption.y, l.dishCaption.y);

    l.tutorialCircle = {l.cellX[0], l.cellCentreY[0]};
    l.tutorialAnnouncement = {W / 2, l.cellCentreY[0] - 0.5f * 166 * W / 640 - 0.26f * 108 * W / 640};
    return l;
}

eng::Vec2 smallPanelOrigin(const BookLayout& l, int index) {
    // Index 7 is page 1, cell 1: the right-hand cell of the top row, one window width further
    // along.
    const int page = index / kBookCellsPerPage, cell = index % kBookCellsPerPage;
    return {l.cellX[cell] - l.f / 2 + float(page) * l.W, l.cellY[cell]};
}

eng::Vec2 bigPanelOrigin(const BookLayout& l, int index) {
    return {l.W / 2 + float(index) * l.W - l.G / 2, l.b / 2 - l.bigH / 2};
}

eng::Vec2 zoomOrigin(const BookLayout& l, eng::Vec2 bigHome, int index) {
    const int cell = index % kBookCellsPerPage;
    // The bracket reduces to index * W, the left edge of this creature's own window width in the
    // panel strip. Only the cell is added, not the page, because that strip has one creature per
    // window width.
    return {(bigHome.x + l.G / 2 - l.W / 2) + l.cellX[cell] - l.f / 2, l.cellY[cell]};
}

}  // namespace kelpo
