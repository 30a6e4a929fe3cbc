// Node tags of the title scene, by concern; a tag is also the node's z order unless noted.
#pragma once

namespace kelpo {

// -- Screen -----------------------------------------------------------------------------------------
inline constexpr int kTagBackground = 0;
inline constexpr int kTagClearBackground = 101;
inline constexpr int kTagSmallBackground = 102;
inline constexpr int kTagLogoBack = 260;
inline constexpr int kTagLogoFront = 261;
inline constexpr int kTagTouchToStart = 300;
inline constexpr int kTagCopyright = 301;
inline constexpr int kTagBorderFirst = 25000;   // the language flash's borders
inline constexpr int kTagBorderMoving = 25001;
inline constexpr int kTagSplash = 40000;

// -- Creatures ------------------------------------------------------------------------------------
inline constexpr int kTagCreatureFirst = 250;  // four holders
inline constexpr int kTagCreaturePicture = 1;  // inside a holder

// -- Menu (by MenuButton: Help, Settings, Credits) -------------------------------------------------
inline constexpr int kTagHitAreaFirst = 150;
inline constexpr int kTagMenuPictureFirst = 900;

// -- Panel frame ----------------------------------------------------------------------------------
inline constexpr int kTagPanelShadow = 400;
inline constexpr int kTagPanelBase = 401;
inline constexpr int kTagCloseHelp = 882;
inline constexpr int kTagCloseSettings = 883;
inline constexpr int kTagCloseCredits = 884;

// -- Help and credits panels --------------------------------------------------------------------------
inline constexpr int kTagHelpPicture = 407;
inline constexpr int kTagCreditsPicture = 408;
inline constexpr int kTagMakerButton = 413;
inline constexpr int kTagCreditHitFirst = 420;
inline constexpr int kTagCreditTextFirst = 430;

// -- Settings panel ---------------------------------------------------------------------------------
inline constexpr int kTagSettingsPicture = 409;
inline constexpr int kTagMusicOn = 440;
inline constexpr int kTagMusicOff = 441;
inline constexpr int kTagSoundOn = 442;
inline constexpr int kTagSoundOff = 443;
inline constexpr int kTagTimeFirst = 450;
inline constexpr int kTagLanguageFirst = 470;
inline constexpr int kMarkOffset = 100;   // selection mark = button tag + 100
inline constexpr int kLabelOffset = 200;  // label = button tag + 200
inline constexpr int kTagTimeUnitFirst = 750;
inline constexpr int kTagCheckButton = 720;
inline constexpr int kTagCheckOn = 721;
inline constexpr int kTagCheckOff = 722;

// -- Iris -----------------------------------------------------------------------------------------
inline constexpr int kTagIrisClosing = 30000;
inline constexpr int kTagIrisOpening = 30001;
inline constexpr int kTagBlackCover = 30004;

// Panel numbers.
inline constexpr int kPanelNone = 0;
inline constexpr int kPanelSettings = 1;
inline constexpr int kPanelHelp = 2;
inline constexpr int kPanelCredits = 3;

}  // namespace kelpo
