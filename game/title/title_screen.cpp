// Kelpo_Top screen: background, logo, copyright, menu, touch-to-start, the four creatures and
// the borders of the language flash.
#include <array>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/UserDefault.h"
#include "game/data/collection.h"
#include "game/data/save_keys.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/title_creatures.h"
#include "game/ui/EnemySprite.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"

namespace {

constexpr const char* kLog = "title";

// Holder positions and their first papers, in holder order; holder i starts with creature i.
struct HolderStart {
    float x, y;  // fractions of the screen
    const char* paper;
};
// The number of rows sets the number of holders. Their tags count up from 250 and the logo starts
// at 260, so there is room for ten.
constexpr auto kHolders = std::to_array<HolderStart>({
    {0.166f, 0.382f, "PyPaper1002.png"},
    {0.376f, 0.492f, "PyPaper1000.png"},
    {0.61f, 0.296f, "PyPaper1003.png"},
    {0.83f, 0.53f, "PyPaper1001.png"},
});

}  // namespace

// Needs the window size, the language type and the creature names, so init calls it after those
// are set. What covers what follows from the tags, which double as z order, not from the order of
// the calls here.
void Kelpo_Top::MakeScreen() {
    const float w = screen_.width, h = screen_.height;
    const eng::Vec2 centre{0.5f * w, 0.5f * h};
    // Backgrounds stretch on each axis by itself to fill the window: 750 by 1334 gives about 1.17
    // by 1.39. The other pictures use width / 640 for both axes and keep their shape.
    const eng::Vec2 full{w / 640, h / 960};
    const std::string background = kelpo::numberedName("BG_CITY_%02d.png", 1);
    kelpo::addSprite(this, background, kelpo::kTagBackground, centre, full);
    kelpo::addSprite(this, "TtClearBg1000.png", kelpo::kTagClearBackground, centre, full);
    kelpo::addSprite(this, background, kelpo::kTagSmallBackground, {0.5f * w, 0.5f * h + 0.014f * h},
                     {0.9f * w / 640, 0.9f * h / 960});
    MakeLogo();
    MakeVantorelCopyRight();
    Make3EnemyBtn();
    THREE_EVENT_INIT();
    kelpo::addSprite(this, kelpo::languagePicture("TtStart%d000.png", settings_.SETTING_LANG_TYPE),
                     kelpo::kTagTouchToStart, {0.5f * w, 0.436f * h}, w / 640);
    Make4Charactor();
    MakeBorders();
    menu_.effectLock = 0;
}

// Also stores the logo's measures, which StartLogoAnimation reads later. At width 750 logoWidth is
// about 433.6 and logoScale about 1.17, the same as width / 640.
void Kelpo_Top::MakeLogo() {
    kelpo::TitleScreen& s = screen_;
    s.logoWidth = s.width * 370 / 640;
    s.logoScale = s.logoWidth / 370;
    s.logoY = 0.78f * s.height;
    s.logoRatio = s.width / 370;
    const eng::Vec2 at{0.5f * s.width, s.logoY};
    const int lang = settings_.SETTING_LANG_TYPE;
    // Back and front share one position and scale; the animation later moves both but stretches
    // the front alone.
    kelpo::addSprite(this, kelpo::languagePicture("TtLogo%d100.png", lang), kelpo::kTagLogoBack, at, s.logoScale)
        ->setOpacity(255);
    kelpo::addSprite(this, kelpo::languagePicture("TtLogo%d000.png", lang), kelpo::kTagLogoFront, at, s.logoScale)
        ->setOpacity(255);
}

void Kelpo_Top::MakeVantorelCopyRight() {
    kelpo::addSprite(this, "TtCopyright1000.png", kelpo::kTagCopyright,
                     {0.5f * screen_.width, 0.034f * screen_.height}, screen_.width / 640);
}

// Each menu button is two nodes at the same centre: an invisible touch area under tag 150 + i and
// the visible picture under 900 + button.
void Kelpo_Top::Make3EnemyBtn() {
    const kelpo::MenuGeometry g = kelpo::menuGeometry(screen_.width, screen_.height);
    for (int i = 0; i < kelpo::kMenuButtonCount; ++i) {
        const int tag = kelpo::kTagHitAreaFirst + i;
        auto* area = new EnemySprite("TOUMEI_100.png");
        area->setPosition(g.centre[i]);
        area->setScale(g.size / 100);
        // The touch test uses this size and not the node's scale or opacity. It is cut to whole
        // units: 107.5 becomes 107, starting 53 left of the centre.
        area->setRealSize(g.size, g.size);
        area->setOpacity(0);
        area->SetANGLE(0);
        area->SetLayerNo(tag);
        addChild(area, tag, tag);
    }
    menu_.band = g.band;
    menu_.pictureScale = g.pictureScale;
    // Placed by row.button rather than by the row's position, so each picture lands on the hit
    // area with the same index.
    for (const kelpo::MenuPanel& row : kelpo::kMenuPanels)
        kelpo::addSprite(this, row.picture, kelpo::kTagMenuPictureFirst + row.button, g.centre[row.button],
                         menu_.pictureScale)
            ->setOpacity(255);
    menu_.panelShown = 0;
}

void Kelpo_Top::Make4Charactor() {
    // The resting scale of a holder, 0.992 at width 640.
    const float p = 0.31f * screen_.width / 200;
    eng::Random& random = *eng::platform().random;
    for (int i = 0; i < int(kHolders.size()); ++i) {
        const HolderStart& start = kHolders[i];
        eng::Sprite* holder = kelpo::addSprite(this, start.paper, kelpo::kTagCreatureFirst + i,
                                               {start.x * screen_.width, start.y * screen_.height}, p);
        auto* creature = new eng::Sprite(catalogue_.GET_File_NAME_O(i));
        // In the holder's own coordinates, so the creature follows the holder's scaling and
        // turning.
        creature->setPosition(100, 100);
        creature->setOpacity(255);
        holder->addChild(creature, kelpo::kTagCreaturePicture, kelpo::kTagCreaturePicture);
        holder->setOpacity(0);  // only the creature shows
        // Height and width swell in turn, each by a tenth, in a loop of 0.6 s. The sway below is a
        // separate action and runs at the same time.
        holder->runAction(new eng::RepeatForever(new eng::Sequence({
            new eng::ScaleTo(0.3f, p, 1.1f * p),
            new eng::ScaleTo(0.3f, 1.1f * p, p),
        })));
        // Drawn once per holder and kept: 0 leaves it upright, 5 swings it between -5 and 5
        // degrees.
        const float r = float(kelpo::randomSwayDegrees(random));
        holder->runAction(new eng::RepeatForever(new eng::Sequence({
            new eng::RotateTo(0.8f, -r),
            new eng::RotateTo(0.8f, r),
        })));
    }
}

// Both borders are made fully transparent and stay so until something raises their opacity; the
// moving one starts 50/960 of the height off the centre.
void Kelpo_Top::MakeBorders() {
    const float w = screen_.width, h = screen_.height;
    const eng::Vec2 full{w / 640, h / 960};
    kelpo::addSprite(this, "BG_BORDER_01.png", kelpo::kTagBorderFirst, {0.5f * w, 0.5f * h}, full)->setOpacity(0);
    kelpo::addSprite(this, "BG_BORDER_02.png", kelpo::kTagBorderMoving, {0.5f * w, 0.5f * h - 50 * h / 960}, full)
        ->setOpacity(0);
}

// Gives each holder a new creature and paper without touching its running actions, so the sway
// goes on. The draws are independent, so two holders may show the same creature.
void Kelpo_Top::Change4Charactor() {
    eng::Random& random = *eng::platform().random;
    for (int i = 0; i < int(kHolders.size()); ++i) {
        // Both draws come before the holder is looked up, so a missing holder uses up its random
        // numbers as well.
        const int creature = GeT_RANDOM_CHARACTOR_NO();
        const std::string paper = kelpo::randomTitlePaper(random);
        auto* holder = kelpo::childAs<eng::Sprite>(this, kelpo::kTagCreatureFirst + i);
        if (!holder) continue;
        holder->setTexture(paper);
        kelpo::setTextureOf(holder, kelpo::kTagCreaturePicture, catalogue_.GET_File_NAME_O(creature));
        eng::logDebug(kLog, "holder %d: creature %d on %s", i, creature, paper.c_str());
    }
}

// The viewed marks are read afresh: the picture book may have changed them since the start. They
// are read with the caught flags, as the aquarium and the picture book read them, so a creature
// never caught does not count as viewed here either.
int Kelpo_Top::GeT_RANDOM_CHARACTOR_NO() {
    kelpo::TitleCreatures& c = creatures_;
    // Overwrites the marks that the start-up read stored, which were taken without the caught
    // flags.
    for (int i = 0; i < int(c.viewedFlags.size()); ++i)
        c.viewedFlags[i] = kelpo::newFlagAsRead(kelpo::readKey(*store_, kelpo::kSysGetCharaGetFlg, i),
                                                kelpo::readKey(*store_, kelpo::kSysGetCharaDspNewFlg, i));
    c.candidates = kelpo::titleCreatureCandidates(c.viewedFlags);
    // The list has at least three entries by now, so -1 cannot come back. It is passed by value,
    // so the shuffle leaves c.candidates in index order.
    return kelpo::pickTitleCreature(c.candidates, *eng::platform().random);
}
