/*
 * Turns window and button measurements into positions and scales, and holds the medal and wipe
 * animations as fixed tables. Horizontal measures come from W through e and h, while vst and vsz
 * place the parts vertically.
 */
#include "game/play/rules/book_button.h"

namespace kelpo {

BookButtonLayout bookButtonLayout(float W, float vst, float vsz) {
    BookButtonLayout b;
    // A 640 wide window gives e = 170 and h = 119, so xBook is 470 + 64.26 = 534.26.
    b.e = W * 170 / 640;
    b.h = 0.7f * b.e;
    const float h = b.h;
    const float xBook = W - b.e + 0.54f * h;
    const float yBook = vst + (h * 116 / 112) * 0.06f;
    b.hitCentre = {W - b.e / 2, vst + 0.12f * vsz};
    b.hitScale = {b.e / 100, 1.2f * vsz / 100};
    b.hitRealSize = {b.e, vsz};
    b.icon = {{xBook, yBook}, h / 116};
    b.name = {{xBook + 0.42f * h, vst - (0.66f * h * 76 / 74) * 0.26f}, 0.66f * h / 74};
    b.arrow = {{xBook + 0.5f * h + 0.4f * 0.42f * h, vst + (0.42f * h * 46 / 42) * 0.54f}, 0.42f * h / 46};
    b.badge = {{xBook + 0.5f * h, vst + 0.54f * vsz}, 0.74f * h / 86};
    b.medal = {{xBook - 0.36f * h, vst + 0.32f * vsz}, 0.62f * h / 190};
    return b;
}

bool showsNewBadge(int tutorialMode, bool anyNew) { return tutorialMode != 1 && anyNew; }

// The turns add up to 0.8 s; with both rests one round lasts 3 s.
const std::array<RotateStep, 6>& medalWiggle() {
    static constexpr std::array<RotateStep, 6> kSteps = {
        {{-10, 0.08f}, {20, 0.16f}, {-20, 0.16f}, {20, 0.16f}, {-20, 0.16f}, {0, 0.08f}}};
    return kSteps;
}

namespace {
// Rows follow the order of Wipe, because wipeSpec uses the enum value as index.
constexpr WipeSpec kWipes[] = {
    {90005, 90005, 0.0001f, 1, 0.2f},  // Enter: GO_ANA_BIG_ANIMATION_HP
    {90100, 90100, 1, 0.005f, 0},      // ToBook: GO_ANA_SMALL_ANIMATION_ZUKAN
    {90101, 90101, 0.01f, 1, 0},       // FromBook: GO_ANA_BIG_ANIMATION_ZUKAN
    {1000, 90002, 1, 0.01f, 0},        // Home: GOTomAndJellyAnimation
};
}  // namespace

const WipeSpec& wipeSpec(Wipe wipe) { return kWipes[int(wipe)]; }

// H = 960 gives 1.8.
float irisFullScale(float H) { return 1.2f * H / 640; }

const char* irisStencil(int allClear) { return allClear == 1 ? "HEART_ANA.png" : "TOM_J_ANA.png"; }

}  // namespace kelpo
