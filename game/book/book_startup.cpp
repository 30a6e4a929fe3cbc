// KelpoZukan entry: setPlaymode's steps in their order, the reads with their defaults, the
// catalogue and the build of the screen.
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/book/KelpoZukan.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/data/balance_tables.h"
#include "game/data/save_keys.h"
#include "game/ui/device_language.h"

namespace {
constexpr const char* kLog = "book";
}

// Runs once the layer exists, and the order matters: store_ must be set before the two READ
// methods dereference it, and the layout, settings and catalogue must be ready before makeInitGui
// builds from them.
void KelpoZukan::setPlaymode(int mode) {
    eng::logDebug(kLog, "setPlaymode %d", mode);
    store_ = &eng::UserDefault::instance();
    const eng::Size win = eng::Director::instance().getWinSize();
    layout_ = kelpo::bookLayout(win.width, win.height);

    NativeExt::GoogleAnalytics_IF::sendAppView_IF("ZukanScene");
    outside_.backKeyLock = 0;
    settings_.LANG_MACHINE_TYPE = kelpo::deviceLanguageType();
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    audio.setEffectsVolume(0.5f);
    for (const char* effect : {"button16.mp3", "enter15.mp3", "decision9.mp3"}) audio.preloadEffect(effect);

    // Fills SETTING_LANG_TYPE, which the catalogue texts and the held pictures below are chosen
    // by; moved after them, they would use the default 2.
    MAKE_READ_USERDEFAULT_DATA();
    READ_CHARA_SYS_USERDEFAULT_DATA();

    // A repeated call replaces the catalogue instead of leaking the earlier one; on the first call
    // the pointer is null and delete does nothing.
    delete catalogue_;
    catalogue_ = new Kelpo_Data();
    catalogue_->Init_Name_Array();
    catalogue_->Init_Name_Array_EXP(settings_.SETTING_LANG_TYPE);
    catalogue_->Init_Name_Array_EXP_BIG(settings_.SETTING_LANG_TYPE);
    catalogue_->Init_Youtube_Array(settings_.SETTING_LANG_TYPE);

    holdOpenedPictures();

    GO_ANA_BIG_ANIMATION_START();

    // Puts every creature's flag back to 0 at each entry, with one flush after the loop rather
    // than one per key.
    for (int i = 0; i < kelpo::kCreatureCount; ++i) kelpo::writeKey(*store_, kelpo::kOmoteUraFlg, i, 0);
    store_->flush();

    makeInitGui();

    setTouchEnabled(true);
    setTouchMode(eng::TouchMode::OneByOne);
    setKeypadEnabled(true);

    if (settings_.allClear == 1 && settings_.reviewMode == 0) GO_REVIEW_COMP();
}

void KelpoZukan::MAKE_READ_USERDEFAULT_DATA() {
    eng::UserDefault& s = *store_;
    settings_.SOUND_ON_FLG = kelpo::readKey(s, kelpo::kSoundOnFlg);
    settings_.BGM_ON_FLG = kelpo::readKey(s, kelpo::kBgmOnFlg);
    settings_.SETTING_LANG_TYPE = kelpo::readKey(s, kelpo::kSettingLangType);
    // Only a stored 1 opens the detail view; any other value falls back to the page view.
    paging_.paging.view = kelpo::readKey(s, kelpo::kPageOrPnlFlg) == 1 ? kelpo::BookView::Detail : kelpo::BookView::Page;
    // A damaged store must not point the detail view past the catalogue.
    const int chara = kelpo::readKey(s, kelpo::kLastDspChara);
    // With 31 creatures, a stored 30 is kept, while 31 or -1 becomes 0.
    paging_.paging.creature = chara >= 0 && chara < kelpo::kCreatureCount ? chara : 0;
    outside_.houseAdIndex = kelpo::readKey(s, kelpo::kTglAdNo);
    outside_.TUTORIAL_MODE_FLG = kelpo::readKey(s, kelpo::kTutorialModeFlg);
    outside_.TUTORIAL_COMP_FLG = kelpo::readKey(s, kelpo::kTutorialCompFlg);
    settings_.reviewMode = kelpo::readKey(s, kelpo::kAplJudgeMode);
    paging_.paging.page = 0;  // last_dsp_page is written for the record, never read
}

void KelpoZukan::READ_CHARA_SYS_USERDEFAULT_DATA() {
    eng::UserDefault& s = *store_;
    const kelpo::BalanceTables balance = kelpo::readBalanceTables(s);
    creatures_.points = balance.SYS_GET_CHARA_POINT;
    creatures_.stars = balance.SYS_GET_CHARA_RARE_STAR;
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        const size_t k = size_t(i);
        creatures_.collected[k] = kelpo::readKey(s, kelpo::kSysGetCharaGetFlg, i);
        // Uses the collected flag read on the line before, so these two reads must keep their
        // order.
        creatures_.newState[k] = kelpo::newFlagAsRead(creatures_.collected[k], kelpo::readKey(s, kelpo::kSysGetCharaDspNewFlg, i));
    }
    settings_.completionPercent = kelpo::readKey(s, kelpo::kSysGetCharaCompRario);
    settings_.allClear = kelpo::readKey(s, kelpo::kSysGameAllClearFlg);
}

int KelpoZukan::GET_ASPECT_4_3() const { return layout_.aspect; }

void KelpoZukan::makeInitGui() {
    MakeBackground();
    MakeAdBG();
    MakeBIGBackPlayBTN();
    MakeDictUI();
    // Depends on TUTORIAL_MODE_FLG having been read from the store, since its in-memory default is
    // 1 and would start the step.
    if (outside_.TUTORIAL_MODE_FLG == 1) TUTORIAL_STEP_5();
}

bool KelpoZukan::isCollected(int i) const {
    // The range test comes first and short-circuits, so an index such as -1 gives false without
    // touching the array; a stored flag other than 1 also counts as not collected.
    return i >= 0 && i < kelpo::kCreatureCount && creatures_.collected[size_t(i)] == 1;
}
