// Node tags of the picture book, by concern; a tag is also the node's z order unless noted.
#pragma once

namespace kelpo {

// -- Screen: background, header, footer, house ad ----------------------------------------------------
inline constexpr int kZkTagBackground = 1;
inline constexpr int kZkTagFooter = 10;
inline constexpr int kZkTagHeader = 11;
inline constexpr int kZkTagHouseAd = 12;
inline constexpr int kZkTagHouseAdButton = 13;
inline constexpr int kZkTagHeaderText = 14;

// -- Strips (z; their touch priorities are 100 and 101) ------------------------------------------------
inline constexpr int kZkTagPageStrip = 100;
inline constexpr int kZkTagPanelStrip = 101;
inline constexpr int kZkTagPanelFirst = 0;  // panel i of a strip has tag i

// -- Title row --------------------------------------------------------------------------------------
inline constexpr int kZkTagTitleBar = 200;
inline constexpr int kZkTagTitleName = 201;
inline constexpr int kZkTagTitleZukan = 202;
inline constexpr int kZkTagTitleText = 203;
inline constexpr int kZkTagBookIcon = 204;
inline constexpr int kZkTagMedal = 205;
inline constexpr int kZkTagCompletion = 206;
inline constexpr int kZkTagCompletionLabel = 207;
inline constexpr int kZkTagMedalStars = 1;  // the medal's particle child

// -- Control bar ------------------------------------------------------------------------------------
inline constexpr int kZkTagControlCenter = 300;
inline constexpr int kZkTagLeftArrow = 301;
inline constexpr int kZkTagLeftArrowGrey = 302;
inline constexpr int kZkTagRightArrow = 303;
inline constexpr int kZkTagRightArrowGrey = 304;
inline constexpr int kZkTagLeftLabel = 305;
inline constexpr int kZkTagRightLabel = 306;
inline constexpr int kZkTagCenterPageLabel = 307;
inline constexpr int kZkTagCenterDetailLabel = 308;
inline constexpr int kZkTagTouchHint = 309;
inline constexpr int kZkTagPositionLabel = 310;

// -- Back and video buttons -------------------------------------------------------------------------
inline constexpr int kZkTagBack = 400;
inline constexpr int kZkTagBackGrey = 401;
inline constexpr int kZkTagVideo = 410;
inline constexpr int kZkTagVideoGrey = 411;

// -- Hit areas (invisible EnemySprites), in creation order -------------------------------------------
inline constexpr int kZkHitBack = 60100;
inline constexpr int TAG_YOUTUBE_BIG_BTN = 60200;
inline constexpr int kZkHitCellFirst = 70000;  // cells 0..5
inline constexpr int kZkHitLeftArrow = 60033;
inline constexpr int kZkHitRightArrow = 60034;
inline constexpr int kZkHitBigClose = 70100;
inline constexpr int kZkHitBigCreature = 70101;

// -- Small panel children ---------------------------------------------------------------------------
inline constexpr int kSmallNumber = 1;
inline constexpr int kSmallPicture = 2;
inline constexpr int kSmallNewMark = 3;

// -- Big panel children -----------------------------------------------------------------------------
inline constexpr int kBigNumber = 1;
inline constexpr int kBigPicture = 2;  // Charactor_BIG_SP
inline constexpr int kBigPointsIcon = 3;
inline constexpr int kBigPoints = 4;
inline constexpr int kBigRareIcon = 5;
inline constexpr int kBigStars = 6;
inline constexpr int kBigNewMark = 7;
inline constexpr int kBigDescription = 8;
inline constexpr int kBigClose = 9;
inline constexpr int kBigNoStars = 10;
inline constexpr int kBigCookingHint = 20;  // EXP_TAPREV_Label

// -- Tutorial step 5 --------------------------------------------------------------------------------
inline constexpr int kZkTagTutorialCircle = 80000;
inline constexpr int kZkTagTutorialAnnouncement = 80001;

// -- Iris wipes -------------------------------------------------------------------------------------
inline constexpr int kZkTagIrisOpening = 90000;
inline constexpr int kZkTagIrisClosing = 90001;
inline constexpr int kZkTagBlackCover = 90002;

// -- Cooked-dish view -------------------------------------------------------------------------------
inline constexpr int kZkTagDishOverlay = 95000;
inline constexpr int kZkTagDishPicture = 95001;
inline constexpr int kZkTagDishCaption = 95002;
inline constexpr int kDishStars = 2;          // the burst on the dish picture
inline constexpr int kDishCopyFirst = 10;     // the last creature's three swimming copies
inline constexpr int kDishBreathing = 13;     // and its breathing overlay

}  // namespace kelpo
