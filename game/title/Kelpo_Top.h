// The title scene's layer: the first scene of the game and the bottom of the scene stack.
#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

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
};
