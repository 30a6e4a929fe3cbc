#include "game/title/Kelpo_Top.h"

#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/data/balance_tables.h"

namespace {
constexpr const char* kTag = "Kelpo_Top";
}

eng::Scene* Kelpo_Top::scene() {
    auto* scene = new eng::Scene();
    scene->addChild(new Kelpo_Top());
    NativeExt::GoogleAnalytics_IF::sendAppView_IF("TitleScene");
    return scene;
}

void Kelpo_Top::RCV_Alert_BTN_TOP(int tag, int btnId) { eng::logDebug(kTag, "RCV_Alert_BTN_TOP tag=%d btn=%d", tag, btnId); }
void Kelpo_Top::Adfpop_close() { eng::logDebug(kTag, "Adfpop_close"); }
void Kelpo_Top::BGMTopStart() { eng::logDebug(kTag, "BGMTopStart"); }
int Kelpo_Top::get_Language_type_Android() {
    eng::logDebug(kTag, "get_Language_type_Android");
    return 2;
}

void Kelpo_Top::CALC_SYSTEM_PARAMETER() {
    eng::logDebug(kTag, "CALC_SYSTEM_PARAMETER");
    kelpo::writeAppearanceWeights(eng::UserDefault::instance());
}

void Kelpo_Top::SET_SYSTEM_PARAMETER() {
    eng::logDebug(kTag, "SET_SYSTEM_PARAMETER");
    kelpo::writeSystemParameters(eng::UserDefault::instance());
}
