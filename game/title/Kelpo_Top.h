// The title scene's layer: the first scene of the game and the bottom of the scene stack.
//
// One class, one source file per concern:
//   Kelpo_Top.cpp ........ scene factory, observers, routed operations, reminder report
//   title_startup.cpp .... start-up: splash, start-up read of the save data, scheduled animations
//   title_screen.cpp ..... the screen: background, logo, menu, the four creatures, borders
//   title_menu.cpp ....... touches, the three menu actions, the touch to start, the back key
//   title_panels.cpp ..... the panel frame (shadow, base, close button), closing and dismissing
//   settings_panel.cpp ... the settings panel's switches and the language change
//   help_credits.cpp ..... the help and credits panels, the maker's page and the credit links
//   title_iris.cpp ....... the iris wipes, the push of the aquarium and the return from it
//   title_sound.cpp ...... music and effects behind their switches
// State: title_state.h; tags: title_tags.h; pure rules (no nodes): menu_hit_areas, settings_layout,
// credits_layout, splash_choice, startup_writes, title_creatures, analytics_labels; the device's
// language: game/ui/device_language.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "game/data/Kelpo_Data.h"
#include "game/data/balance_tables.h"
#include "game/data/languages.h"
#include "game/title/title_state.h"

namespace eng {
class ControlButton;
class Node;
class UserDefault;
}  // namespace eng
namespace kelpo {
template <class T>
struct Key;
}

class Kelpo_Top : public eng::Layer {
public:
    // A new scene holding exactly one Kelpo_Top; reports the "TitleScene" screen view. The title
    // writes `balance` into the store at its start (the built-in tables unless a caller tunes them)
    // and offers `languages` in its settings (the game's own unless a caller adds one).
    static eng::Scene* scene(const kelpo::BalanceTables& balance = kelpo::BalanceTables{},
                             std::span<const kelpo::Language> languages = kelpo::languages());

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
    int getOpenPanel() const { return menu_.openPanel; }
    int getPanelShown() const { return menu_.panelShown; }
    int getPlayStartFlag() const { return start_.PLAY_START_FLG; }
    int getLanguageType() const { return settings_.SETTING_LANG_TYPE; }
    int getEffectLock() const { return menu_.effectLock; }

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
    void tintMenuPictures(eng::Vec2 finger, bool onlyTheHitOne);
    void whitenMenuPictures();
    int menuButtonUnder(eng::Vec2 point) const;
    void openPanelFromMenu(kelpo::MenuButton button, int openSoFar);
    bool beginMenuAction(const kelpo::MenuPanel& row, int openSoFar);
    void emphasiseMenuPicture(int button);
    // -- Panel frame (title_panels.cpp) ----------------------------------------------------------
    // What each panel does, by MenuButton (the rows of kelpo::kMenuPanels).
    struct PanelMethods {
        void (Kelpo_Top::*menuAction)(int openSoFar);
        void (Kelpo_Top::*closeAction)();
        void (Kelpo_Top::*makeContents)();
        void (Kelpo_Top::*removeContents)();
    };
    static const PanelMethods& panelMethods(kelpo::MenuButton button);
    void MakePanelFrame(bool popIn);
    void MakeCloseButton(int panel);
    void removeCloseButtons();
    void removePanelContents(int panel);
    void closePanel(int panel);
    void dismissOpenPanel();
    // -- Panels' contents (settings_panel.cpp, help_credits.cpp) --------------------------------
    void Make_CONTENTS_SETT();
    void Make_CONTENTS_HELP();
    void Make_CONTENTS_VTRL();
    void removeSettingsContents();
    void removeHelpContents();
    void removeCreditsContents();
    void refreshReminderMarks();
    void addSwitch(int buttonTag, eng::Vec2 at, bool language, bool selected, const std::string& labelPicture,
                   std::function<void(eng::ControlButton*)> action);
    void showMarks(int firstTag, const int* marks, int count);
    bool setOnOffSwitch(int& flag, int value, const kelpo::Key<int>& key, int pressedTag, int otherTag);
    void EFFECT_BG_BORDER();
    void swapLanguagePictures();
    const kelpo::Language& language() const;  // the row of the setting, by the damaged-type rule
    // -- Iris and return (title_iris.cpp) --------------------------------------------------------
    void GO_ANA_SMALL_ANIMATION();
    void GO_ANA_BIG_ANIMATION();
    void pushAquarium();
    // -- Sound (title_sound.cpp) ---------------------------------------------------------------
    void playEffect(const char* name);
    void stopTitleMusic();

    eng::UserDefault* store_ = nullptr;
    kelpo::BalanceTables balance_;  // the tables CALC_ and SET_SYSTEM_PARAMETER write
    std::span<const kelpo::Language> languages_ = kelpo::languages();  // the settings' radio buttons
    kelpo::TitleScreen screen_;
    kelpo::TitleMenu menu_;
    kelpo::TitleSettings settings_;
    kelpo::TitleStart start_;
    kelpo::TitleCreatures creatures_;
    Kelpo_Data catalogue_;
};
