// The aquarium scene's layer: sixteen slots whose spawn timers fill them with creatures, which the
// player catches with a finger; the HUD, the level display and the scenery around them.
//
// One class, one source file per concern:
//   KelpoPlay.cpp ........ factory, construction, layer init, setPlaymode, shared helpers
//   system_data.cpp ...... GET_SYSTEM_DATA: the stored values the scene caches
//   spawn_timers.cpp ..... frame update, MainLogic, random waits, delayed spawn, play-time counter,
//                          sound-skip window, background strips, aspect class
//   creature_sprite.cpp .. layout, picture holders, MakeCharactor, entrance, idle loop, rebuilding
//   creature_selection.cpp the creature draw and the last-one rule
//   persistence.cpp ...... slot records, leaving (DeleteAllCharactor, Set_Top_Time_IN), coming
//                          back (Set_Top_Time_OUT, Restortion_Born_Charactor, KelpoEnterForeground)
//   catching.cpp ......... touches, DeleteCharactor, flight, collection, points, new marks
//   hud.cpp .............. building order (makeInitGui), top bar, menu buttons, review mode, display lock, back key, the tweet
//                          (its text and picture: tweet_text.h)
//   play_sound.cpp ....... music and effects
//   level_display.cpp .... gauge, caption, stars, main-level digits, points and percentage labels
//   scenery.cpp .......... eyes, bird, gift badge, arrow animation, launcher base, background
//   lifecycle.cpp ........ background during a panel, the host's ad callback, the picture
//                          book's return
//   celebration_effects.cpp star textures, concentration lines, bursts, sparkles, fireworks,
//                          the congratulation title's bounce
//   bubbles.cpp .......... the two soap-bubble groups
//   levelup_panel.cpp .... the level-up panel, the choice, the star's landing and the re-check
//   completion.cpp ....... the congratulation panel and what closing it sets
//   book_button.cpp ...... the picture-book button, its press and the visit's time credit
//   iris_wipes.cpp ....... the four iris wipes and BACK_HOME
//   tweet_bonus.cpp ...... daily reset, gift badge, tweet offer, missing-app panel,
//                          return check and payout of the tweet bonus; the alert answers
//   review_bonus.cpp ..... store page, review choice, return check and payout of the review bonus
//   tutorial.cpp ......... the first-play tutorial's steps 0 to 4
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
    // A new scene holding exactly one KelpoPlay.
    static eng::Scene* scene();

    KelpoPlay();
    ~KelpoPlay() override;
    const char* typeName() const override { return "KelpoPlay"; }
    bool init();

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

    // -- Stored data (system_data.cpp) ------------------------------------------------------------
    void GET_SYSTEM_DATA();
    void MAKE_READ_USERDEFAULT_DATA();
    void GET_CHARA_SYS_USERDEFAULT_DATA();
    void readTutorialFlags();
    void readNewFlags();

    // -- Frame loop and spawn timers (spawn_timers.cpp) -------------------------------------------
    void update(float dt) override;
    void MainLogic(float now, float dt);
    float GET_RANDOM_COUNT_DOWN_TIME();
    float GET_RANDOM_COUNT_DOWN_TIME_AFTER_TURORIAL();
    float GET_LAST_BOTN_TIME();
    void MakeCharactor_Delay(int slot);
    void CallbackMakeCharactor(eng::Node* node, int slot);
    void COUNT_TOTAL_TIMER(float dt);
    void ANDROID_SE_SOUND_INIT();
    void ANDROID_SE_SOUND_ON();
    void ANDROID_SE_SOUND_OFF();
    int GET_ASPECT_4_3();

    // -- Creatures (creature_sprite.cpp; the draw in creature_selection.cpp) ----------------------
    void SerCharactor_BasePoint();
    void makeSpriteBatchNode();
    float GET_RANDOM_X(float x);
    float GET_RANDOM_Y(float y);
    float GET_RANDOM_RATIO_X_MOVE(float x, float k);
    float GET_RANDOM_RATIO_Y_MOVE(float y, float k);
    void MakeCharactor(int slot);
    void MakeCharactor_NO_EFFECT(int slot, int creature, int paper, int arrow, int face);
    void CharactorDispAnimation(EnemySprite* card);
    void CharactorLoopAnimation(EnemySprite* card);
    void callfuncN_CharactorLoopAnimation(eng::Node* node);
    // The two paths of a drawn idle loop (jumping without a card, floating with one).
    void CharactorLoopMoveAndJump(EnemySprite* card, const kelpo::IdleLoop& loop);
    void CharactorLoopMoveAndFuwa(EnemySprite* card, const kelpo::IdleLoop& loop);
    void PlayBORNSound();

    // -- Persistence (persistence.cpp) ------------------------------------------------------------
    void Save_Born_Charactor(int slot, int creature, int paper, int arrow, int face);
    void Save_Born_Charactor_Delete(int slot);
    void Set_Top_Time_IN();
    void Set_Top_Time_OUT();
    void InitMainLogicInfo();
    void Restortion_Born_Charactor();

    // -- Catching and points (catching.cpp) -------------------------------------------------------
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
    int CalcThisLevel_MY_POINT(int points, int mainLevel);
    void LEVELUP_POINT_CONTROL(EnemySprite* card);
    void LEVELUP_POINT_CONTROL_POINT(int bonus);
    void LEVELUP_POINT_CONTROL_POINT_LOOP();
    int GeT_REAL_RANDOM_CHARACTOR_NO_FISH();
    void CheckLastOneCharactor();
    void ZUKAN_NEW_MARK_POP_ANIMATION();

    // -- HUD and menu (hud.cpp) -------------------------------------------------------------------
    void makeInitGui();
    void InitAnimationDATA();
    void MakeTopBtnAll();
    void GO_UI_BTN_1();
    void GO_UI_BTN_2();
    void GO_UI_BTN_3();
    void GO_UI_BTN_4();
    void GoHokaAsobu();
    void EnableHokaAdobu();
    int GET_APP_JUDGE_MODE();
    void SET_REVIEW_MODE();
    void DisableDisplay();
    void EnableDisplay();
    int get_Language_type_Android();
    void onKeyBack() override;
    void POST_TWEET();

    // -- Sound (play_sound.cpp) -------------------------------------------------------------------
    void PleLoad_BGM_Sound();
    void BGMStop();
    void PlayBTNSound();
    void PlaySWIPESound();
    void ZukanNewSound();

    // -- Level display (level_display.cpp) --------------------------------------------------------
    void MakeLevelGage();
    void MakeBaseMojiLevelAndPoint();
    void MakeFiveStarSpeed();
    void MakeFiveStarRare();
    void MakeMainLevel_NO(int level);
    void makeCharPoint();
    void makeZukanPercent();
    void SetCPointLabel(int points, int need);
    void SetGageBarLvl(int points, int need);
    void SetZPercentLabel(int percent);
    void ChangeMainLevel_NO(int level);
    void MakeMainLevel_DIGIT_ANIMATION();
    void ChangeFiveStarSpeed(int level);
    void ChangeFiveStarRare(int level);
    void AnimationFiveStarSpeed();
    void AnimationFiveStarRare();

    // -- Scenery (scenery.cpp) --------------------------------------------------------------------
    void MAKE_MEDAMA_UI();
    void MEDAMA_SET_FILE_NAME_NEO();
    void MAKE_FLYING_TWITTER();
    void TWITTER_ANIMATION_CONFIG_NEO();
    void NEW_ARROW_ANIMATION_CONFIG();
    void MakeLauncherBase();
    void MakeBack_Ground();
    void MedamaFlyingControll();
    void MEDAMA_ACTION_GAMEF_NEO(int type);
    void MEDAMA_ACTION_HOME_NEO(int type);
    void MEDAMA_ACTION_REVIEW_NEO(int type);
    void MEDAMA_ACTION_TWITTER_NEO(int type);
    void FLYING_TWITTER_ACTION_NEO(int n);
    void FLYING_TWITTER_ACTION_NEO_END();
    void FLYING_TWITTER_ACTION_STOP();

    // -- Lifecycle and the picture book's return (lifecycle.cpp) ----------------------------------
    void zukan_end();

    // -- Daily tweet bonus (tweet_bonus.cpp) ---------------------------------------------------
    int TIM_CHECK_YYYY_MM_DD();
    void GO_TWEET();
    void TW_NOT_GO_GOOGLE_PLAY();
    void TW_NOT_GO_CANCEL();
    void Android_Check_After_tweet();
    void Android_tweet_POINT();
    void SET_GIFT_BADGE();  // the badge rule at the end of makeInitGui

    // -- Review bonus (review_bonus.cpp) --------------------------------------------------------
    void GO_APP_URL_JUMP();
    void ADD_PRESENT_POINT_REVIEW();
    void THANKS_REVIEW_SOUND();

    // -- Tutorial (tutorial.cpp) ------------------------------------------------------------------
    void TUTORIAL_FLOW();
    void TUTORIAL_STEP_0();
    void AKAMARU_ANIMATION_CONFIG();
    void TUTORIAL_STEP_1();
    void TUTORIAL_STEP_2();
    void TUTORIAL_STEP_3();
    void TUTORIAL_STEP_4();
    void TUTORIAL_BORN_3_CHARA();
    void AKAMARU_ANIMATION_DSP_START();
    void DELETE_STEP_1();
    void DELETE_STEP_2();
    void DELETE_STEP_3();

    // == Celebrations, level-up panel, completion, picture-book button and wipes ==================
    // -- Celebration effects (celebration_effects.cpp) --------------------------------------------
    void SetEffect_STAR_Texture();
    void makeShuChuSen();
    void Effect_STAR03(float x, float y, int z);
    void Effect_STAR04(float w, float h, int z, eng::Node* sprite);
    void Effect_STAR_MEDAL(float w, float h, int z, eng::Node* sprite);
    void Effect_HANABI_A_CTRL();
    void Effect_HANABI_B_CTRL();
    void Effect_HANABI_C_CTRL();
    void Effect_HANABI_D_CTRL();
    void Effect_HANABI_E_CTRL();
    void Effect_HANABI_F_CTRL();
    void Effect_HANABI_A(float x, float y);
    void Effect_HANABI_B(float x, float y);
    void Effect_HANABI_C(float x, float y);
    void Effect_HANABI_D(float x, float y);
    void Effect_HANABI_E(float x, float y);
    void Effect_HANABI_F(float x, float y);
    void PlayHANABISound();
    void PlayHANABI_BIGSound();
    void PlayHANABI_BIG_YOINSound();
    void startFireworks();  // the six schedules of the congratulation panel
    void stopFireworks();
    void callfuncN_AFTER_DSP_OME1(eng::Node* node);
    void callfuncN_AFTER_DSP_OME2(eng::Node* node);
    // -- Soap bubbles (bubbles.cpp) ---------------------------------------------------------------
    void BUBLE_UP1();
    void BUBLE_UP2();
    void AFTER_BBLE_01_01_DEL();
    void AFTER_BBLE_01_02_DEL();
    void AFTER_BBLE_01_03_DEL();
    void AFTER_BBLE_02_01_DEL();
    void AFTER_BBLE_02_02_DEL();
    void AFTER_BBLE_02_03_DEL();
    void AFTER_BBLE_02_04_DEL();
    // -- Level-up panel (levelup_panel.cpp) -------------------------------------------------------
    void Make_LEVELUP_UI();
    void LEVELUP_Sound1();
    void LEVELUP_Sound3();
    void makeLvlupSpeedupBtn();
    void AFTER_LUP_ENABLE();
    void PushSpeedupBtn();
    void PushRareupBtn();
    void DeleteLUP_RUP_UI();
    void AFTER_SPEED_STAR_DEL();
    void AFTER_RARE_STAR_DEL();
    void STAR_HIKARI_LATER_SPEED();
    void STAR_HIKARI_LATER_RARE();
    // -- Completion (completion.cpp) ---------------------------------------------------------------
    void Make_CONGRATURATION_UI();
    void CONGRATURATION_Sound();
    void AFTER_CONG_CLOSE_ENABLE();
    void PushCongCloseBtn();
    void DelAfterCongPanel();
    // -- Picture-book button (book_button.cpp) and wipes (iris_wipes.cpp) ---------------------------
    void MakeBIGZukanBTN();
    void ChangeZukanImageGray();
    void ChangeZukanImageNormal();
    void PushUpZukanBTN();
    void GO_ANA_BIG_ANIMATION_HP();
    void GOTomAndJellyAnimation();
    void BACK_HOME();
    void PushZukanAnimation();
    void GO_ANA_SMALL_ANIMATION_ZUKAN();
    void GO_ANA_BIG_ANIMATION_ZUKAN();
    void callfuncN_AFTER_BLK(eng::Node* node);
    void callfuncN_AFTER_BLK_ANA_SMALL_ANIMATION_ZUKAN(eng::Node* node);
    void callfuncN_AFTER_BLK_ANA_BIG_ANIMATION_ZUKAN(eng::Node* node);
    void callfuncN_AFTER_BLK_TomAndJely(eng::Node* node);
    void Push_SCENE_ZUKAN();
    void creditBookTime();  // zukan_end's step 3
    const kelpo::play::BookButtonState& bookButton() const { return book_; }

    // -- Read-only views for tests and dumps ------------------------------------------------------
    const kelpo::play::ModeState& modes() const { return mode_; }
    const kelpo::play::ProgressState& progress() const { return progress_; }
    const kelpo::play::SpawnState& spawn() const { return spawn_; }
    const kelpo::play::LayoutState& layout() const { return layout_; }
    const kelpo::play::CatchState& catching() const { return catch_; }
    const kelpo::play::HudState& hud() const { return hud_; }
    const kelpo::play::TweetBonusState& tweetBonus() const { return tweet_; }

private:
    // Helpers shared by the concerns.
    eng::UserDefault& store() const { return *store_; }
    std::uint32_t random32() const;
    int nowSeconds() const;
    void playEffect(const char* file) const;  // only with the effects switch on
    void runPressPulse(eng::Node* node, float base);
    EnemySprite* findCreature(int slot) const;
    void removeFromCreatureList(EnemySprite* card);
    void removeArrowOf(EnemySprite* card);
    bool countPoints(int gain);
    template <class BookButton>
    void touchCreatures(eng::Vec2 at, BookButton onBookButton);
    void startArrowPath(EnemySprite* card, const std::vector<eng::Action*>& legs);
    kelpo::RandomSource randomSource() const;
    float creatureSize() const { return layout_.creatures.size; }
    void updateBackgroundStrips(float dt);
    void addMenuButton(const std::string& picture, float scale, eng::Size preferred, eng::Vec2 at, int tag,
                       void (KelpoPlay::*action)());
    eng::ControlButton* buttonByTag(int tag) const;
    void eyeAction(int firstEye, int eyes, const char* left, const char* right);

    eng::UserDefault* store_ = nullptr;
    std::unique_ptr<Kelpo_Data> catalogue_;  // made by setPlaymode, dropped when the scene ends
    eng::RenderTexture* frameTarget_ = nullptr;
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
    // Bonuses and tutorial: helpers.
    kelpo::TweetBonusInputs storedTweetBonusInputs() const;
    void answerReviewAlert(int btnId);
    void setMenuShown(bool shown);
    void popIn(int tag, float delay);
    void shrinkAndThen(int tag, void (KelpoPlay::*then)());
    int setUp_ = 0;  // 1 once setPlaymode ran: before it there is nothing to save or restore

    // == Celebrations, level-up panel, completion, picture-book button and wipes ==================
    // A burst of the table at `at` in `parent` (the layer when null) with z order `z`.
    void addBurst(kelpo::Burst burst, eng::Vec2 at, int z, eng::Node* parent = nullptr, float base = 0);
    void firework(int index, float x, float y);
    void bubbleGroup(int count, int firstTag);
    kelpo::RandomSource effectsRandom();
    void logLanding() const;  // the levels and the points label after a level-up
    // The level-up choice, the star's landing and its sparkle, for the speed or the rarity upgrade.
    void chooseUpgrade(const kelpo::play::Upgrade& u);
    void landUpgrade(const kelpo::play::Upgrade& u);
    void lightUpStar(const kelpo::play::Upgrade& u);
    // An iris wipe of the table: a black window with the stencil's hole (a heart when `allClear`),
    // the stencil scaled over the wipe's time, then `done` with the stencil.
    void startWipe(kelpo::Wipe wipe, int allClear, std::function<void(eng::Node*)> done);
    kelpo::play::EffectState effects_;
    kelpo::play::BookButtonState book_;
};
