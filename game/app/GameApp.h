// The application object: starts the game, follows the app's lifecycle and hands every host
// callback to the scene on top. It keeps no game state of its own.
#pragma once

#include "engine/core/Application.h"
#include "game/data/balance_tables.h"

namespace eng {
class UserDefault;
}

class GameApp : public eng::Application {
public:
    // `balance`: the tables the title writes at its start (the built-in ones unless tuned).
    explicit GameApp(kelpo::BalanceTables balance = kelpo::BalanceTables{});

    // -- Engine lifecycle -----------------------------------------------------------------------
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // -- Host callbacks, routed by the top layer ------------------------------------------------
    void Android_Alert_BTN(int tag, int btnId);
    void Android_TwitterNotInstall(int flag);
    void CloseAdfuriPop();
    void AndroidSystemExit();
    void AndroidAidExit();

    // Schedules the return reminder, or cancels it when it is off or the game is complete.
    void SET_LOCAL_NOTIFICATION();

    // The running scene as a JPEG of window size in the writable directory (game/services/screenshots.h,
    // which scenes use directly).
    static void saveScreenShot();         // "screenshot.jpg"
    static void saveScreenShotTopImage();  // "screenshotTop.jpg"

private:
    eng::UserDefault* store_ = nullptr;
    kelpo::BalanceTables balance_;
};

// The one GameApp of the process: set when it is created, never cleared.
extern GameApp* pGameApp;
