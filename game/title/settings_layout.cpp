/*
 * Computes where the settings panel's controls sit and which picture each one shows. Positions
 * start from a PanelFrame, whose lower edge and unit scale come from the screen, so the layout
 * functions need no nodes. Picture names depend on the language type, and for the time buttons on
 * their index too.
 */
#include "game/title/settings_layout.h"

#include <cmath>

#include "game/title/menu_hit_areas.h"
#include "game/ui/language.h"

namespace kelpo {

namespace {

constexpr float kSwitchPitchX = 111;      // 1.11 × the 100-unit button
constexpr float kSwitchPitchY = 59.52f;   // 1.24 × the 48-unit button
constexpr float kLanguagePitch = 92.8f;   // 84-unit button + 0.8 × 11

}  // namespace

PanelFrame panelFrame(float width, float height) {
    PanelFrame f;
    f.width = width;
    f.height = height;
    f.u = width / 640.0f;
    // The panel stands on the menu band, so despite its name this is the panel's lower edge, and
    // the positions below add upwards from it.
    f.top = menuGeometry(width, height).band.top;
    // Height follows the width, not the screen height, which keeps the panel's proportions: 670 at
    // width 640, 1130.6 at 1080.
    f.H = 670.0f * f.u;
    return f;
}

int timeIndexForMinutes(int minutes) {
    for (int i = 0; i < kReminderOffIndex; ++i)
        if (kReminderMinutes[i] == minutes) return i;
    // Both the off value and a delay matching no button end here, so an unknown stored number
    // shows as off.
    return kReminderOffIndex;
}

eng::Vec2 onOffPosition(const PanelFrame& f, OnOffSwitch s) {
    const float x = 0.44f * f.width;
    switch (s) {
        case OnOffSwitch::MusicOn: return {x, f.top + 0.836f * f.H};
        case OnOffSwitch::MusicOff: return {x + kSwitchPitchX * f.u, f.top + 0.836f * f.H};
        case OnOffSwitch::SoundOn: return {x, f.top + 0.722f * f.H};
        default: return {x + kSwitchPitchX * f.u, f.top + 0.722f * f.H};
    }
}

eng::Vec2 timeButtonPosition(const PanelFrame& f, int index) {
    // Three buttons to a row, filled left to right and then downwards. At 640 by 960, index 4 is
    // column 1 of row 1: x is 392.6 and y 514.76, cut to 392 and 514.
    const float x = 0.44f * f.width + float(index % 3) * kSwitchPitchX * f.u;
    const float y = f.top + 0.604f * f.H - float(index / 3) * kSwitchPitchY * f.u;
    return {std::trunc(x), std::trunc(y)};
}

eng::Vec2 checkBoxPosition(const PanelFrame& f) {
    // Three pitches below the first time row, level with where a fourth row would be.
    return {0.72f * f.width, f.top + 0.604f * f.H - 3 * kSwitchPitchY * f.u};
}

eng::Vec2 languageButtonPosition(const PanelFrame& f, int button) {
    return {0.37f * f.width + float(button) * kLanguagePitch * f.u, f.top + 0.21f * f.H};
}

eng::Vec2 panelContentPosition(const PanelFrame& f) {
    return {0.5f * f.width, f.top + 0.5f * f.H};
}

std::string settingsBackgroundPicture(const Language& l) { return languagePicture("MmStBg%d000.png", l.type); }
std::string closeButtonPicture(const Language& l) { return languagePicture("MmClose%d000.png", l.type); }
std::string helpPicture(const Language& l) { return languagePicture("MmHpBg%d000.png", l.type); }
std::string creditsPicture(const Language& l) { return languagePicture("MmCrBg%d000.png", l.type); }

std::string onLabelPicture(int lang) { return languagePicture("MmStBtnA%d100.png", lang); }
std::string offLabelPicture(int lang) { return languagePicture("MmStBtnA%d101.png", lang); }

std::string timeNumberPicture(int index, int lang) {
    // The off button carries a word and so needs the language; the numbers share one picture set
    // for all languages.
    if (index == kReminderOffIndex) return offLabelPicture(lang);
    return numberedName("MmStBtnA120%d.png", index);
}

std::string timeUnitPicture(int index, int lang) {
    // Off has no unit, so it gets an empty name, as does an index out of range.
    if (index < 0 || index >= kReminderOffIndex) return {};
    return languagePicture(index < 4 ? "MmStBtnA%d300.png" : "MmStBtnA%d301.png", lang);
}

std::string checkOnPicture(int lang) { return languagePicture("MmStBtnC%d000.png", lang); }
std::string checkOffPicture(int lang) { return languagePicture("MmStBtnC%d001.png", lang); }

}  // namespace kelpo
