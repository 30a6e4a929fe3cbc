// The picture book scene's layer.
#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

class KelpoZukan : public eng::Layer {
public:
    // A new scene holding exactly one KelpoZukan.
    static eng::Scene* scene();

    const char* typeName() const override { return "KelpoZukan"; }

    void setPlaymode(int mode);

    // -- Operations the application object routes here -----------------------------------------
    void RCV_Alert_BTN(int tag, int btnId);
    void Adfpop_close3();
    void BGMStartZukanForeGroundAndroid();
};
