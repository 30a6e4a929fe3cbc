// The picture book scene's layer: pushed over the aquarium, popped when the player leaves.
//
// One class, one source file per concern:
//   KelpoZukan.cpp ....... scene factory, construction, the push used by tests and the driver
//   book_startup.cpp ..... setPlaymode: the reads, the catalogue, the build order
//   book_screen.cpp ...... background, header, footer, title row, control bar, back button,
//                          endless decorations, hit areas
//   small_panels.cpp ..... the page strip and the small panels' contents
//   big_panels.cpp ....... the panel strip, big panel contents, visibility sets, the zoom
//   paging.cpp ........... arrows, page and creature jumps, scroll lock
//   book_touch.cpp ....... the touch dispatch, opening and closing a creature, the back key
//   dish_view.cpp ........ the cooked-dish view and the star particle effects
//   video_search.cpp ..... the video button and the video-app notice
//   ads_reviews.cpp ...... banners, house ads, returns to the foreground, review requests
//   book_tutorial.cpp .... tutorial step 5
//   book_exit.cpp ........ the iris wipes and leaving
//   book_pictures.cpp .... the pictures of panels and dishes, held from setup
// State: zukan_state.h; tags: zukan_tags.h; pure rules (no nodes) in rules/: book_layout,
// paging, book_returns, outside_links.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Texture.h"
#include "game/book/rules/book_returns.h"
#include "game/book/zukan_state.h"
#include "game/data/Kelpo_Data.h"

namespace eng {
class Node;
class Sprite;
class UserDefault;
}  // namespace eng

class KelpoZukan : public eng::Layer {
public:
    // A new scene holding exactly one KelpoZukan.
    static eng::Scene* scene();
    // Creates the scene, pushes it over the running one with the 0.3 s fade and calls
    // setPlaymode(1): the route the aquarium's book button takes. Returns the layer.
    static KelpoZukan* pushOverRunningScene();

    const char* typeName() const override { return "KelpoZukan"; }

    KelpoZukan();
    ~KelpoZukan() override;

    void setPlaymode(int mode);

    // -- Operations the application object routes here -----------------------------------------
    void RCV_Alert_BTN(int tag, int btnId);
    void Adfpop_close3();
    void BGMStartZukanForeGroundAndroid();

    // -- Touches and the back key (book_touch.cpp) ------------------------------------------------
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;
    void onTouchCancelled(eng::Touch& touch) override;
    void onKeyBack() override;

    // -- Paging (paging.cpp) ------------------------------------------------------------------------
    void PushUpFFBTN();
    void PushUpRRBTN();
    void FF_PAGE_JUMP();
    void RR_PAGE_JUMP();
    void FF_PANEL_CHARA_JUMP();
    void RR_PANEL_CHARA_JUMP();
    void SetPageNoAnimation(int page);
    void SetCharaPanelNoAnimation(int n, float seconds);
    void callfuncN_AFTER_SCROLL_LOCK_OFF();

    // -- Opening and closing a creature (book_touch.cpp) ------------------------------------------
    void PushCharacotrPanel(int cell);
    void PushBIGClosebtn();
    void ChangeCharacotrBigMode(int index);
    void ChangeCharacotrSmlMode(int page, bool animated);

    // -- Big panels (big_panels.cpp) ----------------------------------------------------------------
    void MakeContents_on_board_BIG(eng::Sprite* panel, int i);
    void DeleteContents_on_board_BIG(eng::Sprite* panel, int i);
    void ChgFUToumei_CharactorPanel_ANIMATION(int i);
    void ChgToumei_CharactorPanel_ANIMATION();
    void AftterUnlockAndZahyouModosi();
    void ChgToumei_CharactorPanel();
    void ChgFUToumei_CharactorPanel();
    void ChgToumei_SmlPanel();
    void ChgFUToumei_SmlPanel();
    void Change_SML_Board_NewMark(int i);
    void Change_BIG_Board_NewMark(int i);

    // -- Cooked-dish view (dish_view.cpp) -------------------------------------------------------
    void BIG_SCL_Tap_Charactor(int i);
    void BIG_DSP_ANIMATION();
    void BIG_DSP_ANIMATION_LAST();
    void SML_DSP_ANIMATION();
    void BIG_DSP_CLOSE();
    void Effect_STAR04(float a, float b, int tag, eng::Node* sprite);
    void Effect_STAR_MEDAL(float a, float b, int tag, eng::Node* sprite);

    // -- Outside (video_search.cpp, ads_reviews.cpp) ------------------------------------------
    void PushUpYoutubeBTN_ANDROID();
    void DispYoutubeIntent_ANDROID();
    void JudgeAndroidYoutubeBack();
    void GO_REVIEW();
    void GO_REVIEW_COMP();
    void GO_APP_URL_JUMP();
    void PushVtrlAd();

    // -- Tutorial (book_tutorial.cpp) and leaving (book_exit.cpp) -----------------------------
    void TUTORIAL_STEP_5();
    void TUTORIAL_STEP_5_END();
    void PushUpBackPlayBTN();
    void Pop_SCENE_ZUKAN();

    // Read-only views for tests and dumps.
    const kelpo::BookLayout& layout() const { return layout_; }
    const kelpo::PagingState& pagingState() const { return paging_.paging; }
    int getZoomLock() const { return paging_.zoomLock; }
    int getExitFlag() const { return outside_.exitFlag; }
    int getNewState(int i) const { return creatures_.newState[size_t(i)]; }
    int getQueryIndex() const { return outside_.queryIndex; }
    eng::Sprite* smallPanel(int i) const { return paging_.smallPanels[size_t(i)]; }
    eng::Sprite* bigPanel(int i) const { return paging_.bigPanels[size_t(i)]; }
    eng::ScrollView* pageStrip() const { return paging_.pageStrip; }
    eng::ScrollView* panelStrip() const { return paging_.panelStrip; }

private:
    // -- Start-up (book_startup.cpp) -----------------------------------------------------------
    void MAKE_READ_USERDEFAULT_DATA();
    void READ_CHARA_SYS_USERDEFAULT_DATA();
    int GET_ASPECT_4_3() const;
    void makeInitGui();
    // -- Screen (book_screen.cpp) --------------------------------------------------------------
    void MakeBackground();
    void MakeAdBG();
    void MakeBIGBackPlayBTN();
    void MakeDictUI();
    void MakeTitleRow();
    void MakeControlBar();
    void MakeHitAreas();
    EnemySprite* addHitArea(int tag, eng::Vec2 centre, eng::Size size);
    void StartDecorations();
    void setPositionLabel(int shown, int of);
    void pressArrowFeedback(int arrowTag, int greyTag, bool pressed);
    void playPressPulse(int tag);
    // -- Small panels (small_panels.cpp) -------------------------------------------------------
    eng::ScrollView* addStrip(int positions, int touchPriority, int tag);
    void MakePageStrip();
    void SetContents_on_board(eng::Sprite* panel, int i);
    void tintSmallPanel(int i, bool grey);
    // -- Big panels ------------------------------------------------------------------------------
    void MakePanelStrip();
    void swimInPlace(eng::Node* picture, float scale, float bob);
    bool isCollected(int i) const;
    // -- Paging ------------------------------------------------------------------------------------
    void pressArrow(kelpo::ArrowDirection direction, int arrowTag, int greyTag, int labelTag);
    void pageJump(kelpo::ArrowDirection direction);
    void creatureJump(kelpo::ArrowDirection direction);
    void runStripMove(eng::ScrollView* strip, const kelpo::StripMove& move, bool creatures);
    void applyNewMarkWhenReached(int i);
    // -- Outside -----------------------------------------------------------------------------------
    void showBottomBanner();
    void hideBottomBanner();
    void sendReviewPopupEvent();
    void setVideoPressed(bool pressed);
    void fadeInVideoButton(int i);
    void hideVideoButton();
    // -- Leaving -----------------------------------------------------------------------------------
    void GO_ANA_BIG_ANIMATION_START();
    void GO_ANA_SML_ANIMATION_END();
    eng::Sprite* addIris(int tag);
    const char* irisPicture() const;
    void storeViewKeys();
    void playEffect(const char* name) const;
    void holdOpenedPictures();

    eng::UserDefault* store_ = nullptr;
    kelpo::BookLayout layout_;
    kelpo::BookSettings settings_;
    kelpo::BookCreatures creatures_;
    kelpo::BookPaging paging_;
    kelpo::BookTouch touch_;
    kelpo::BookOutside outside_;
    Kelpo_Data* catalogue_ = nullptr;  // created at entry, destroyed just before the pop
    std::vector<eng::TexturePtr> openedPictures_;  // holdOpenedPictures
};
