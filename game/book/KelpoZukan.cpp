// Placeholder bodies of the picture book's routed operations; the picture book's own files
// replace them.
#include "game/book/KelpoZukan.h"

#include "engine/platform/Log.h"

namespace {
constexpr const char* kTag = "KelpoZukan";
}

eng::Scene* KelpoZukan::scene() {
    auto* scene = new eng::Scene();
    scene->addChild(new KelpoZukan());
    return scene;
}

void KelpoZukan::setPlaymode(int mode) { eng::logDebug(kTag, "setPlaymode %d", mode); }
void KelpoZukan::RCV_Alert_BTN(int tag, int btnId) { eng::logDebug(kTag, "RCV_Alert_BTN tag=%d btn=%d", tag, btnId); }
void KelpoZukan::Adfpop_close3() { eng::logDebug(kTag, "Adfpop_close3"); }
void KelpoZukan::BGMStartZukanForeGroundAndroid() { eng::logDebug(kTag, "BGMStartZukanForeGroundAndroid"); }
