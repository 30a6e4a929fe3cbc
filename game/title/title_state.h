// The title scene's state, plain data grouped by concern; Kelpo_Top holds one of each. The nodes
// themselves are found by tag (title_tags.h), so nothing here points into the scene graph.
#pragma once

#include <array>
#include <vector>

#include "game/data/balance_constants.h"
#include "game/title/menu_hit_areas.h"
#include "game/title/settings_layout.h"
#include "game/title/title_tags.h"

namespace kelpo {

// The window and the pictures laid out from it, read once at start.
struct TitleScreen {
    float width = 0;      // visible size in points
    float height = 0;
    float logoWidth = 0;  // width × 370/640
    float logoY = 0;      // centre line the logo swings about
    float logoScale = 1;  // logoWidth / 370
    float logoRatio = 1;  // width / 370
};

// The menu and its panels.
struct TitleMenu {
    MenuBand band{};             // the rectangle around the three buttons
    float pictureScale = 1;      // base scale of the three menu pictures
    int openPanel = kPanelNone;  // kPanelNone, kPanelSettings, kPanelHelp, kPanelCredits
    int panelShown = 0;          // 1 while any panel is up; blocks the touch to start
    int effectLock = 0;          // 1 during the language change's border flash
    int creditLineCount = 7;
};

// The settings as cached from the store, and the settings panel's radio state.
struct TitleSettings {
    int soundFlag = 1;                   // sound_on_flg
    int musicFlag = 1;                   // bgm_on_flg
    int CHECK_BOX_ON_FLG = 0;            // check_box_on_flg: 1 = the reminder is silent
    int SETTING_LANG_TYPE = 2;           // setting_lang_type: a language's type
    std::vector<int> languageMarks;      // one per language row; exactly one is 1
    int reminderMinutes = 30;            // push_local_time; -1 = off
    std::array<int, kTimeButtonCount> timeMarks{};  // exactly one is 1
    int notificationFlag = 1;            // LOCAL_NOTI_ON_OFF_FLG
    int timeButtonCount = kTimeButtonCount;
};

// The start of play and the return from the aquarium.
struct TitleStart {
    int PLAY_START_FLG = 0;   // 1 from the touch to start until the iris has opened after the return
    int SHINSA_FLG = 0;       // review mode (APL_JUDGE_MODE), read at start and at every return
    int screenshotTaken = 0;  // 1 once this scene has saved the start screenshot
    int adSkipFlag = 0;       // ADFURI_POP_SKIP_FLG as read at start
};

// The four swaying creatures.
struct TitleCreatures {
    std::array<int, kCreatureCount> viewedFlags{};  // SYS_GET_CHARA_DSP_NEW_%02d_FLG
    std::vector<int> candidates;                    // scratch list of the draw
};

}  // namespace kelpo
