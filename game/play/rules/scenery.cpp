/*
 * Supplies the background scroll and the small menu animations. Each pair of background strips has
 * a lead that moves by time and a partner placed from the lead's new position, so the lead has to
 * be moved first. The animation builders return named lists of picture files, and
 * chooseEyeAndBirdAction picks between bird and eyes at random; the eye types it draws are turned
 * into animation names by eyeAnimationsFor.
 */
#include "game/play/rules/scenery.h"

#include <cstdio>

namespace kelpo {

BackgroundStrips initialStrips(float width) {
    // Each pair starts one width apart, covering two widths together, which is why a wrap moves a
    // strip back by exactly two.
    return {0.5f * width, -0.5f * width, 0.5f * width, -0.5f * width};
}

namespace {

void moveLead(float& x, float width, float dt) {
    // The wrap is tested before moving, and a wrapping strip takes no step in that call. With
    // width 100, a strip at 151 goes to -49.
    if (x > 1.5f * width)
        x -= 2.0f * width;
    else
        x += kStripSpeed * dt;
}

void followLead(float& x, float lead, float width) {
    if (x > 1.5f * width)
        x -= 2.0f * width;
    else
        x = lead - x < 0.0f ? lead + width : lead - width;
}

std::string eyeFrame(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "PyMenuEye%d.png", number);
    return name;
}

// Both ends are included, in either direction, and equal ends give one frame. The end test follows
// the push because a plain loop condition would have to differ by direction.
void run(std::vector<std::string>& frames, int from, int to) {
    const int step = from <= to ? 1 : -1;
    for (int n = from;; n += step) {
        frames.push_back(eyeFrame(n));
        if (n == to) break;
    }
}

void repeat(std::vector<std::string>& frames, int number, int times) {
    for (int i = 0; i < times; ++i) frames.push_back(eyeFrame(number));
}

std::string patternFrame(const char* pattern, int number) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

}  // namespace

void moveBackgroundStrips(BackgroundStrips& s, float width, float dt) {
    moveLead(s.a, width, dt);
    followLead(s.b, s.a, width);
    moveLead(s.c, width, dt);
    followLead(s.d, s.c, width);
}

std::array<FrameAnimation, 4> eyeAnimations() {
    std::array<FrameAnimation, 4> a{{{"MEDA_ANI_02", 0.1f, {}},
                                     {"MEDA_ANI_12", 0.1f, {}},
                                     {"MEDA_ANI_04", 0.07f, {}},
                                     {"MEDA_ANI_14", 0.07f, {}}}};
    // Looking around: the 1301..1307 glance one way (02) or the other (12), twice.
    for (int k = 0; k < 2; ++k) {
        // Both versions come to 37 frames, so the two eyes finish together when they are played as
        // a pair.
        auto& f = a[k].frames;
        const bool back = k == 1;
        run(f, 1100, 1104);
        repeat(f, 1300, 6);
        back ? run(f, 1307, 1301) : run(f, 1301, 1307);
        repeat(f, 1300, 6);
        back ? run(f, 1307, 1301) : run(f, 1301, 1307);
        repeat(f, 1300, 1);
        run(f, 1104, 1100);
    }
    auto& blink = a[2].frames;
    run(blink, 1100, 1104);
    repeat(blink, 1300, 7);
    run(blink, 1200, 1203);
    run(blink, 1200, 1203);
    repeat(blink, 1300, 7);
    run(blink, 1104, 1100);
    // 5 + 22 + 5 makes 32 frames, the same count as the blink above, which keeps this pair in step
    // too. Changing one list's length means changing the other's.
    auto& open = a[3].frames;
    run(open, 1100, 1104);
    repeat(open, 1000, 22);
    run(open, 1104, 1100);
    return a;
}

FrameAnimation birdAnimation() {
    FrameAnimation a{"TWI_ANI_01", 0.05f, {}};
    for (int round = 0; round < 5; ++round)
        for (int n = 1100; n <= 1109; ++n)
            a.frames.push_back(patternFrame("PyMenuTwitter%04d.png", n));
    return a;
}

FrameAnimation newArrowAnimation() {
    FrameAnimation a{"NEW_ARROW_DSP", 0.1f, {}};
    for (int round = 0; round < 7; ++round)
        for (int n = 1000; n <= 1003; ++n) a.frames.push_back(patternFrame("PyNewArrow%04d.png", n));
    // After seven rounds of four frames the first picture is held for four more, 32 frames in all.
    for (int i = 0; i < 4; ++i) a.frames.push_back(patternFrame("PyNewArrow%04d.png", 1000));
    return a;
}

EyeTimerChoice chooseEyeAndBirdAction(int tutorialModeFlg, int aplJudgeMode,
                                      const RandomSource& random) {
    EyeTimerChoice choice;
    // Returns before any number is drawn, with the choice left at its defaults.
    if (tutorialModeFlg == 1 || aplJudgeMode == 1) return choice;
    // One draw in five picks the bird and ends there; otherwise each eye type takes a further
    // draw.
    if (random() % 5u == 0u) {
        choice.action = EyeTimerChoice::Bird;
        return choice;
    }
    choice.action = EyeTimerChoice::Eyes;
    // Gives 0 to 4. Type 0 has no case in eyeAnimationsFor and ends in its default branch.
    for (int& type : choice.eyeType) type = static_cast<int>(random() % 5u);
    return choice;
}

// Odd types give the two eyes different animations of equal length, even types give both the same
// one.
EyePair eyeAnimationsFor(int type) {
    switch (type) {
        case 1: return {"MEDA_ANI_02", "MEDA_ANI_12"};
        case 2: return {"MEDA_ANI_02", "MEDA_ANI_02"};
        case 3: return {"MEDA_ANI_04", "MEDA_ANI_14"};
        case 4: return {"MEDA_ANI_04", "MEDA_ANI_04"};
        default: return {};
    }
}

// The one eye of the TWITTER button plays what a right eye would.
const char* twitterEyeAnimationFor(int type) { return eyeAnimationsFor(type).right; }

}  // namespace kelpo
