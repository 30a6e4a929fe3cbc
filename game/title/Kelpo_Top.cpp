#include "game/title/Kelpo_Top.h"

#include "engine/core/NotificationCenter.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/data/balance_tables.h"
#include "game/services/reminder.h"
#include "game/services/scene_routes.h"
#include "game/title/device_language.h"

namespace {
constexpr const char* kTag = "Kelpo_Top";
}

eng::Scene* Kelpo_Top::scene(const kelpo::BalanceTables& balance) {
    auto* scene = new eng::Scene();
    auto* layer = new Kelpo_Top();
    layer->balance_ = balance;
    layer->init();  // a layer that could not start still shows what it built
    scene->addChild(layer);
    NativeExt::GoogleAnalytics_IF::sendAppView_IF("TitleScene");
    return scene;
}

Kelpo_Top::Kelpo_Top() {
    eng::NotificationCenter::instance().addObserver(this, kelpo::kAquariumEndNotice, [this] { game_end(); });
}

Kelpo_Top::~Kelpo_Top() { eng::NotificationCenter::instance().removeAllObservers(this); }

// The only alert of the title (tag 11) is the notification advice, which needs no answer.
void Kelpo_Top::RCV_Alert_BTN_TOP(int tag, int btnId) { eng::logDebug(kTag, "RCV_Alert_BTN_TOP tag=%d btn=%d", tag, btnId); }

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
    kelpo::writeAppearanceWeights(store_ ? *store_ : eng::UserDefault::instance(), balance_.weights);
}

void Kelpo_Top::SET_SYSTEM_PARAMETER() {
    eng::logDebug(kTag, "SET_SYSTEM_PARAMETER");
    kelpo::writeSystemParameters(store_ ? *store_ : eng::UserDefault::instance(), balance_);
}
