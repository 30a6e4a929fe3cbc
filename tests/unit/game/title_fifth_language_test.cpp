// A new language is one more row of the language table with its words: the title scene, given a
// table with a fifth row, offers it as a fifth radio button in the settings, a tap on it stores its
// type, and the scene's pictures with words switch to it; a restart finds it selected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/nodes/ControlButton.h"
#include "game/data/languages.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/settings_layout.h"
#include "game/title/title_tags.h"
#include "tests/unit/game/store_fixture.h"

namespace {

std::vector<kelpo::Language> fiveLanguages() {
    std::vector<kelpo::Language> rows(kelpo::languages().begin(), kelpo::languages().end());
    kelpo::Language fifth = rows[1];  // English words, pictures by its own type
    fifth.type = 5;
    fifth.deviceCode = "xx";
    fifth.buttonLabel = "MmStBtnB1104.png";
    rows.push_back(fifth);
    return rows;
}

class TitleFifthLanguageTest : public testsupport::SceneTest {
protected:
    Kelpo_Top* start() {
        eng::Scene* scene = Kelpo_Top::scene(kelpo::BalanceTables{}, table_);
        director().runWithScene(scene);
        ticks(60);
        return dynamic_cast<Kelpo_Top*>(scene->getChildren().back());
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(1.0 / 60);
    }
    static void tap(eng::Vec2 p) {
        director().getTouchDispatcher()->touchBegan(p);
        director().getTouchDispatcher()->touchEnded(p);
    }
    static std::string texture(eng::Node* parent, int tag) {
        eng::Node* n = parent->getChildByTag(tag);
        return n ? n->textureName() : "(none)";
    }
    static int opacity(eng::Node* parent, int tag) {
        eng::Node* n = parent->getChildByTag(tag);
        return n ? n->getOpacity() : -1;
    }
    static int selectedLanguageButton(Kelpo_Top* top) {
        int selected = -1;
        for (int j = 0; j < 5; ++j)
            if (opacity(top, kelpo::kTagLanguageFirst + kelpo::kMarkOffset + j) == 255) selected = j;
        return selected;
    }

    const std::vector<kelpo::Language> table_ = fiveLanguages();
};

TEST_F(TitleFifthLanguageTest, TheFifthRowIsAFifthRadioButtonThatStoresItsType) {
    store().setIntegerForKey("only_one_start_flg", 1);
    store().setIntegerForKey("setting_lang_type", 2);
    Kelpo_Top* top = start();
    top->SETT_EVENT(0);
    ticks(30);

    const int button = kelpo::kTagLanguageFirst + 4;
    auto* fifth = dynamic_cast<eng::ControlButton*>(top->getChildByTag(button));
    ASSERT_NE(fifth, nullptr);
    const kelpo::PanelFrame f = kelpo::panelFrame(640, 1136);
    EXPECT_EQ(fifth->getPosition(), kelpo::languageButtonPosition(f, 4));
    EXPECT_EQ(texture(top, button + kelpo::kLabelOffset), "MmStBtnB1104.png");
    EXPECT_EQ(selectedLanguageButton(top), 1);
    EXPECT_EQ(texture(top, kelpo::kTagSettingsPicture), "MmStBg2000.png");

    tap(fifth->getPosition());
    ticks(45);  // the 0.4 s to the change and the rest of the 0.7 s flash

    EXPECT_EQ(stored("setting_lang_type"), 5);
    EXPECT_EQ(top->getLanguageType(), 5);
    EXPECT_EQ(selectedLanguageButton(top), 4);
    EXPECT_EQ(top->getEffectLock(), 0);
    // The scene's pictures with words are the fifth language's.
    EXPECT_EQ(texture(top, kelpo::kTagSettingsPicture), "MmStBg5000.png");
    EXPECT_EQ(texture(top, kelpo::kTagLogoBack), "TtLogo5100.png");
    EXPECT_EQ(texture(top, kelpo::kTagLogoFront), "TtLogo5000.png");
    EXPECT_EQ(texture(top, kelpo::kTagTouchToStart), "TtStart5000.png");
    EXPECT_EQ(texture(top, kelpo::kTagCheckOn), "MmStBtnC5000.png");
    EXPECT_EQ(texture(top, kelpo::kTagMusicOn + kelpo::kLabelOffset), "MmStBtnA5100.png");
    ASSERT_NE(top->getChildByTag(kelpo::kTagCloseSettings), nullptr);
    for (eng::Node* state : top->getChildByTag(kelpo::kTagCloseSettings)->getChildren())
        EXPECT_EQ(state->textureName(), "MmClose5000.png");

    // Back to English with its own button, and the fifth again: the group stays one of five.
    tap(top->getChildByTag(kelpo::kTagLanguageFirst + 1)->getPosition());
    ticks(45);
    EXPECT_EQ(stored("setting_lang_type"), 2);
    EXPECT_EQ(selectedLanguageButton(top), 1);
    tap(fifth->getPosition());
    ticks(45);
    EXPECT_EQ(stored("setting_lang_type"), 5);
}

TEST_F(TitleFifthLanguageTest, AStoredFifthLanguageIsSelectedAtStart) {
    store().setIntegerForKey("only_one_start_flg", 1);
    store().setIntegerForKey("setting_lang_type", 5);
    Kelpo_Top* top = start();
    EXPECT_EQ(texture(top, kelpo::kTagLogoBack), "TtLogo5100.png");
    top->SETT_EVENT(0);
    ticks(30);
    EXPECT_EQ(selectedLanguageButton(top), 4);
    EXPECT_EQ(texture(top, kelpo::kTagSettingsPicture), "MmStBg5000.png");
    top->HELP_EVENT(top->getOpenPanel());
    EXPECT_EQ(texture(top, kelpo::kTagHelpPicture), "MmHpBg5000.png");
}

// The shipped table has no fifth row: the same store value is a damaged one there.
TEST_F(TitleFifthLanguageTest, WithoutTheRowTheTypeIsDamagedAndTakesTheFourth) {
    store().setIntegerForKey("only_one_start_flg", 1);
    store().setIntegerForKey("setting_lang_type", 5);
    eng::Scene* scene = Kelpo_Top::scene();
    director().runWithScene(scene);
    ticks(60);
    auto* top = dynamic_cast<Kelpo_Top*>(scene->getChildren().back());
    top->SETT_EVENT(0);
    ticks(30);
    EXPECT_EQ(top->getChildByTag(kelpo::kTagLanguageFirst + 4), nullptr);
    EXPECT_EQ(selectedLanguageButton(top), 3);
    EXPECT_EQ(texture(top, kelpo::kTagSettingsPicture), "MmStBg4000.png");
}

}  // namespace
