// The aquarium scene's layer: sixteen slots whose spawn timers fill them with creatures, which the
// player catches with a finger; the HUD, the level display and the scenery around them.
//
// One class, one source file per concern; each group of members below names the file holding it:
//   KelpoPlay.cpp ........ factory, construction, layer init, setPlaymode, shared helpers
//   system_data.cpp ...... GET_SYSTEM_DATA: the stored values the scene caches
//   spawn_timers.cpp ..... frame update, MainLogic, waits, delayed spawn, play time, sound skip,
//                          background strips, aspect class
//   creature_sprite.cpp .. layout, picture holders, MakeCharactor, entrance, idle loop, rebuilding
//   creature_selection.cpp the creature draw and the last-one rule
//   persistence.cpp ...... slot records, leaving and coming back
//   catching.cpp ......... touches, DeleteCharactor, flight, collection, new marks
//   hud.cpp .............. building order (makeInitGui), top bar, menu buttons, review mode,
//                          display lock, back key, the tweet (its text and picture: tweet_text.h)
//   play_sound.cpp ....... music and effects
//   level_display.cpp .... gauge, caption, stars, main-level digits, points and percentage labels
//   scenery.cpp .......... eyes, bird, gift badge, arrow animation, launcher base, background
//   lifecycle.cpp ........ background during a panel, the host's ad callback, the book's return
//   tweet_bonus.cpp ...... daily reset, gift badge rule, tweet offer, missing-app panel, return
//                          check and payout of the tweet bonus; the alert answers
//   review_bonus.cpp ..... store page, review choice, return check and payout of the review bonus
//   tutorial.cpp ......... the first-play tutorial's steps 0 to 4
//   celebration_effects.cpp star textures, concentration lines, bursts, sparkles, fireworks, title bounce
//   bubbles.cpp .......... the two soap-bubble groups
//   levelup_panel.cpp .... the points against the level's need, the level-up panel, the choice,
//                          the star's landing and the re-check
//   completion.cpp ....... the congratulation panel and what closing it sets
//   book_button.cpp ...... the picture-book button, its press and the visit's time credit
//   iris_wipes.cpp ....... the four iris wipes and BACK_HOME
// State: play_state.h. Tags: play_tags.h. Log tags: play_log.h. Pure rules: rules/. Toolkit: game/ui/.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "game/play/play_state.h"
#include "game/play/rules/random_source.h"

namespace eng {
class Action;
class ControlButton;
class RenderTexture;
class Scene;
class UserDefault;
}  // namespace eng
class EnemySprite;
class Kelpo_Data;

namespace kelpo {
enum class Burst;
enum class Wipe;
struct IdleLoop;
struct TweetBonusInputs;
namespace play {
struct Upgrade;  // levelup_panel.cpp
}  // namespace play
}  // namespace kelpo

class KelpoPlay : public eng::Layer {
public:
    // Members marked "app" are the operations the application object routes here.
    // -- Scene, construction and setup (KelpoPlay.cpp) -------------------------------------------
    static eng::Scene* scene();  // a new scene holding exactly one KelpoPlay
    KelpoPlay();
    ~KelpoPlay() override;
    const char* typeName() const override { return "KelpoPlay"; }
    bool init();
    void setPlaymode(int mode);
    // -- Stored data (system_data.cpp) ------------------------------------------------------------
    void GET_SYSTEM_DATA(), MAKE_READ_USERDEFAULT_DATA(), GET_CHARA_SYS_USERDEFAULT_DATA();
    void readTutorialFlags(), rereadTutorialFlags(), readNewFlags();
    // -- Frame loop and spawn timers (spawn_timers.cpp) -------------------------------------------
    void update(float dt) override;
    void MainLogic(float now, float dt);
    float GET_RANDOM_COUNT_DOWN_TIME(), GET_RANDOM_COUNT_DOWN_TIME_AFTER_TURORIAL(), GET_LAST_BOTN_TIME();
    void MakeCharactor_Delay(int slot);
    void CallbackMakeCharactor(eng::Node* node, int slot);
    void COUNT_TOTAL_TIMER(float dt);
    void STOP_TOTAL_TIMER(), START_TOTAL_TIMER();  // app
    void ANDROID_SE_SOUND_INIT(), ANDROID_SE_SOUND_ON(), ANDROID_SE_SOUND_OFF();
    int GET_ASPECT_4_3();
    // -- Creatures (creature_sprite.cpp; the draw in creature_selection.cpp) ----------------------
    void SerCharactor_BasePoint();
    void makeSpriteBatchNode();
    float GET_RANDOM_X(float x), GET_RANDOM_Y(float y);
    float GET_RANDOM_RATIO_X_MOVE(float x, float k), GET_RANDOM_RATIO_Y_MOVE(float y, float k);
    void MakeCharactor(int slot);
    void MakeCharactor_NO_EFFECT(int slot, int creature, int paper, int arrow, int face);
    void CharactorDispAnimation(EnemySprite* card);
    void CharactorLoopAnimation(EnemySprite* card);
    void callfuncN_CharactorLoopAnimation(eng::Node* node);
    // The two paths of a drawn idle loop (jumping without a card, floating with one).
    void CharactorLoopMoveAndJump(EnemySprite* card, const kelpo::IdleLoop& loop);
    void CharactorLoopMoveAndFuwa(EnemySprite* card, const kelpo::IdleLoop& loop);
    void PlayBORNSound();
    int GeT_REAL_RANDOM_CHARACTOR_NO_FISH();
    void CheckLastOneCharactor();
    // -- Persistence (persistence.cpp) ------------------------------------------------------------
    void Save_Born_Charactor(int slot, int creature, int paper, int arrow, int face);
    void Save_Born_Charactor_Delete(int slot);
    void DeleteAllCharactor();  // app
    void Set_Top_Time_IN(), Set_Top_Time_OUT();
    void InitMainLogicInfo();
    void Restortion_Born_Charactor();
    void KelpoEnterForeground();  // app
    // -- Catching (catching.cpp) ------------------------------------------------------------------
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;
    void onTouchCancelled(eng::Touch& touch) override;
    void DeleteCharactor(int slot, EnemySprite* card);
    void CallbackDeleteCharactorinfo(eng::Node* node, int slot);
    void RENEW_CHARACTOR_SAVE_INFO(int creature);
    void SwipeControll(int slot, int creature);
    void DELETE_ALREADY_ARROW_CHARACTOR();
    int CheckExist_Sakana();
    int Check_Now_exist_Charactor_Num();
    void ZUKAN_NEW_MARK_POP_ANIMATION();
    // -- HUD and menu (hud.cpp) -------------------------------------------------------------------
    void makeInitGui();
    void InitAnimationDATA();
    void MakeTopBtnAll();
    void GO_UI_BTN_1(), GO_UI_BTN_2(), GO_UI_BTN_3(), GO_UI_BTN_4();  // MORE, GAME, HOME, REVIEW
    void GoHokaAsobu();
    void EnableHokaAdobu();
    int GET_APP_JUDGE_MODE();
    void SET_REVIEW_MODE();
    void DisableDisplay(), EnableDisplay();
    int get_Language_type_Android();
    void onKeyBack() override;
    void POST_TWEET();
    // -- Sound (play_sound.cpp) -------------------------------------------------------------------
    void PleLoad_BGM_Sound(), BGMStop();
    void BGMStart();  // app
    void PlayBTNSound(), PlaySWIPESound(), ZukanNewSound();
    // -- Level display (level_display.cpp) --------------------------------------------------------
    void MakeLevelGage(), MakeBaseMojiLevelAndPoint();
    void MakeFiveStarSpeed(), MakeFiveStarRare();
    void MakeMainLevel_NO(int level);
    void makeCharPoint(), makeZukanPercent();
    void SetCPointLabel(int points, int need);
    void SetGageBarLvl(int points, int need);
    void SetZPercentLabel(int percent);
    void ChangeMainLevel_NO(int level);
    void MakeMainLevel_DIGIT_ANIMATION();
    void ChangeFiveStarSpeed(int level), ChangeFiveStarRare(int level);
    void AnimationFiveStarSpeed(), AnimationFiveStarRare();
    // -- Scenery (scenery.cpp) --------------------------------------------------------------------
    void MAKE_MEDAMA_UI(), MEDAMA_SET_FILE_NAME_NEO();
    void MAKE_FLYING_TWITTER(), TWITTER_ANIMATION_CONFIG_NEO();
    void NEW_ARROW_ANIMATION_CONFIG();
    void MakeLauncherBase(), MakeBack_Ground();
    void MedamaFlyingControll();
    void MEDAMA_ACTION_GAMEF_NEO(int type), MEDAMA_ACTION_HOME_NEO(int type);
    void MEDAMA_ACTION_REVIEW_NEO(int type), MEDAMA_ACTION_TWITTER_NEO(int type);
    void FLYING_TWITTER_ACTION_NEO(int n);
    void FLYING_TWITTER_ACTION_NEO_END(), FLYING_TWITTER_ACTION_STOP();
    // -- Lifecycle (lifecycle.cpp) ----------------------------------------------------------------
    void Adfpop_close2();                          // app
    void Android_LEVELUP_OR_CONG_SCENE_TOP_CHG();  // app
    void zukan_end();
    // -- Daily tweet bonus (tweet_bonus.cpp) ------------------------------------------------------
    void RCV_Alert_BTN(int tag, int btnId);    // app
    void Android_Twitter_Not_Alert();          // app
    void Android_After_tweet();                // app
    void TWITTER_PRESENT_RENEW_FORM_BG();      // app
    int TIM_CHECK_YYYY_MM_DD();
    void GO_TWEET();
    void TW_NOT_GO_GOOGLE_PLAY(), TW_NOT_GO_CANCEL();
    void Android_Check_After_tweet(), Android_tweet_POINT();
    void SET_GIFT_BADGE();  // the badge rule at the end of makeInitGui
    // -- Review bonus (review_bonus.cpp) ----------------------------------------------------------
    void Android_Check_Already_Review();  // app
    void GO_APP_URL_JUMP();
    void ADD_PRESENT_POINT_REVIEW();
    void THANKS_REVIEW_SOUND();
    // -- Tutorial (tutorial.cpp) ------------------------------------------------------------------
    void TUTORIAL_FLOW();
    void TUTORIAL_STEP_0(), TUTORIAL_STEP_1(), TUTORIAL_STEP_2(), TUTORIAL_STEP_3(), TUTORIAL_STEP_4();
    void AKAMARU_ANIMATION_CONFIG(), AKAMARU_ANIMATION_DSP_START();
    void TUTORIAL_BORN_3_CHARA();
    void DELETE_STEP_1(), DELETE_STEP_2(), DELETE_STEP_3();
    // -- Celebration effects (celebration_effects.cpp) --------------------------------------------
    void SetEffect_STAR_Texture();
    void makeShuChuSen();
    void Effect_STAR03(float x, float y, int z);
    void Effect_STAR04(float w, float h, int z, eng::Node* sprite);
    void Effect_STAR_MEDAL(float w, float h, int z, eng::Node* sprite);
    // The six fireworks: each controller picks a point for its firework.
    void Effect_HANABI_A_CTRL(), Effect_HANABI_B_CTRL(), Effect_HANABI_C_CTRL();
    void Effect_HANABI_D_CTRL(), Effect_HANABI_E_CTRL(), Effect_HANABI_F_CTRL();
    void Effect_HANABI_A(float x, float y), Effect_HANABI_B(float x, float y);
    void Effect_HANABI_C(float x, float y), Effect_HANABI_D(float x, float y);
    void Effect_HANABI_E(float x, float y), Effect_HANABI_F(float x, float y);
    void PlayHANABISound(), PlayHANABI_BIGSound(), PlayHANABI_BIG_YOINSound();
    void startFireworks();  // the six schedules of the congratulation panel
    void stopFireworks();
    void callfuncN_AFTER_DSP_OME1(eng::Node* node), callfuncN_AFTER_DSP_OME2(eng::Node* node);
    // -- Soap bubbles (bubbles.cpp) ---------------------------------------------------------------
    void BUBLE_UP1(), BUBLE_UP2();
    void AFTER_BBLE_01_01_DEL(), AFTER_BBLE_01_02_DEL(), AFTER_BBLE_01_03_DEL();
    void AFTER_BBLE_02_01_DEL(), AFTER_BBLE_02_02_DEL(), AFTER_BBLE_02_03_DEL(), AFTER_BBLE_02_04_DEL();
    // -- Points and the level-up panel (levelup_panel.cpp) ----------------------------------------
    int CalcThisLevel_MY_POINT(int points, int mainLevel);
    void LEVELUP_POINT_CONTROL(EnemySprite* card);
    void LEVELUP_POINT_CONTROL_POINT(int bonus);
    void LEVELUP_POINT_CONTROL_POINT_LOOP();
    void Make_LEVELUP_UI();
    void LEVELUP_Sound1(), LEVELUP_Sound3();
    void makeLvlupSpeedupBtn();
    void AFTER_LUP_ENABLE();
    void DeleteLUP_RUP_UI();
    // The two upgrades' steps; each runs the shared step with its upgrade.
    void PushSpeedupBtn(), PushRareupBtn();                    // chooseUpgrade
    void AFTER_SPEED_STAR_DEL(), AFTER_RARE_STAR_DEL();        // landUpgrade
    void STAR_HIKARI_LATER_SPEED(), STAR_HIKARI_LATER_RARE();  // lightUpStar
    // -- Completion (completion.cpp) --------------------------------------------------------------
    void Make_CONGRATURATION_UI();
    void CONGRATURATION_Sound();
    void AFTER_CONG_CLOSE_ENABLE(), PushCongCloseBtn(), DelAfterCongPanel();  // the close button
    // -- Picture-book button (book_button.cpp) ----------------------------------------------------
    void MakeBIGZukanBTN();
    void ChangeZukanImageGray(), ChangeZukanImageNormal();
    void PushUpZukanBTN();
    void PushZukanAnimation();
    void callfuncN_AFTER_BLK_ANA_SMALL_ANIMATION_ZUKAN(eng::Node* node);
    void Push_SCENE_ZUKAN();
    void creditBookTime();  // zukan_end's step 3
    // -- Iris wipes (iris_wipes.cpp) --------------------------------------------------------------
    void GO_ANA_BIG_ANIMATION_HP(), GOTomAndJellyAnimation(), BACK_HOME();  // going home
    void GO_ANA_SMALL_ANIMATION_ZUKAN(), GO_ANA_BIG_ANIMATION_ZUKAN();
    void callfuncN_AFTER_BLK(eng::Node* node);
    void callfuncN_AFTER_BLK_ANA_BIG_ANIMATION_ZUKAN(eng::Node* node);
    void callfuncN_AFTER_BLK_TomAndJely(eng::Node* node);

    // -- Read-only views for tests and dumps ------------------------------------------------------
    const kelpo::play::ModeState& modes() const { return mode_; }
    const kelpo::play::ProgressState& progress() const { return progress_; }
    const kelpo::play::SpawnState& spawn() const { return spawn_; }
    const kelpo::play::LayoutState& layout() const { return layout_; }
    const kelpo::play::CatchState& catching() const { return catch_; }
    const kelpo::play::HudState& hud() const { return hud_; }
    const kelpo::play::TweetBonusState& tweetBonus() const { return tweet_; }
    const kelpo::play::BookButtonState& bookButton() const { return book_; }

private:
    // -- Shared helpers (KelpoPlay.cpp) -----------------------------------------------------------
    eng::UserDefault& store() const { return *store_; }
    std::uint32_t random32() const;
    int nowSeconds() const;
    void playEffect(const char* file) const;  // only with the effects switch on
    void runPressPulse(eng::Node* node, float base);
    EnemySprite* findCreature(int slot) const;
    void removeFromCreatureList(EnemySprite* card);
    kelpo::RandomSource randomSource() const;
    float creatureSize() const { return layout_.creatures.size; }

    // -- Helpers of one concern each, in that concern's file --------------------------------------
    void updateBackgroundStrips(float dt);                         // spawn_timers.cpp
    void removeArrowOf(EnemySprite* card);                         // catching.cpp
    bool countPoints(int gain);                                    // levelup_panel.cpp
    template <class BookButton>
    void touchCreatures(eng::Vec2 at, BookButton onBookButton);    // catching.cpp
    kelpo::TweetBonusInputs storedTweetBonusInputs() const;        // tweet_bonus.cpp
    void answerReviewAlert(int btnId);                             // review_bonus.cpp
    // A burst of the table at `at` in `parent` (the layer when null), z order `z` (celebration_effects.cpp).
    void addBurst(kelpo::Burst burst, eng::Vec2 at, int z, eng::Node* parent = nullptr, float base = 0);
    void firework(int index, float x, float y);                    // celebration_effects.cpp
    kelpo::RandomSource effectsRandom();                           // celebration_effects.cpp
    void bubbleGroup(int count, int firstTag);                     // bubbles.cpp
    // The level-up choice, the star's landing and its sparkle for one upgrade (levelup_panel.cpp).
    void chooseUpgrade(const kelpo::play::Upgrade& u);
    void landUpgrade(const kelpo::play::Upgrade& u);
    void lightUpStar(const kelpo::play::Upgrade& u);
    void logLanding() const;  // the levels and the points label after a level-up
    // An iris wipe of the table: a black window with the stencil's hole (a heart when `allClear`),
    // the stencil scaled over the wipe's time, then `done` with the stencil (iris_wipes.cpp).
    void startWipe(kelpo::Wipe wipe, int allClear, std::function<void(eng::Node*)> done);

    eng::UserDefault* store_ = nullptr;
    std::unique_ptr<Kelpo_Data> catalogue_;  // made by setPlaymode, dropped when the scene ends
    eng::RenderTexture* frameTarget_ = nullptr;
    int setUp_ = 0;  // 1 once setPlaymode ran: before it there is nothing to save or restore
    kelpo::play::ModeState mode_;
    kelpo::play::BalanceState balance_;
    kelpo::play::ProgressState progress_;
    kelpo::play::SpawnState spawn_;
    kelpo::play::LayoutState layout_;
    kelpo::play::CatchState catch_;
    kelpo::play::HudState hud_;
    kelpo::play::LevelDisplayState levelDisplay_;
    kelpo::play::SceneryState scenery_;
    kelpo::play::TweetBonusState tweet_;
    kelpo::play::EffectState effects_;
    kelpo::play::BookButtonState book_;
};
