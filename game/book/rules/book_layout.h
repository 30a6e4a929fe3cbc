// The picture book's screen geometry, computed once from the window size: the header and
// footer, the content band with the title row, the two strips and their cells, the control bar,
// the back and video buttons, the banner and the dish view. Pure arithmetic, no nodes; the scene
// files (book_screen.cpp, small_panels.cpp, big_panels.cpp, dish_view.cpp) place nodes with it.
#pragma once

#include <array>

#include "engine/math/Geometry.h"

namespace kelpo {

inline constexpr int kBookPageCount = 6;
inline constexpr int kBookCellsPerPage = 6;

// Design sizes of the pictures the scales divide by.
inline constexpr float kPanelPictureWidth = 592;
inline constexpr float kPanelPictureHeight = 312;

// 1 when H/W < 1.35 (4:3), 2 when 1.35 <= H/W < 1.52 (3:2), 0 for taller screens.
int bookAspectClass(float width, float height);

struct BookLayout {
    float W = 0, H = 0;
    int aspect = 0;          // DIN_FLG_4_3
    eng::Size backgroundDesign;  // (c, d): the background's preferred size, drawn at W / c
    float F = 0;             // footer height, DSP_BTM_SHADOW_VSZ
    float T = 0;             // header height, DSP_TOP_SHADOW_VSZ
    float a = 0;             // content band between the footer and 90 % of the header
    float Y0 = 0;            // top of the band
    float Yt = 0;            // title row centre line
    float b = 0;             // strip height
    float Ys = 0;            // strip centre line
    float Yb = 0;            // strip lower edge (both strips sit at (0, Yb))

    // Small panels (page strip).
    float f = 0, h = 0;      // width and height of a small panel
    float smallScale = 0;    // f / 592
    float g = 0;             // half the spare width of a column
    std::array<float, kBookCellsPerPage> cellX{};        // cell centre x on screen
    std::array<float, kBookCellsPerPage> cellY{};        // cell lower edge inside the strip
    std::array<float, kBookCellsPerPage> cellCentreY{};  // cell centre y on screen

    // Big panels (panel strip).
    float G = 0, bigH = 0;   // width and height of a big panel
    float bigScale = 0;      // G / 592
    eng::Vec2 closeCentre;  eng::Size closeSize;       // big-panel close hit area
    eng::Vec2 creatureCentre; float creatureSide = 0;  // big creature hit area (square)

    // Title row.
    float L = 0;                 // title bar width
    eng::Vec2 titleBar;          // scale L / 476
    float S = 0;                 // title name width
    eng::Vec2 titleName;         // scale S / 482
    eng::Vec2 titleZukan;        // scale W / 640
    eng::Vec2 titleText;         // scale W / 640
    float P = 0;  eng::Vec2 bookIcon;   // scale P / 112
    float N = 0;  eng::Vec2 medal;      // scale N / 190
    float Q = 0;  eng::Vec2 completion; // scale Q / 118
    eng::Vec2 completionLabel;  float completionLabelSize = 0;

    // Control bar.
    float A = 0, u = 0;          // centre plate and arrow widths
    float Yc = 0;                // centre line
    eng::Vec2 leftArrow, rightArrow;  // scale u / 124
    eng::Size arrowHit;
    eng::Vec2 touchHint;         // scale W / 640
    eng::Vec2 positionLabel;  float positionLabelSize = 0;

    // Back button and the video button below it.
    float backC = 0;             // c
    eng::Vec2 backHitCentre;  eng::Size backHit;
    eng::Vec2 backPicture;  float backScale = 0;  // c' / 92
    eng::Vec2 videoPicture;      // same scale as the back picture
    eng::Size videoHit;          // the back button's hit size, at the video button

    // Header banner and its text.
    float bannerHeight = 0;      // l
    eng::Vec2 banner;            // scale l / 100
    eng::Vec2 headerText;  float headerTextScale = 0;

    // Cooked-dish view.
    eng::Vec2 dishStart;  float dishStartScale = 0;
    eng::Vec2 dishEnd;    float dishEndScale = 0;
    eng::Vec2 dishCaption;  float dishCaptionSize = 0;
    // The caption wraps inside the window's margins and stays below the grown dish.
    float dishCaptionMaxWidth = 0, dishCaptionMaxHeight = 0;

    // Tutorial step 5.
    eng::Vec2 tutorialCircle, tutorialAnnouncement;
};

BookLayout bookLayout(float width, float height);

// Lower-left corner, inside the page strip, of creature i's small panel.
eng::Vec2 smallPanelOrigin(const BookLayout& l, int index);
// Lower-left corner, inside the panel strip, of big panel i (its home position).
eng::Vec2 bigPanelOrigin(const BookLayout& l, int index);
// Where big panel i starts and ends its zoom: the small panel's place in panel-strip coordinates,
// given the big panel's home position.
eng::Vec2 zoomOrigin(const BookLayout& l, eng::Vec2 bigHome, int index);

}  // namespace kelpo
