// The aquarium scene's state, plain data grouped by concern; KelpoPlay holds one of each. Nodes
// are found by tag (play_tags.h) except the city strips, which the frame update moves.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "engine/platform/Texture.h"
#include "game/data/balance_constants.h"
#include "game/data/balance_tables.h"
#include "game/play/rules/creature_draw.h"
#include "game/play/rules/creature_layout.h"
#include "game/play/rules/scenery.h"
#include "game/play/rules/sound_skip.h"
#include "game/play/rules/spawn_timers.h"

namespace eng {
class Sprite;
}  // namespace eng
class EnemySprite;

namespace kelpo::play {

template <class T>
using PerSlot = std::array<T, kSlotCount>;
template <class T>
using PerCreature = std::array<T, kCreatureCount>;

// Settings and modes read at setup.
struct ModeState {
    int SOUND_ON_FLG = 1;        // effects on
    int BGM_ON_FLG = 1;          // music on
    int SETTING_LANG_TYPE = 2;   // language of pictures and texts, 1..4
    int TUTORIAL_MODE_FLG = 1;   // 1 while the tutorial runs: no spawn timer runs
    int TUTORIAL_STEP_NO = 0;
    int TUTORIAL_COMP_FLG = 0;
    int SYS_GAME_ALL_CLEAR_FLG = 0;
    int APL_JUDGE_MODE = 1;      // 1 = review mode
    int REVIEW_COMP_FLG = 0;
    int NOW_ON_REVIEWING_FLG = 0;
    int PUSH_AND_REVIEW_BTN = 0;
    int deviceLanguage = 2;      // language type of the device (1 ja, 3 zh, else 2)
};

// The balance tables as stored by the title scene.
using BalanceState = kelpo::BalanceTables;

// Levels, points and the collection.
struct ProgressState {
    int SYS_CTRL_SPEED_LVL = 1;
    int SYS_CTRL_RARE_LVL = 1;
    int SYS_CTRL_MAIN_LVL = 1;         // speed + rarity - 1
    int NEX_LEVEL_NEED_POINT = 0;      // need of the current main level (none at 9)
    int SYS_CTRL_NOW_MY_POINT = 0;     // every point ever earned
    PerCreature<int> SYS_GET_CHARA_GET_FLG{};      // 1 = caught at least once
    PerCreature<int> SYS_GET_CHARA_DSP_NEW_FLG{};  // 0 never caught, 1 new, 2 viewed
    int collectedCount = 0;
    int SYS_GET_CHARA_COMP_RARIO = 0;  // percent collected
    int viewedCount = 0;               // creatures with DSP_NEW = 2
    int bookNewFlag = 0;               // 1 when some creature is new to the picture book
    kelpo::LastOneState lastOne;       // LAST_ONE_CHARA_START_TIME, LAST_ONE_CHARA_CHEET_FLG
    int LEVEL_UP_EVT_LOCK = 0;         // 1 while a level-up is pending
    int NOW_CONGRATURATION_LOCK = 0;   // 1 while the congratulation panel is open
};

// The sixteen spawn timers and the clocks.
struct SpawnState {
    kelpo::SpawnTimers timers;           // mon_time; COUNT_DOWN_TIMER, _STA, _SETTIME, _FIRE_FLG per slot
    kelpo::WaitBounds bounds;            // COUNT_DOWN_MIN, COUNT_DOWN_MAX of the speed level
    double totalgameTime = 0;            // play time between START_ and STOP_TOTAL_TIMER
    int ANDROID_SE_SOUND_SKIP_FLG = 0;   // 1 for a moment after coming back: no sounds, no entrance
    float soundSkipSeconds = kelpo::kSoundSkipSeconds;
    int TopTimeIN = 0;                   // wall-clock seconds when the aquarium was left
    int returnTime = 0;                  // wall-clock seconds when it came back
};

// Layout from the window size.
struct LayoutState {
    float W = 0, H = 0;
    int aspect = 0;                  // GET_ASPECT_4_3
    float fontSize = 0;              // W / 34
    float scaleW = 1, scaleH = 1;    // W / 640, H / 960
    kelpo::CreatureLayout creatures; // swimming area, grid, creature size, DIN_LAUNCHAR_VST/_VSZ
    // Top bar.
    float barHeight = 0, iconSize = 0, moreWidth = 0, gap = 0, yTop = 0;
    float xMore = 0, xGame = 0, xHome = 0, xReview = 0, xTwitter = 0;
};

// Catching and the creature list.
struct CatchState {
    std::vector<EnemySprite*> creatures;  // cards on screen (and the picture-book hit area)
    PerSlot<int> CHARA_DELETE_FLG{};      // 1 from a catch until the slot is freed
    int ZUKAN_TOUCH_FLG = 0;              // the picture-book button is held
};

// HUD.
struct HudState {
    float SYS_ANI_BIG_SCALE = 1.2f, SYS_ANI_SML_SCALE = 1.0f;
    float SYS_ANI_BIG_TIME = 0.08f, SYS_ANI_SML_TIME = 0.01f;
    int WALL_AD_TOGGLE = 0;  // 0: GAME opens the game-feature wall next, else the other
    int HOME_PUSH_LOCK = 0;  // 1 once HOME was accepted
};

// Level display geometry.
struct LevelDisplayState {
    float digitScale = 1;
    float gaugeFullWidth = 0, gaugeHeight = 0, gaugeLeft = 0, gaugeY = 0;
    float starScale = 1;
    float speedStarX = 0, rareStarX = 0, starY = 0;
};

// Nodes the frame update moves; they live as long as the layer.
struct SceneryState {
    kelpo::BackgroundStrips stripX;         // x of the city strips
    std::array<eng::Sprite*, 4> strips{};   // city strips A, B, C, D
};

// == Celebrations, level-up panel, completion, picture-book button and wipes =====================

// Star textures and the congratulation title's scale.
struct EffectState {
    eng::TexturePtr T1;           // "STAR_DUST_01.png"
    eng::TexturePtr T3;           // "STAR_DUST_03.png"
    eng::TexturePtr bubble;       // "BUBBLE_01.png", held from setup: the bubbles read no file in play
    std::vector<eng::TexturePtr> levelUpPictures;  // held from setup (makeSpriteBatchNode), likewise
    float congratulationScale = 1;  // s_c = W / 640
    // Bubbles and fireworks draw from their own generator (seeded with the scene's start time), so
    // that a decoration's timer never shifts the creature draws of the game's stream.
    std::mt19937 random;
};

// The picture-book button's resting scales and the visit in progress.
struct BookButtonState {
    float iconScale = 1, nameScale = 1, arrowScale = 1;  // bases of the press pulse
    float medalWidth = 190, medalHeight = 160;           // the medal picture's size
    int ZUKAN_PUSH_LOCK = 0;  // 1 from an accepted press until the aquarium shows again
    int ZukanTimeIN = 0;      // wall-clock seconds when the picture book was pushed, modulo 2^32
};

// == Bonuses and tutorial (tweet_bonus.cpp, review_bonus.cpp, tutorial.cpp) ======================
// The review flags' copies are in ModeState (read with the other settings at setup).

// The daily tweet bonus.
struct TweetBonusState {
    int TODAY_SEND_COMP_TWITTER = 0;       // 1 once today's bonus was paid
    int PUSH_TWITTER_SND_ANDROID_BTN = 0;  // 1 once a tweet was handed over today
};

}  // namespace kelpo::play
