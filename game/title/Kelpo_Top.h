// The title scene's layer: the first scene of the game and the bottom of the scene stack.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "game/data/Kelpo_Data.h"
#include "game/title/menu_hit_areas.h"

namespace eng {
class Action;
class ControlButton;
class Node;
class UserDefault;
}  // namespace eng

class Kelpo_Top : public eng::Layer {
public:
    // A new scene holding exactly one Kelpo_Top; reports the "TitleScene" screen view.
    static eng::Scene* scene();

    const char* typeName() const override { return "Kelpo_Top"; }

    // -- Operations the application object routes here -----------------------------------------
    void RCV_Alert_BTN_TOP(int tag, int btnId);
    void Adfpop_close();
    void BGMTopStart();

    // -- Start-up -------------------------------------------------------------------------------
    int get_Language_type_Android();
    void CALC_SYSTEM_PARAMETER();  // appearance weights into the store
    void SET_SYSTEM_PARAMETER();   // every other balance table into the store

    // -- Everything below belongs to the title's own behaviour ----------------------------------
    Kelpo_Top();
    ~Kelpo_Top() override;

    // The start-up sequence; false only when the layer cannot start.
    bool init();

    // Touches: menu feedback and the touch to start. The layer claims every touch.
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;
    void onTouchCancelled(eng::Touch& touch) override;
    void onKeyBack() override;

    // Return from the aquarium ("Game_End").
    void game_end();

    // Reminder settings to the host.
    void SEND_NOTIFICATION_SETTING_ANDROID();
    void FINISH_SETTING_ANDROID();

    // Menu actions; `openSoFar` is the panel open before (0 none, 1 Settings, 2 Help, 3 Credits).
    void HELP_EVENT(int openSoFar);
    void SETT_EVENT(int openSoFar);
    void VTRL_EVENT(int openSoFar);
    void GO_HELP_CLOSE();
    void GO_SETT_CLOSE();
    void GO_VTRL_CLOSE();
    void PushPlay();

    // Settings switches.
    void setBGM_ON();
    void setBGM_OFF();
    void setSOUND_ON();
    void setSOUND_OFF();
    void changeCHECK_BOX();
    void ChangeLocalPushInfo(eng::ControlButton* sender);
    void ChangeLanguageSetting(eng::ControlButton* sender);
    void ChangeLanguageSetting_LATER(int button);

    // Credits.
    void GO_LOGOMARK_VTRL();
    void PUSH_THANKS_LINK(eng::ControlButton* sender);

    // Read-only views for tests and dumps.
    int getOpenPanel() const { return openPanel_; }
    int getPlayStartFlag() const { return PLAY_START_FLG; }
    int getLanguageType() const { return SETTING_LANG_TYPE; }
    int getEffectLock() const { return effectLock_; }

private:
    // -- Start-up (title_startup.cpp) ----------------------------------------------------------
    void ShowSplash();
    void MAKE_READ_USERDEFAULT_DATA();
    void Set_SETTING_LANG_TYPE_TBL();
    void StartTouchBlink();
    void StartLogoAnimation();
    // -- Screen (title_screen.cpp) ---------------------------------------------------------------
    void MakeScreen();
    void MakeLogo();
    void MakeVantorelCopyRight();
    void Make3EnemyBtn();
    void Make4Charactor();
    void MakeBorders();
    void Change4Charactor();
    int GeT_RANDOM_CHARACTOR_NO();
    // -- Menu (title_menu.cpp) -----------------------------------------------------------------
    void THREE_EVENT_INIT();
    void tintMenuPictures(eng::Vec2 finger, bool fingerDown);
    void whitenMenuPictures();
    int menuButtonUnder(eng::Vec2 point) const;
    bool beginMenuAction(int panel, int openSoFar);
    void emphasiseMenuPicture(int button);
    void removePanelContents(int panel);
    // -- Panel frame (title_panels.cpp) ----------------------------------------------------------
    void MakePanelFrame(bool popIn);
    void MakeCloseButton(int panel);
    void removeCloseButtons();
    void closePanel(int panel);
    // -- Panels' contents (settings_panel.cpp, help_credits.cpp) --------------------------------
    void Make_CONTENTS_SETT();
    void Make_CONTENTS_HELP();
    void Make_CONTENTS_VTRL();
    void refreshReminderMarks();
    void addSwitch(int buttonTag, eng::Vec2 at, bool language, bool selected, const std::string& labelPicture,
                   std::function<void(eng::ControlButton*)> action);
    void showMarks(int firstTag, const int* marks, int count);
    void removeSettingsContents();
    void EFFECT_BG_BORDER();
    void swapLanguagePictures();
    // -- Iris and return (title_iris.cpp) --------------------------------------------------------
    void GO_ANA_SMALL_ANIMATION();
    void GO_ANA_BIG_ANIMATION();
    void pushAquarium();
    // -- Sound (title_sound.cpp) ---------------------------------------------------------------
    void playEffect(const char* name);
    void stopTitleMusic();

    void removeChildIfPresent(int tag);
    void setTextureOf(int tag, const std::string& picture);
    void setOpacityOf(int tag, uint8_t opacity);
    // Runs the action on the child with that tag, or on the layer itself when it is missing, so
    // a missing picture never leaves a delayed step (and its lock) hanging.
    void runOnChildOrSelf(int tag, eng::Action* action);

    eng::UserDefault* store_ = nullptr;
    int SHINSA_FLG = 0;
    int soundFlag_ = 1;
    int musicFlag_ = 1;
    int CHECK_BOX_ON_FLG = 0;
    int SETTING_LANG_TYPE = 2;
    std::array<int, 4> languageMarks_{};
    int reminderMinutes_ = 30;
    std::array<int, 10> timeMarks_{};
    int notificationFlag_ = 1;
    float screenW_ = 0;
    float screenH_ = 0;
    int PLAY_START_FLG = 0;
    kelpo::MenuBand menuBand_{};
    float menuScale_ = 1;
    int openPanel_ = 0;
    int panelShown_ = 0;
    int creditLineCount_ = 7;
    int timeButtonCount_ = 10;
    int languageButtonCount_ = 4;
    float logoWidth_ = 0;
    float logoY_ = 0;
    float logoScale_ = 1;
    float logoRatio_ = 1;  // logo width / 370
    int effectLock_ = 0;
    std::vector<int> candidates_;
    std::array<int, 31> viewedFlags_{};
    int adSkipFlag_ = 0;
    Kelpo_Data catalogue_;
    int screenshotTaken_ = 0;
};
