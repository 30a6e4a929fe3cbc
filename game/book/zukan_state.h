// The picture book's state, plain data grouped by concern; KelpoZukan holds one of each. Nodes
// are found by tag (zukan_tags.h) except the strips and panels, which the scene keeps as pointers
// because they live inside scroll containers.
#pragma once

#include <array>
#include <vector>

#include "game/book/rules/book_layout.h"
#include "game/book/rules/paging.h"
#include "game/data/balance_constants.h"

namespace eng {
class ScrollView;
class Sprite;
}  // namespace eng
class EnemySprite;

namespace kelpo {

// Settings and progress as read at entry.
struct BookSettings {
    int SETTING_LANG_TYPE = 2;   // setting_lang_type
    int LANG_MACHINE_TYPE = 2;   // device: 1 Japanese, 2 other, 3 Chinese
    int SOUND_ON_FLG = 1;        // sound_on_flg
    int BGM_ON_FLG = 1;          // bgm_on_flg
    int reviewMode = 1;          // APL_JUDGE_MODE
    int completionPercent = 0;   // SYS_GET_CHARA_COMP_RARIO
    int allClear = 0;            // SYS_GAME_ALL_CLEAR_FLG
};

// What the store says about each creature.
struct BookCreatures {
    std::array<int, kCreatureCount> collected{};  // SYS_GET_CHARA_GET_%02d_FLG
    std::array<int, kCreatureCount> newState{};   // SYS_GET_CHARA_DSP_NEW_%02d_FLG: 0, 1, 2
    std::array<int, kCreatureCount> points{};     // SYS_GET_CHARA_POINT_%02d
    std::array<int, kCreatureCount> stars{};      // SYS_GET_CHARA_RARE_STAR_%02d
};

// The two strips, their panels and where the player is.
struct BookPaging {
    PagingState paging;          // view, page, DSP_CHARA_PAGE, scroll lock
    int zoomLock = 0;            // 1 while a big panel zooms
    int BASE_PANEL_ID = 0;       // the creature a cell opened
    eng::ScrollView* pageStrip = nullptr;
    eng::ScrollView* panelStrip = nullptr;
    std::array<eng::Sprite*, kCreatureCount> smallPanels{};
    std::array<eng::Sprite*, kCreatureCount> bigPanels{};
    eng::Vec2 zoomHome;          // the closing panel's home position, whole units
    int zoomIndex = -1;          // the closing panel
};

// Touch feedback: the hit areas in creation order and what is held down.
struct BookTouch {
    std::vector<EnemySprite*> areas;  // offered last-created first
    int backPressed = 0;
    int rightPressed = 0;
    int leftPressed = 0;
    std::array<int, kBookCellsPerPage> cellPressed{};
    int closePressed = 0;
};

// Leaving, and what reaches outside.
struct BookOutside {
    int exitFlag = 0;          // 1 once leaving has started
    int backKeyLock = 0;       // 1 once the back key has been handled
    int houseAdIndex = 0;      // tgl_ad_no
    int houseAdCount = 7;      // 2 in review mode
    int queryIndex = 0;        // 0..3, in memory only
    int TUTORIAL_MODE_FLG = 1;
    int TUTORIAL_COMP_FLG = 0;
};

}  // namespace kelpo
