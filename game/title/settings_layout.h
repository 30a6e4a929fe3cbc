// Geometry and picture names of the title's panels: the shared frame and the settings switches.
// w = screen width, u = w / 640 (the scale of every panel picture), top = the menu band's top,
// H = 670u (the panel's height).
#pragma once

#include <array>
#include <string>

#include "engine/math/Geometry.h"
#include "game/data/languages.h"

namespace kelpo {

struct PanelFrame {
    float width, height;  // the screen
    float u, top, H;
};

PanelFrame panelFrame(float width, float height);

// -- Reminder delays ------------------------------------------------------------------------------
constexpr int kTimeButtonCount = 10;
constexpr int kReminderOffIndex = 9;
inline constexpr std::array<int, kTimeButtonCount> kReminderMinutes = {5,   10,  15,  30,   60,
                                                                       180, 360, 720, 1440, -1};

// The button whose delay equals `minutes`; any other value, -1 included, is the OFF button.
int timeIndexForMinutes(int minutes);

// -- Switch positions -----------------------------------------------------------------------------
enum class OnOffSwitch { MusicOn, MusicOff, SoundOn, SoundOff };
eng::Vec2 onOffPosition(const PanelFrame& f, OnOffSwitch s);
// The time grid: three columns, four rows; both coordinates truncated to whole units.
eng::Vec2 timeButtonPosition(const PanelFrame& f, int index);
eng::Vec2 checkBoxPosition(const PanelFrame& f);  // right of OFF, not truncated
eng::Vec2 languageButtonPosition(const PanelFrame& f, int button);
eng::Vec2 panelContentPosition(const PanelFrame& f);  // centre of the panel pictures

// -- Pictures of a language (its row: a damaged type has taken the fourth) ------------------------
std::string settingsBackgroundPicture(const Language& language);
std::string closeButtonPicture(const Language& language);
std::string helpPicture(const Language& language);
std::string creditsPicture(const Language& language);

// -- Pictures (language type `lang`; damaged types give names without a picture) -----------------
std::string onLabelPicture(int lang);
std::string offLabelPicture(int lang);
std::string timeNumberPicture(int index, int lang);
std::string timeUnitPicture(int index, int lang);  // empty for OFF
std::string checkOnPicture(int lang);              // shown while the reminder is silent
std::string checkOffPicture(int lang);

}  // namespace kelpo
