// Node and action tags of the aquarium scene, grouped by concern. A node tag is also the node's
// z order unless a comment says otherwise.
#pragma once

#include "game/play/rules/spawn_timers.h"  // kSlotCount
#include "game/play/rules/tutorial_tags.h"

namespace kelpo::play {

// == Creatures ======================================================================================
inline constexpr int kTagCreatureFirst = 20000;     // card of slot n: 20000 + n (z 20000 + n)
inline constexpr int kZCreatureWithArrow = 20100;   // z of a card with an arrow: 20100 + n
inline constexpr int kArrowOffset = 200;            // arrow: card tag + 200 (tag and z)
inline constexpr int kArrowPathOffset = 300;        // action on the arrow: card tag + 300
inline constexpr int kArrowAnimationOffset = 400;   // action on the arrow: card tag + 400
inline constexpr int kTagCreaturePicture = 1;       // inside the card (z 1)
inline constexpr int kActionPath = 50000;
inline constexpr int kActionPathSpare = 50001;      // stopped at a catch with the path
inline constexpr int kActionSwing = 50002;
inline constexpr int kActionEntrance = 50004;
inline constexpr int kActionDelayedSpawnFirst = 80500;  // on the layer: 80500 + slot

inline constexpr int creatureTag(int slot) { return kTagCreatureFirst + slot; }
inline constexpr int arrowTag(int slot) { return creatureTag(slot) + kArrowOffset; }
// Tags of creature cards; anything else in the creature list is the picture-book hit area.
inline constexpr bool isCreatureTag(int tag) { return tag >= kTagCreatureFirst && tag < kTagCreatureFirst + kSlotCount; }

// == Scenery ========================================================================================
inline constexpr int kTagSky1 = 1;
inline constexpr int kTagSky2 = 2;
inline constexpr int kTagSky3 = 3;
inline constexpr int kTagCityA = 6;
inline constexpr int kTagCityB = 7;
inline constexpr int kTagCityC = 8;
inline constexpr int kTagCityD = 9;
inline constexpr int kTagFooter = 60005;
inline constexpr int kTagLauncherBase = 60006;
inline constexpr int kTagStatusBase = 60007;
inline constexpr int kTagBird = 80;
inline constexpr int kActionBird = 210;
inline constexpr int kTagGiftBadge = 300;
inline constexpr int kTagEyeFirst = 81;         // 81..87: GAME l, r, HOME l, r, REVIEW l, r, TWITTER
inline constexpr int kActionEyeFirst = 200;     // 200..206, in the same order
inline constexpr int kEyeCount = 7;

// == HUD ============================================================================================
inline constexpr int kTagMoreGamesBackdrop = 53;
inline constexpr int kTagGameButton = 61;
inline constexpr int kTagHomeButton = 62;
inline constexpr int kTagReviewButton = 63;
inline constexpr int kTagTwitterButton = 64;
inline constexpr int kTagWaitingNotice = 65;
inline constexpr int kTagMoreGamesButton = 60112;

// == Level display ==================================================================================
inline constexpr int kTagGaugeFrame = 60008;
inline constexpr int kTagLevelCaption = 60009;
inline constexpr int kTagSpeedStars = 60011;
inline constexpr int kTagRareStars = 60012;
inline constexpr int kTagLevelTens = 60020;
inline constexpr int kTagLevelUnits = 60021;
inline constexpr int kTagGaugeBar = 60025;
inline constexpr int kTagPointsLabel = 60030;
inline constexpr int kTagBookPercent = 60031;
inline constexpr int kTagLevelMax = 60111;

// == Picture-book button ============================================================================
inline constexpr int kTagBookHitArea = 60100;  // in the creature list with the creatures
inline constexpr int kTagBookNewBadge = 60109;

// == Celebrations, level-up panel, completion, picture-book button and wipes =======================
// Concentration lines (under the level-up and congratulation panels).
inline constexpr int kTagShuChuSenBlack = 70000;
inline constexpr int kTagShuChuSenFlash = 70001;
// Level-up panel.
inline constexpr int kTagLevelUpSpeedButton = 70002;
inline constexpr int kTagLevelUpRareButton = 70003;
inline constexpr int kTagLevelUpTitle = 70004;
inline constexpr int kTagLevelUpLetterFirst = 70105;   // letters 0..7: 70105..70112
inline constexpr int kTagLevelUpSparkleFirst = 70125;  // their sparkles: 70125..70132 (in the letter)
inline constexpr int kTagStarLightUp = 70150;          // z of the star burst at the star display
inline constexpr int kTagLevelUpSpeedStar = 70202;
inline constexpr int kTagLevelUpRareStar = 70203;
inline constexpr int kTagLevelUpSpeedLabel = 70204;
inline constexpr int kTagLevelUpRareLabel = 70205;
inline constexpr int kLevelUpLetterCount = 8;
// Congratulation panel.
inline constexpr int kTagCongPanel = 70500;
inline constexpr int kTagCongTextK = 70501;
inline constexpr int kTagCongText = 70502;
inline constexpr int kTagCongClose = 70504;
// Soap bubbles: BUBLE_UP1 20..22, BUBLE_UP2 40024..40027 (tag = z).
// Fireworks: z 70600..70611, no tags.
// Picture-book button (the hit area and the new badge are above).
inline constexpr int kTagBookIcon = 60101;
inline constexpr int kTagBookName = 60102;
inline constexpr int kTagBookArrow = 60103;
inline constexpr int kTagBookIconGrey = 60105;
inline constexpr int kTagBookNameGrey = 60106;
inline constexpr int kTagBookArrowGrey = 60107;
inline constexpr int kTagBookMedal = 60110;
inline constexpr int kTagMedalSparkle = 60120;
// Iris wipes (the tags of their clipping nodes) and the black covers behind them.
inline constexpr int kTagWipeEnter = 90005;
inline constexpr int kTagWipeToBook = 90100;
inline constexpr int kTagWipeFromBook = 90101;
inline constexpr int kTagBookCover = 90102;
inline constexpr int kTagWipeHome = 1000;   // z 90002
inline constexpr int kZWipeHome = 90002;
inline constexpr int kZHomeCover = 90003;
// == Tweet bonus, review bonus and tutorial =========================================================
// The missing-tweet-app panel; the buttons and their labels are children of the announcement.
inline constexpr int kTagTweetDimmer = 70700;
inline constexpr int kTagTweetPanel = 70701;
inline constexpr int kTagTweetAnnouncement = 70702;
inline constexpr int kTagTweetStoreButton = 70703;
inline constexpr int kTagTweetCancelButton = 70704;
inline constexpr int kTagTweetStoreLabel = 70705;
inline constexpr int kTagTweetCancelLabel = 70706;
// Tutorial sprites: kTagTutorialCircle, kTagTutorialMessage1..3, kTagTutorialArrow and
// kTagTutorialSwipe (65000..65006) in rules/tutorial_tags.h, beside the table that places them.
inline constexpr int kActionTutorialCircle = 65100;  // the circle marker's one play
// The picture-book button's parts the tutorial hides and shows are kTagBookIcon, kTagBookName
// and kTagBookArrow above.

}  // namespace kelpo::play
