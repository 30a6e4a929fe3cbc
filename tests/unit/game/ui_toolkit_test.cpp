// The scenes' toolkit: buttons from one definition, the language choice and picture names, and the
// child helpers that must skip a missing node without leaking what they were handed.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "game/ui/button.h"
#include "game/data/languages.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"

namespace {

// A scene layer as the game's: it claims every touch the buttons leave.
class ClaimAllLayer : public eng::Layer {
public:
    std::vector<std::string>* log = nullptr;
    bool onTouchBegan(eng::Touch&) override {
        log->push_back("layer");
        return true;
    }
};

class UiToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        director().setWinSize({640, 1136});
        auto* scene = new eng::Scene;
        layer_ = new ClaimAllLayer;
        layer_->log = &log_;
        layer_->setTouchEnabled(true);
        scene->addChild(layer_);
        director().runWithScene(scene);
        tick();
    }
    void TearDown() override { director().reset(); }
    static eng::Director& director() { return eng::Director::instance(); }
    static void tick() { director().mainLoop(1.0 / 60); }
    static void tap(eng::Vec2 p) {
        director().getTouchDispatcher()->touchBegan(p);
        director().getTouchDispatcher()->touchEnded(p);
    }
    eng::ControlButton* add(const kelpo::ButtonDef& def, int tag) {
        eng::ControlButton* button = kelpo::makeButton(def);
        layer_->addChild(button, tag, tag);
        return button;
    }

    ClaimAllLayer* layer_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(UiToolkitTest, DefaultButtonGoesBeforeTheLayerAndDoesNotZoom) {
    kelpo::ButtonDef def;
    def.picture = "MmClose2000.png";
    def.size = {120, 56};
    def.position = {320, 200};
    def.scale = {0.5f, 0.5f};
    def.onPress = [this](eng::ControlButton*) { log_.push_back("pressed"); };
    eng::ControlButton* button = add(def, 883);
    EXPECT_EQ(button->getTouchPriority(), -1);
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_EQ(button->getPreferredSize(), eng::Size(120, 56));
    EXPECT_EQ(button->getOpacity(), 255);

    tap({320, 200});
    tap({320, 240});  // beside it: the layer's
    EXPECT_EQ(log_, (std::vector<std::string>{"pressed", "layer"}));
}

TEST_F(UiToolkitTest, PressedGreyAndInvisibleHitAreas) {
    kelpo::ButtonDef grey;
    grey.picture = "MmCrLogoLink1000.png";
    grey.greyWhenPressed = true;
    eng::ControlButton* tinted = add(grey, 1);
    ASSERT_NE(tinted->getBackgroundSpriteForState(eng::ControlState::Highlighted), nullptr);
    EXPECT_EQ(tinted->getBackgroundSpriteForState(eng::ControlState::Highlighted)->getColor(),
              (eng::Color3B{128, 128, 128}));
    EXPECT_EQ(tinted->getBackgroundSpriteForState(eng::ControlState::Normal)->getColor(), eng::kWhite);

    // Opacity 0 hides the picture, not the button: the strip over a credit line still fires.
    kelpo::ButtonDef strip;
    strip.picture = "TOUMEI_100.png";
    strip.position = {100, 500};
    strip.scale = {3, 0.2f};
    strip.opacity = 0;
    strip.onPress = [this](eng::ControlButton* sender) { log_.push_back("strip " + std::to_string(sender->getTag())); };
    add(strip, 421);

    tap({100, 505});  // inside the 300 × 20 strip
    tap({100, 515});  // above it
    EXPECT_EQ(log_, (std::vector<std::string>{"strip 421", "layer"}));
}

TEST(UiLanguage, FourWayChoiceAndNumberedNames) {
    const struct {
        int type;
        int chosen;  // the type of the row whose words are taken
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 4}, {-1, 4}, {99, 4}};
    for (const auto& c : cases) EXPECT_EQ(kelpo::languageFor(c.type).type, c.chosen) << c.type;

    EXPECT_EQ(kelpo::numberedName("PyPaper10%02d.png", 3), "PyPaper1003.png");
    EXPECT_EQ(kelpo::numberedName("BG_CITY_%02d.png", 12), "BG_CITY_12.png");
    EXPECT_EQ(kelpo::numberedName("PUSH_%04d", -1), "PUSH_-001");
    EXPECT_EQ(kelpo::languagePicture("MmStBtnC%d000.png", 2), "MmStBtnC2000.png");
    // A damaged type keeps its number, so no other language's picture shows by mistake.
    EXPECT_EQ(kelpo::languagePicture("TtLogo%d100.png", 7), "TtLogo7100.png");
}

// The fallback is the fourth row whatever the table's length: a table that gains a fifth language
// still sends a damaged type to simplified Chinese, not to the new last row; a shorter table falls
// to its last row.
TEST(UiLanguage, ADamagedTypeFallsToTheFallbackRowInATableOfAnyLength) {
    const std::span<const kelpo::Language> shipped = kelpo::languages();
    std::vector<kelpo::Language> five(shipped.begin(), shipped.end());
    five.push_back(shipped.front());
    five.back().type = 5;
    const std::vector<kelpo::Language> two(shipped.begin(), shipped.begin() + 2);
    const struct {
        const char* table;
        std::span<const kelpo::Language> rows;
        int type;
        std::size_t row;
    } cases[] = {
        {"five rows", five, 9, 3}, {"five rows", five, 0, 3}, {"five rows", five, 5, 4}, {"five rows", five, 4, 3},
        {"two rows", two, 9, 1},   {"two rows", two, 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(kelpo::languageRow(c.rows, c.type), c.row) << c.table << ", type " << c.type;
}

TEST_F(UiToolkitTest, ChildHelpersSkipWhatIsMissing) {
    eng::Sprite* logo = kelpo::addSprite(layer_, "TtLogo2100.png", 260, {320, 800}, {0.5f, 2});
    EXPECT_EQ(logo->getZOrder(), 260);
    EXPECT_EQ(logo->getScaleY(), 2);
    layer_->addChild(new eng::Label("text", "Helvetica", 12), 430, 430);

    kelpo::setTextureOf(layer_, 260, "TtLogo1100.png");
    kelpo::setTextureOf(layer_, 430, "TtLogo1100.png");  // not a sprite: left alone
    kelpo::setTextureOf(layer_, 999, "TtLogo1100.png");
    kelpo::setOpacityOf(layer_, 999, 0);
    kelpo::setVisibleOf(layer_, 999, false);
    EXPECT_EQ(logo->textureName(), "TtLogo1100.png");
    EXPECT_EQ(layer_->getChildByTag(430)->text(), "text");
    EXPECT_EQ(kelpo::childAs<eng::Sprite>(layer_, 430), nullptr);
    EXPECT_EQ(kelpo::childAs<eng::Sprite>(layer_, 260), logo);

    // An action for a missing child is deleted (the sanitizer build would report a leak), one
    // for a present child runs there, and the fallback runs it on the parent.
    EXPECT_FALSE(kelpo::runOnChild(layer_, 999, new eng::FadeTo(0.1f, 0)));
    EXPECT_TRUE(kelpo::runOnChild(layer_, 260, new eng::FadeTo(0.1f, 0)));
    int ran = 0;
    kelpo::runOnChildOrSelf(layer_, 999, new eng::CallFunc([&ran] { ++ran; }));
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(logo->getOpacity(), 0);
    EXPECT_EQ(ran, 1);

    // Only the first child of a tag goes; none left is no fault.
    kelpo::addSprite(layer_, "TtLogo2100.png", 260, {0, 0}, 1);
    EXPECT_TRUE(kelpo::removeChildIfPresent(layer_, 260));
    EXPECT_NE(layer_->getChildByTag(260), nullptr);
    EXPECT_TRUE(kelpo::removeChildIfPresent(layer_, 260));
    EXPECT_FALSE(kelpo::removeChildIfPresent(layer_, 260));
    EXPECT_FALSE(kelpo::removeChildIfPresent(nullptr, 260));
}

}  // namespace
