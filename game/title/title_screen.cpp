// Kelpo_Top screen: background, logo, copyright, menu, touch-to-start, the four creatures and
// the borders of the language flash.
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/UserDefault.h"
#include "game/play/EnemySprite.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/device_language.h"
#include "game/title/title_creatures.h"
#include "game/title/title_tags.h"

namespace {

constexpr const char* kLog = "title";

eng::Sprite* addSprite(eng::Node* parent, const std::string& picture, int tag, eng::Vec2 at, float sx,
                       float sy) {
    auto* sprite = new eng::Sprite(picture);
    sprite->setPosition(at);
    sprite->setScale(sx, sy);
    parent->addChild(sprite, tag, tag);
    return sprite;
}

std::string backgroundPicture() {
    char name[32];
    std::snprintf(name, sizeof name, "BG_CITY_%02d.png", 1);
    return name;
}

// Holder positions and their first creatures and papers, in holder order.
struct HolderStart {
    float x, y;  // fractions of the screen
    const char* paper;
};
const HolderStart kHolders[4] = {
    {0.166f, 0.382f, "PyPaper1002.png"},
    {0.376f, 0.492f, "PyPaper1000.png"},
    {0.61f, 0.296f, "PyPaper1003.png"},
    {0.83f, 0.53f, "PyPaper1001.png"},
};

}  // namespace

void Kelpo_Top::MakeScreen() {
    const float w = screenW_, h = screenH_;
    const eng::Vec2 centre{0.5f * w, 0.5f * h};
    addSprite(this, backgroundPicture(), kelpo::kTagBackground, centre, w / 640, h / 960);
    addSprite(this, "TtClearBg1000.png", kelpo::kTagClearBackground, centre, w / 640, h / 960);
    addSprite(this, backgroundPicture(), kelpo::kTagSmallBackground, {0.5f * w, 0.5f * h + 0.014f * h},
              0.9f * w / 640, 0.9f * h / 960);
    MakeLogo();
    MakeVantorelCopyRight();
    Make3EnemyBtn();
    THREE_EVENT_INIT();
    addSprite(this, kelpo::languagePicture("TtStart%d000.png", SETTING_LANG_TYPE), kelpo::kTagTouchToStart,
              {0.5f * w, 0.436f * h}, w / 640, w / 640);
    Make4Charactor();
    MakeBorders();
    effectLock_ = 0;
}

void Kelpo_Top::MakeLogo() {
    logoWidth_ = screenW_ * 370 / 640;
    logoScale_ = logoWidth_ / 370;
    logoY_ = 0.78f * screenH_;
    logoRatio_ = screenW_ / 370;
    const eng::Vec2 at{0.5f * screenW_, logoY_};
    addSprite(this, kelpo::languagePicture("TtLogo%d100.png", SETTING_LANG_TYPE), kelpo::kTagLogoBack, at,
              logoScale_, logoScale_)
        ->setOpacity(255);
    addSprite(this, kelpo::languagePicture("TtLogo%d000.png", SETTING_LANG_TYPE), kelpo::kTagLogoFront, at,
              logoScale_, logoScale_)
        ->setOpacity(255);
}

void Kelpo_Top::MakeVantorelCopyRight() {
    addSprite(this, "TtCopyright1000.png", kelpo::kTagCopyright, {0.5f * screenW_, 0.034f * screenH_},
              screenW_ / 640, screenW_ / 640);
}

void Kelpo_Top::Make3EnemyBtn() {
    const kelpo::MenuGeometry g = kelpo::menuGeometry(screenW_, screenH_);
    for (int i = 0; i < kelpo::kMenuButtonCount; ++i) {
        const int tag = kelpo::kTagHitAreaFirst + i;
        auto* area = new EnemySprite("TOUMEI_100.png");
        area->setPosition(g.centre[i]);
        area->setScale(g.size / 100);
        area->setRealSize(g.size, g.size);
        area->setOpacity(0);
        area->SetANGLE(0);
        area->SetLayerNo(tag);
        addChild(area, tag, tag);
    }
    menuBand_ = g.band;
    menuScale_ = g.pictureScale;
    static const char* const kPictures[kelpo::kMenuButtonCount] = {
        "TtMenuHelp1000.png", "TtMenuSettings1000.png", "TtMenuCredit1000.png"};
    for (int i = 0; i < kelpo::kMenuButtonCount; ++i)
        addSprite(this, kPictures[i], kelpo::kTagMenuPictureFirst + i, g.centre[i], menuScale_, menuScale_)
            ->setOpacity(255);
    panelShown_ = 0;
}

void Kelpo_Top::Make4Charactor() {
    const float p = 0.31f * screenW_ / 200;
    eng::Random& random = *eng::platform().random;
    for (int i = 0; i < 4; ++i) {
        const HolderStart& start = kHolders[i];
        eng::Sprite* holder = addSprite(this, start.paper, kelpo::kTagCreatureFirst + i,
                                        {start.x * screenW_, start.y * screenH_}, p, p);
        auto* creature = new eng::Sprite(catalogue_.GET_File_NAME_O(i));
        creature->setPosition(100, 100);
        creature->setOpacity(255);
        holder->addChild(creature, kelpo::kTagCreaturePicture, kelpo::kTagCreaturePicture);
        holder->setOpacity(0);  // only the creature shows
        holder->runAction(new eng::RepeatForever(new eng::Sequence({
            new eng::ScaleTo(0.3f, p, 1.1f * p),
            new eng::ScaleTo(0.3f, 1.1f * p, p),
        })));
        const float r = float(kelpo::randomSwayDegrees(random));
        holder->runAction(new eng::RepeatForever(new eng::Sequence({
            new eng::RotateTo(0.8f, -r),
            new eng::RotateTo(0.8f, r),
        })));
    }
}

void Kelpo_Top::MakeBorders() {
    const float w = screenW_, h = screenH_;
    addSprite(this, "BG_BORDER_01.png", kelpo::kTagBorderFirst, {0.5f * w, 0.5f * h}, w / 640, h / 960)
        ->setOpacity(0);
    addSprite(this, "BG_BORDER_02.png", kelpo::kTagBorderMoving, {0.5f * w, 0.5f * h - 50 * h / 960}, w / 640,
              h / 960)
        ->setOpacity(0);
}

void Kelpo_Top::Change4Charactor() {
    eng::Random& random = *eng::platform().random;
    for (int i = 0; i < 4; ++i) {
        const int creature = GeT_RANDOM_CHARACTOR_NO();
        const std::string paper = kelpo::randomTitlePaper(random);
        auto* holder = dynamic_cast<eng::Sprite*>(getChildByTag(kelpo::kTagCreatureFirst + i));
        if (!holder) continue;
        holder->setTexture(paper);
        if (auto* picture = dynamic_cast<eng::Sprite*>(holder->getChildByTag(kelpo::kTagCreaturePicture)))
            picture->setTexture(catalogue_.GET_File_NAME_O(creature));
        eng::logDebug(kLog, "holder %d: creature %d on %s", i, creature, paper.c_str());
    }
}

// The viewed marks are read afresh: the picture book may have changed them since the start.
int Kelpo_Top::GeT_RANDOM_CHARACTOR_NO() {
    for (int i = 0; i < int(viewedFlags_.size()); ++i) {
        char key[48];
        std::snprintf(key, sizeof key, "SYS_GET_CHARA_DSP_NEW_%02d_FLG", i);
        viewedFlags_[i] = store_->getIntegerForKey(key, 0);
    }
    candidates_ = kelpo::titleCreatureCandidates(viewedFlags_);
    return kelpo::pickTitleCreature(candidates_, *eng::platform().random);
}

void Kelpo_Top::removeChildIfPresent(int tag) {
    if (eng::Node* node = getChildByTag(tag)) removeChild(node);
}

void Kelpo_Top::setTextureOf(int tag, const std::string& picture) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(getChildByTag(tag))) sprite->setTexture(picture);
}

void Kelpo_Top::setOpacityOf(int tag, uint8_t opacity) {
    if (eng::Node* node = getChildByTag(tag)) node->setOpacity(opacity);
}

void Kelpo_Top::runOnChildOrSelf(int tag, eng::Action* action) {
    eng::Node* node = getChildByTag(tag);
    (node ? node : this)->runAction(action);
}
