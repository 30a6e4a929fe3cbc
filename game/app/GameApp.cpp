// The application object's lifecycle and callback routing. Steps that do not depend on the scene
// (animation, reminder, sound, the "Offline" report) always run; scene steps only reach a top
// layer of a known type.
#include "game/app/GameApp.h"

#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/app/install_routes.h"
#include "game/app/routing.h"
#include "game/app/top_layer.h"
#include "game/book/KelpoZukan.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/bridge/LocalNotification.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/bridge/NetLauncher.h"
#include "game/play/KelpoPlay.h"
#include "game/services/reminder.h"
#include "game/services/screenshots.h"
#include "game/title/Kelpo_Top.h"

// Null until nativeInit assigns it, just before it calls applicationDidFinishLaunching, so code
// reached from the launch can already use it. The JNI callbacks test it for null and drop the call
// with a warning.
GameApp* pGameApp = nullptr;

namespace {

constexpr const char* kTag = "GameApp";
constexpr int kReminderId = 1;

// Classifies the running scene afresh at each call, so a callback is routed by the scene on top
// when it arrives, not by one remembered earlier.
kelpo::TopLayer currentTop() { return kelpo::classifyTopLayer(eng::Director::instance().getRunningScene()); }

}  // namespace

// The tables are kept in a member because the title scene that takes them is built only later, in
// applicationDidFinishLaunching.
GameApp::GameApp(kelpo::BalanceTables balance) : balance_(std::move(balance)) {}

// -- Lifecycle --------------------------------------------------------------------------------------

bool GameApp::applicationDidFinishLaunching() {
    eng::logDebug(kTag, "applicationDidFinishLaunching");
    eng::Director& director = eng::Director::instance();
    director.setAnimationInterval(1.0 / 60.0);
    AstExt::NativeCodeAst::initAst();
    // The routes go in before the first scene is built, so they are in place for it and for every
    // scene after it.
    kelpo::installSceneRoutes();
    director.runWithScene(Kelpo_Top::scene(balance_));
    // Until this line store_ is null, also while the title scene is being built;
    // SET_LOCAL_NOTIFICATION then falls back to the singleton, which is the same object.
    store_ = &eng::UserDefault::instance();
    return true;
}

// The reminder, the sound and the "Offline" report are handled whatever scene is on top; only a
// play layer has more to stop. The store's checkpoint comes last, so that it also covers whatever
// the play layer's calls flushed.
void GameApp::applicationDidEnterBackground() {
    eng::logDebug(kTag, "applicationDidEnterBackground");
    eng::Director::instance().stopAnimation();
    SET_LOCAL_NOTIFICATION();
    eng::AudioEngine::instance().end();
    NativeExt::GoogleAnalytics_IF::sendAppView_IF("Offline");
    if (KelpoPlay* play = kelpo::topLayerAs<KelpoPlay>()) {
        play->DeleteAllCharactor();
        play->STOP_TOTAL_TIMER();
        play->Android_LEVELUP_OR_CONG_SCENE_TOP_CHG();
    }
    // In the background the app may be ended at any moment: the file alone then holds the game.
    eng::UserDefault::instance().checkpoint();
}

void GameApp::applicationWillEnterForeground() {
    eng::logDebug(kTag, "applicationWillEnterForeground");
    eng::Director::instance().startAnimation();
    // The player is back, so the reminder scheduled on leaving must not fire any more.
    LocalNotification::cancel(kReminderId);
    if (KelpoPlay* play = kelpo::topLayerAs<KelpoPlay>()) {
        play->KelpoEnterForeground();
        play->START_TOTAL_TIMER();
        play->TWITTER_PRESENT_RENEW_FORM_BG();
        play->Android_Check_Already_Review();
    } else if (kelpo::topLayerAs<Kelpo_Top>()) {
        // Only the title and the book report their view here; a play layer on top sends none from
        // this function.
        NativeExt::GoogleAnalytics_IF::sendAppView_IF("TitleScene");
    } else if (kelpo::topLayerAs<KelpoZukan>()) {
        NativeExt::GoogleAnalytics_IF::sendAppView_IF("ZukanScene");
    }
    // The music of the scene on top now: the review's return check can have closed the aquarium,
    // whose music would otherwise play over the title.
    if (KelpoPlay* play = kelpo::topLayerAs<KelpoPlay>()) {
        // Music has to be started again because applicationDidEnterBackground ended the audio
        // engine. With a top layer of no known type nothing is started.
        play->BGMStart();
    } else if (Kelpo_Top* title = kelpo::topLayerAs<Kelpo_Top>()) {
        title->BGMTopStart();
    } else if (KelpoZukan* book = kelpo::topLayerAs<KelpoZukan>()) {
        book->BGMStartZukanForeGroundAndroid();
    }
}

// -- Host callbacks ---------------------------------------------------------------------------------

void GameApp::Android_Alert_BTN(int tag, int btnId) {
    eng::logDebug(kTag, "Android_Alert_BTN tag=%d btn=%d", tag, btnId);
    // The cases below use the layer pointer without a null test, so routeAlert must name a scene's
    // route only while that scene is on top. Both use the running scene of this same call.
    switch (kelpo::routeAlert(currentTop(), tag)) {
    case kelpo::AlertRoute::TitleAlert: kelpo::topLayerAs<Kelpo_Top>()->RCV_Alert_BTN_TOP(tag, btnId); break;
    case kelpo::AlertRoute::PlayAlert: kelpo::topLayerAs<KelpoPlay>()->RCV_Alert_BTN(tag, btnId); break;
    case kelpo::AlertRoute::BookAlert: kelpo::topLayerAs<KelpoZukan>()->RCV_Alert_BTN(tag, btnId); break;
    case kelpo::AlertRoute::Drop: break;
    }
}

void GameApp::Android_TwitterNotInstall(int flag) {
    eng::logDebug(kTag, "Android_TwitterNotInstall %d", flag);
    KelpoPlay* play = kelpo::topLayerAs<KelpoPlay>();
    if (!play) return;
    // Only 1 raises the alert; any other value, 0 or 2 alike, takes the after-tweet path.
    if (flag == 1) {
        play->Android_Twitter_Not_Alert();
    } else {
        play->Android_After_tweet();
    }
}

void GameApp::CloseAdfuriPop() {
    eng::logDebug(kTag, "CloseAdfuriPop");
    // At most one layer is told; with another kind of scene on top the callback has no effect.
    if (Kelpo_Top* title = kelpo::topLayerAs<Kelpo_Top>()) title->Adfpop_close();
    else if (KelpoPlay* play = kelpo::topLayerAs<KelpoPlay>()) play->Adfpop_close2();
    else if (KelpoZukan* book = kelpo::topLayerAs<KelpoZukan>()) book->Adfpop_close3();
}

void GameApp::AndroidSystemExit() {
    eng::logDebug(kTag, "AndroidSystemExit");
    // Unlike AndroidAidExit, this path sets no reminder and ends the sound whatever scene is on
    // top.
    if (KelpoPlay* play = kelpo::topLayerAs<KelpoPlay>()) {
        play->DeleteAllCharactor();
        play->STOP_TOTAL_TIMER();
    }
    eng::AudioEngine::instance().end();
}

void GameApp::AndroidAidExit() {
    eng::logDebug(kTag, "AndroidAidExit");
    // A play layer is wound down before leaving, while the title has nothing to stop and goes
    // straight on to the reminder and the exit request.
    if (KelpoPlay* play = kelpo::topLayerAs<KelpoPlay>()) {
        play->DeleteAllCharactor();
        play->STOP_TOTAL_TIMER();
    } else if (!kelpo::topLayerAs<Kelpo_Top>()) {
        return;  // picture book, transition or unknown: the exit is not taken
    }
    SET_LOCAL_NOTIFICATION();
    NativeExt::NetLauncher::AppEND_REQUEST_FROM_KIRUS();
}

// -- Return reminder ----------------------------------------------------------------------------------

void GameApp::SET_LOCAL_NOTIFICATION() {
    eng::UserDefault& store = store_ ? *store_ : eng::UserDefault::instance();
    const kelpo::ReminderInputs in = kelpo::readReminderInputs(store);
    eng::logDebug(kTag, "SET_LOCAL_NOTIFICATION minutes=%d lang=%d clear=%d silent=%d", in.minutes, in.languageType,
                  in.allClear, in.silent);
    const kelpo::ReminderCall call = kelpo::reminderOnLeave(in);
    // Cancelling comes before the enabled test, so a reminder left from an earlier leave is also
    // removed when the current settings call for none.
    LocalNotification::cancel(kReminderId);
    if (!call.enabled) return;
    LocalNotification::cancel(kReminderId);
    LocalNotification::show(call.text, call.seconds, 1, call.sound);
}

// -- Screenshots ------------------------------------------------------------------------------------

void GameApp::saveScreenShot() { kelpo::saveScreenShot(); }

// Static like saveScreenShot, so scenes need no GameApp to call it. The two write different files,
// so neither picture replaces the other.
void GameApp::saveScreenShotTopImage() { kelpo::saveScreenShotTopImage(); }
