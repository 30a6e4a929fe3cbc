// The aquarium scene's layer.
#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

class KelpoPlay : public eng::Layer {
public:
    // A new scene holding exactly one KelpoPlay.
    static eng::Scene* scene();

    const char* typeName() const override { return "KelpoPlay"; }

    void setPlaymode(int mode);

    // -- Operations the application object routes here -----------------------------------------
    void RCV_Alert_BTN(int tag, int btnId);
    void Android_Twitter_Not_Alert();
    void Android_After_tweet();
    void Adfpop_close2();
    void DeleteAllCharactor();
    void STOP_TOTAL_TIMER();
    void START_TOTAL_TIMER();
    void KelpoEnterForeground();
    void TWITTER_PRESENT_RENEW_FORM_BG();
    void Android_Check_Already_Review();
    void Android_LEVELUP_OR_CONG_SCENE_TOP_CHG();
    void BGMStart();
};
