/*
 * Builds the title scene and ties its layer to the notification centre and the save store. The
 * factory puts the caller's tables and languages in place before init(), so start-up works with
 * those and not with the defaults. The operations that use the store take store_ once it is set
 * and the shared UserDefault until then.
 */
#include "game/title/Kelpo_Top.h"

#include "engine/core/NotificationCenter.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/data/balance_tables.h"
#include "game/ui/device_language.h"
#include "game/services/reminder.h"
#include "game/services/scene_routes.h"

namespace {
constexpr const char* kTag = "Kelpo_Top";
}

eng::Scene* Kelpo_Top::scene(const kelpo::BalanceTables& balance,
                             std::span<const kelpo::Language> languages) {
    auto* scene = new eng::Scene();
    auto* layer = new Kelpo_Top();
    layer->balance_ = balance;
    // A span does not own its rows, so the caller's array must outlive the layer, which still
    // reads it when the language changes.
    layer->languages_ = languages;
    // The constructor sized the marks for the default languages. They must match the new list,
    // because the settings panel reads both with the same index.
    layer->settings_.languageMarks.assign(languages.size(), 0);
    layer->init();  // a layer that could not start still shows what it built
    scene->addChild(layer);
    NativeExt::GoogleAnalytics_IF::sendAppView_IF("TitleScene");
    return scene;
}

Kelpo_Top::Kelpo_Top() {
    settings_.languageMarks.assign(languages_.size(), 0);
    eng::NotificationCenter::instance().addObserver(this, kelpo::kAquariumEndNotice, [this] { game_end(); });
}

// The observer's lambda captures this; left registered, it would call game_end() on a destroyed
// layer.
Kelpo_Top::~Kelpo_Top() { eng::NotificationCenter::instance().removeAllObservers(this); }

// The only alert of the title (tag 11) is the notification advice, which needs no answer.
void Kelpo_Top::RCV_Alert_BTN_TOP(int tag, int btnId) { eng::logDebug(kTag, "RCV_Alert_BTN_TOP tag=%d btn=%d", tag, btnId); }

const kelpo::Language& Kelpo_Top::language() const {
    return kelpo::languageFor(languages_, settings_.SETTING_LANG_TYPE);
}

int Kelpo_Top::get_Language_type_Android() {
    eng::logDebug(kTag, "get_Language_type_Android");
    return kelpo::deviceLanguageType();
}

void Kelpo_Top::SEND_NOTIFICATION_SETTING_ANDROID() {
    eng::logDebug(kTag, "SEND_NOTIFICATION_SETTING_ANDROID");
    kelpo::reportReminderSettings(store_ ? *store_ : eng::UserDefault::instance());
}

void Kelpo_Top::FINISH_SETTING_ANDROID() { SEND_NOTIFICATION_SETTING_ANDROID(); }

void Kelpo_Top::CALC_SYSTEM_PARAMETER() {
    eng::logDebug(kTag, "CALC_SYSTEM_PARAMETER");
    kelpo::writeAppearanceWeights(store_ ? *store_ : eng::UserDefault::instance(),
                                  kelpo::appearanceWeightsOf(balance_.SYS_GET_CHARA_SHUTUGEN_KAKURITSU));
}

void Kelpo_Top::SET_SYSTEM_PARAMETER() {
    eng::logDebug(kTag, "SET_SYSTEM_PARAMETER");
    kelpo::writeSystemParameters(store_ ? *store_ : eng::UserDefault::instance(), balance_);
}
