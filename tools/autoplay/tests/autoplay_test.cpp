/*
 * Checks the parts of the automatic player that can be tested without starting the game: reading
 * the command line, choosing the next move, and writing up the run. The player tests build an
 * Observation by hand, pass it with a PlayerMemory to decide(), and look at the Move that comes
 * back. That memory carries state from one look to the next, so the order of the decide() and
 * passTime() calls inside a test is part of what it checks. The report, comparison and chart tests
 * share the figures of sampleRecord(), and the numbers in their expected text are derived from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/autoplay/autoplay_options.h"
#include "tools/autoplay/chart.h"
#include "tools/autoplay/memory_sampler.h"
#include "tools/autoplay/policy.h"
#include "tools/autoplay/trying.h"
#include "tools/autoplay/run_record.h"
#include "tools/autoplay/scene_tags.h"

namespace autoplay {
namespace {

// -- Command line -----------------------------------------------------------------------------------

TEST(AutoplayOptions, Defaults) {
    // An empty error means the line was accepted. It is asserted rather than expected, since the
    // options of a refused line say nothing about the defaults.
    ParsedOptions p = parseOptions({});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.policy, Policy::Alternate);
    EXPECT_EQ(p.options.until.kind, Goal::Complete);
    EXPECT_EQ(p.options.drive.render, drive::RenderMode::None);  // no pixels unless asked
    EXPECT_EQ(p.options.drive.seed, 1u);
    EXPECT_EQ(p.options.drive.clock, 1767225600);
    EXPECT_EQ(p.options.sessionMinutes, 0);
    EXPECT_FALSE(p.options.tweet);
    EXPECT_FALSE(p.options.compare);
}

// Each row gives only some options, and its other columns hold the defaults, so a row also shows
// that one option leaves the others alone. The options passed on to the drive are checked
// afterwards in one long line, because they do not depend on each other, apart from --screenshots,
// which needs --render offscreen.
TEST(AutoplayOptions, GoodCommandLines) {
    struct Case {
        std::vector<std::string> args;
        Policy policy;
        Goal::Kind goal;
        int goalValue;
        // Minutes are fractional: the last row asks for half a minute. That row also shows that an
        // away time of 0 is accepted, while a session of 0 is refused in BadCommandLinesSayWhat.
        double session, away;
    };
    const Case cases[] = {
        {{"--policy", "speed"}, Policy::Speed, Goal::Complete, 0, 0, 0},
        {{"--policy", "rarity", "--until", "level", "9"}, Policy::Rarity, Goal::Level, 9, 0, 0},
        {{"--until", "creatures", "31"}, Policy::Alternate, Goal::Creatures, 31, 0, 0},
        {{"--until", "minutes", "90", "--session", "5", "--away", "120"}, Policy::Alternate, Goal::Minutes, 90, 5, 120},
        {{"--session", "0.5", "--away", "0"}, Policy::Alternate, Goal::Complete, 0, 0.5, 0},
    };
    for (const Case& c : cases) {
        // Reads two arguments without looking at the size, so a row added here needs at least two.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        ParsedOptions p = parseOptions(c.args);
        ASSERT_EQ(p.error, "");
        EXPECT_EQ(p.options.policy, c.policy);
        EXPECT_EQ(p.options.until.kind, c.goal);
        EXPECT_EQ(p.options.until.value, c.goalValue);
        EXPECT_EQ(p.options.sessionMinutes, c.session);
        EXPECT_EQ(p.options.awayMinutes, c.away);
    }
    ParsedOptions drive = parseOptions({"--store", "s.sqlite", "--seed", "9", "--clock", "0", "--lang", "ja",
                                        "--render", "offscreen", "--no-jvm", "--tweet", "--chart", "c.png", "--compare",
                                        "--screenshots", "shots", "--width", "320", "--height", "568"});
    ASSERT_EQ(drive.error, "");
    EXPECT_EQ(drive.options.drive.store, "s.sqlite");
    EXPECT_EQ(drive.options.drive.seed, 9u);
    EXPECT_EQ(drive.options.drive.clock, 0);
    EXPECT_EQ(drive.options.drive.lang, "ja");
    EXPECT_EQ(drive.options.drive.render, drive::RenderMode::Offscreen);
    EXPECT_TRUE(drive.options.drive.noJvm);
    EXPECT_TRUE(drive.options.tweet);
    EXPECT_EQ(drive.options.chart, "c.png");
    EXPECT_EQ(drive.options.screenshots, "shots");
    EXPECT_EQ(drive.options.drive.width, 320);
    EXPECT_EQ(drive.options.drive.height, 568);
    EXPECT_TRUE(drive.options.compare);
    // The seeds keep the order given, with no sorting, and 0 is a seed like any other. 4294967295
    // is the largest 32-bit unsigned value, so reading it through a signed int would lose it.
    EXPECT_EQ(parseOptions({"--compare-seeds", "4,0,4294967295"}).options.compareSeeds,
              (std::vector<unsigned>{4, 0, 4294967295u}));
}

// A restart on a store played before never sets the clock back behind it, unless --clock says so.
TEST(AutoplayOptions, TheLabTakesARangeOfSeeds) {
    struct Case {
        std::vector<std::string> args;
        unsigned first, last;
        int jobs;
    };
    // A single number is a range of one, so 7 gives first and last 7. Jobs stays 0 when --jobs is
    // absent, which cannot be confused with a request because an explicit 0 is refused. The range
    // 0-9999 is exactly the 10000 seeds allowed, and 0-10000 is refused as one too many.
    const Case cases[] = {
        {{"--seeds", "1-50", "--jobs", "8"}, 1, 50, 8},
        {{"--seeds", "7"}, 7, 7, 0},
        {{"--seeds", "0-9999"}, 0, 9999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        ParsedOptions p = parseOptions(c.args);
        ASSERT_EQ(p.error, "");
        EXPECT_TRUE(p.options.lab);
        EXPECT_EQ(p.options.firstSeed, c.first);
        EXPECT_EQ(p.options.lastSeed, c.last);
        // Both ends count: 1-50 is 50 games and 7-7 is one, hence the + 1.
        EXPECT_EQ(p.options.seedCount(), c.last - c.first + 1);
        EXPECT_EQ(p.options.jobs, c.jobs);
    }
}

TEST(AutoplayOptions, TheClockGoesOnFromTheStoreUnlessGiven) {
    // Without --clock the start is the later of the default and the latest stored time. In the
    // third row 1767312000 is 86400 seconds past the default, so the stored time wins; in the
    // second it is one second short of it, so the default wins. A given --clock wins over both,
    // whether it lies before or after the stored time.
    const struct {
        std::vector<std::string> args;
        long long latestStored;
        long long start;
    } cases[] = {
        {{}, 0, 1767225600},                                  // a fresh store: the default
        {{}, 1767225599, 1767225600},                         // played before the default
        {{}, 1767312000, 1767312000},                         // played a day later: from there
        {{"--clock", "1767225600"}, 1767312000, 1767225600},  // asked for: set back on purpose
        {{"--clock", "1767400000"}, 1767312000, 1767400000},
    };
    for (const auto& c : cases) {
        const ParsedOptions p = parseOptions(c.args);
        ASSERT_EQ(p.error, "");
        EXPECT_EQ(startClock(p.options, c.latestStored), c.start) << c.latestStored;
    }
}

// The messages are compared whole, so a change of wording in the parser has to be made here too.
// The numeric rows sit just outside the limits: levels 1 and 10 around 2 to 9, and 32 creatures
// where 31 is the most.
TEST(AutoplayOptions, BadCommandLinesSayWhat) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // A word starting with two dashes is not taken as a value, so --lang followed by --store lacks
    // one. A single dash is taken, so -1 reaches the number check and is quoted back as a bad
    // value. Rules between options, such as --session with --away, have messages of their own that
    // name both sides.
    const Case cases[] = {
        {{"--policy", "greedy"}, "bad value for --policy: 'greedy' (alternate, speed or rarity)"},
        {{"--policy"}, "--policy needs a value"},
        {{"--until", "level", "10"}, "bad value for --until level: '10' (2 to 9)"},
        {{"--until", "level", "1"}, "bad value for --until level: '1' (2 to 9)"},
        {{"--until", "creatures", "32"}, "bad value for --until creatures: '32' (1 to 31)"},
        {{"--until", "minutes"}, "--until minutes needs a number"},
        {{"--until", "forever"}, "bad value for --until: 'forever' (level N, creatures N, complete or minutes N)"},
        {{"--session", "5"}, "--session and --away go together"},
        {{"--away", "5"}, "--session and --away go together"},
        {{"--session", "0", "--away", "5"}, "bad value for --session: a session lasts more than 0 minutes"},
        {{"--session", "-1", "--away", "5"}, "bad value for --session: '-1' (minutes)"},
        {{"--session", "nan", "--away", "5"}, "bad value for --session: 'nan' (minutes)"},
        {{"--render", "software"}, "bad value for --render: 'software' (none or offscreen)"},
        {{"--screenshots", "shots"}, "--screenshots needs --render offscreen (there are no pixels to save otherwise)"},
        {{"--render", "none", "--screenshots", "shots"},
         "--screenshots needs --render offscreen (there are no pixels to save otherwise)"},
        {{"--screenshots"}, "--screenshots needs a value"},
        {{"--seed", "x"}, "bad value for --seed: 'x'"},
        {{"--lang", "--store", "x"}, "--lang needs a value"},
        {{"--compare-seeds", "1,,2"}, "bad value for --compare-seeds: '1,,2' (seeds separated by commas)"},
        {{"--compare-seeds", "-1"}, "bad value for --compare-seeds: '-1' (seeds separated by commas)"},
        {{"--compare-seeds", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"},
         "bad value for --compare-seeds: '1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17' (seeds separated by commas)"},
        {{"--compare", "--compare-seeds", "1"}, "--compare and --compare-seeds go apart: policies or seeds"},
        {{"--seeds", "5-3"}, "bad value for --seeds: '5-3' (A-B, A <= B, at most 10000 seeds)"},
        {{"--seeds", "0-10000"}, "bad value for --seeds: '0-10000' (A-B, A <= B, at most 10000 seeds)"},
        {{"--seeds", "1-"}, "bad value for --seeds: '1-' (A-B, A <= B, at most 10000 seeds)"},
        {{"--seeds", "1-3", "--compare"}, "--seeds goes apart from --compare and --compare-seeds"},
        {{"--seeds", "1-3", "--seed", "2"}, "--seed and --seeds go apart: one game or one per seed"},
        {{"--seeds", "1-3", "--store", "s.sqlite"},
         "--seeds plays every game on a store of its own: --store goes with one game"},
        {{"--seeds", "1-3", "--jobs", "0"}, "bad value for --jobs: '0' (1 to 256)"},
        {{"--jobs", "4"}, "--jobs goes with --seeds, --compare or --compare-seeds"},
        {{"--fast"}, "unknown option --fast"},
        {{"script.drive"}, "unknown option script.drive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(parseOptions(c.args).error, c.error);
    }
}

// -- The player -------------------------------------------------------------------------------------

// The stall's report of what the player was doing: the latest move in words, and how many times
// in a row the same words came.
TEST(AutoplayTrying, SaysTheLatestMoveAndHowOftenItCameInARow) {
    // A creature of 0 means the tap is on no creature, and then the text gives the place. With a
    // creature's tag the text leaves the place out.
    auto tapAt = [](float x, float y, int creature = 0) {
        Move m;
        m.kind = Move::Tap;
        m.at = {x, y};
        m.creature = creature;
        return m;
    };
    Move wait;
    wait.kind = Move::Wait;
    Move answer;
    answer.kind = Move::Answer;
    answer.alert = 3;
    answer.button = 1;
    struct Step {
        Move move;
        const char* scene;
        int viewing;
        const char* says;
    };
    // One Trying sees all the steps, so each expected count depends on the rows before it. 532.2
    // and 531.8 both round to 532, which makes the same words and a count of 2; a new scene
    // changes the words and starts again. Touches on 20003 and 20005 count together because their
    // text names neither creature nor place. The answer goes on counting across a scene change
    // because its text has no scene.
    const std::vector<Step> steps = {
        {tapAt(532.2f, 1000), "KelpoZukan", 12, "tapping (532, 1000) in KelpoZukan with creature 12 to view"},
        {tapAt(531.8f, 1000.4f), "KelpoZukan", 12,
         "tapping (532, 1000) in KelpoZukan with creature 12 to view (2 times in a row)"},
        {tapAt(532, 1000), "KelpoPlay", 12, "tapping (532, 1000) in KelpoPlay with creature 12 to view"},
        {tapAt(10, 20, 20003), "KelpoPlay", -1, "touching creatures in KelpoPlay"},
        {tapAt(300, 40, 20005), "KelpoPlay", -1, "touching creatures in KelpoPlay (2 times in a row)"},
        {wait, "KelpoPlay", -1, "waiting in KelpoPlay"},
        {answer, "KelpoPlay", -1, "answering alert 3 with 1"},
        {answer, "Kelpo_Top", -1, "answering alert 3 with 1 (2 times in a row)"},
    };
    Trying trying;
    // Before the first note() there is no move to describe, and the text is still usable in a
    // report.
    EXPECT_EQ(trying.text(), "starting");
    for (const Step& step : steps) {
        trying.note(step.move, step.scene, step.viewing);
        EXPECT_EQ(trying.text(), step.says);
    }
}

// The defaults describe a creature ready to be touched: fully opaque and running its path action.
// The tests change one of these at a time, for instance an empty action list for a creature that
// has been caught.
SeenNode node(int tag, const char* type, float x, float y, int opacity = 255,
             std::vector<int> actions = {tags::kActionPath}) {
    SeenNode n;
    n.tag = tag;
    n.type = type;
    n.centre = {x, y};
    n.opacity = opacity;
    n.actions = std::move(actions);
    return n;
}

// Every aquarium made here has the picture book's touch area at x 555. It is transparent and still
// gets pressed, so a test that expects the book to be opened looks for 555 and not for the badge's
// 560.
Observation aquarium(std::vector<SeenNode> nodes) {
    Observation o;
    o.scene = "KelpoPlay";
    // The origin is at the bottom left and y grows upwards: the tweet button at the top left is at
    // (60, 1076) in a window 1136 high.
    o.window = {640, 1136};
    o.nodes = std::move(nodes);
    o.nodes.push_back(node(tags::kBookHitArea, "EnemySprite", 555, 100, 0));
    return o;
}

// One memory runs through the whole test, as it would in a game, so the looks have to stay in this
// order: swimming in, touched, flying off.
TEST(AutoplayPolicy, TouchesCreaturesOnceTheyHaveSwumIn) {
    PlayerMemory memory;
    // Swimming in: wait for it.
    Move m = decide(aquarium({node(20003, "EnemySprite", 700, 500, 255, {tags::kActionEntrance})}), {Policy::Alternate},
                    memory);
    // The entrance action is what holds the player back; x 700 is also still outside the window,
    // which is 640 wide.
    EXPECT_EQ(m.kind, Move::Wait);
    // In: touch it, as a catch.
    m = decide(aquarium({node(20003, "EnemySprite", 300, 500)}), {Policy::Alternate}, memory);
    // Asserted because the creature and the place are only worth comparing once the move is known
    // to be a tap.
    ASSERT_EQ(m.kind, Move::Tap);
    EXPECT_EQ(m.creature, 20003);
    EXPECT_EQ(m.at.x, 300);
    // Caught: its idle path stops and it flies off; it is not touched again.
    EXPECT_FALSE(caught(aquarium({node(20003, "EnemySprite", 300, 500)}), 20003));
    // Still opaque and only 20 higher than before, so the missing path action is the one clear
    // sign of the catch.
    const Observation flying = aquarium({node(20003, "EnemySprite", 300, 520, 255, {})});
    EXPECT_TRUE(caught(flying, 20003));
    EXPECT_EQ(decide(flying, {Policy::Alternate}, memory).kind, Move::Wait);
    // A transparent card with its picture as a child is a creature; a hidden one or another type
    // under a creature's tag is not.
    m = decide(aquarium({node(20005, "EnemySprite", 200, 500, 0)}), {Policy::Alternate}, memory);
    EXPECT_EQ(m.kind, Move::Tap);
    // Right type, tag and opacity, so only the visible flag rules it out. It shares the
    // observation with 20004, which has the wrong type, and a single Wait therefore covers both.
    SeenNode hidden = node(20006, "EnemySprite", 300, 500);
    hidden.visible = false;
    m = decide(aquarium({node(20004, "Sprite", 300, 500), hidden}), {Policy::Alternate}, memory);
    EXPECT_EQ(m.kind, Move::Wait);
}

// The gauge frame and the book's touch area show that the game is there with no creatures in it,
// which leads to an idle stretch. With neither of them the same wait ends in a stop, as the next
// test shows.
TEST(AutoplayPolicy, AnEmptyAquariumIsLeftForAnIdleStretchAfterAWhile) {
    PlayerMemory memory;
    Observation empty = aquarium({});
    empty.nodes.push_back(node(tags::kGaugeFrame, "Sprite", 150, 100));
    EXPECT_EQ(decide(empty, {Policy::Alternate}, memory).kind, Move::Wait);
    // Time passes for the player only through passTime(), not through the number of looks. Waiting
    // exactly kPatienceSeconds is already enough.
    passTime(memory, kPatienceSeconds);
    EXPECT_EQ(decide(empty, {Policy::Alternate}, memory).kind, Move::Idle);
    // The patience starts again.
    EXPECT_EQ(decide(empty, {Policy::Alternate}, memory).kind, Move::Wait);
}

// The observation is filled in by hand because aquarium() would add the book's touch area. The
// first look only waits, so a scene that is slow to appear does not end the run; the stop comes
// after kUnplayableSeconds.
TEST(AutoplayPolicy, AnAquariumWithNothingOfTheGameEndsTheRunSayingSo) {
    PlayerMemory memory;
    Observation bare;
    bare.scene = "KelpoPlay";
    bare.window = {640, 1136};
    EXPECT_EQ(decide(bare, {Policy::Alternate}, memory).kind, Move::Wait);
    passTime(memory, kUnplayableSeconds);
    const Move m = decide(bare, {Policy::Alternate}, memory);
    EXPECT_EQ(m.kind, Move::Stop);
    EXPECT_NE(m.reason.find("aquarium"), std::string::npos);
}

// The level-up panel's two buttons as the player sees them.
enum class Button {
    Ready,     // shown and taking touches
    Disabled,  // shown, not taking touches yet (the panel enables them a moment after the reveal)
    Fading,    // on its way in
    AtFive,    // not offered: left transparent
};

// Disabled and AtFive both refuse touches and differ only in opacity, 255 against 0. The player
// has to tell them apart: the first is worth waiting for, the second means taking the other
// button. Fading is half-way in at 120 and is waited for as well.
SeenNode upgrade(int tag, float y, Button state) {
    SeenNode n = node(tag, "ControlButton", 320, y, state == Button::Fading ? 120 : state == Button::AtFive ? 0 : 255);
    n.enabled = state == Button::Ready;
    return n;
}

// The choice comes from three things together: the policy, the levels held in PlayerMemory and the
// state of each button. For example, Alternate at speed 2 and rarity 1 takes the lower one, so the
// tap is expected at 450.
TEST(AutoplayPolicy, UpgradesFollowTheStoredLevelsAndTakeWhatIsOffered) {
    // Both buttons are at x 320, so y alone tells which was pressed. No button is at -1, which
    // leaves it free to mean no tap.
    constexpr float kSpeedY = 600, kRarityY = 450, kNone = -1;
    struct Case {
        Policy policy;
        int speed, rarity;  // the stored levels
        Button speedButton, rarityButton;
        float tapY;  // kNone: wait
    };
    const Case cases[] = {
        // Alternate: the lower level, speed on a tie, so the choices go speed, rarity, speed, ...
        {Policy::Alternate, 1, 1, Button::Ready, Button::Ready, kSpeedY},
        {Policy::Alternate, 2, 1, Button::Ready, Button::Ready, kRarityY},
        {Policy::Alternate, 2, 2, Button::Ready, Button::Ready, kSpeedY},
        {Policy::Alternate, 3, 2, Button::Ready, Button::Ready, kRarityY},
        {Policy::Alternate, 4, 5, Button::Ready, Button::AtFive, kSpeedY},
        // What the policy wants is not offered: the other one.
        {Policy::Alternate, 5, 3, Button::AtFive, Button::Ready, kRarityY},
        {Policy::Speed, 1, 1, Button::Ready, Button::Ready, kSpeedY},
        {Policy::Speed, 3, 1, Button::Ready, Button::Ready, kSpeedY},
        {Policy::Speed, 5, 2, Button::AtFive, Button::Ready, kRarityY},
        {Policy::Rarity, 1, 1, Button::Ready, Button::Ready, kRarityY},
        {Policy::Rarity, 2, 5, Button::Ready, Button::AtFive, kSpeedY},
        // Not taking touches yet: wait, rather than press the other one or waste a choice.
        {Policy::Alternate, 1, 1, Button::Disabled, Button::Disabled, kNone},
        {Policy::Rarity, 4, 2, Button::Disabled, Button::Disabled, kNone},
        {Policy::Speed, 5, 1, Button::AtFive, Button::Fading, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(policyName(c.policy)) + " at speed " + std::to_string(c.speed) + ", rarity " +
                     std::to_string(c.rarity));
        const Observation panel = aquarium({upgrade(tags::kSpeedUpButton, kSpeedY, c.speedButton),
                                            upgrade(tags::kRarityUpButton, kRarityY, c.rarityButton)});
        PlayerMemory memory;
        // The levels are put in from outside and decide() must not raise them when it taps. If it
        // did, the second look at speed 1, rarity 1 under Alternate would go to rarity instead of
        // speed again.
        memory.speed = c.speed;
        memory.rarity = c.rarity;
        // Twice: a tap the panel ignores changes no level, so the second look chooses the same.
        for (int look = 0; look < 2; ++look) {
            const Move m = decide(panel, {c.policy}, memory);
            if (c.tapY == kNone) {
                EXPECT_EQ(m.kind, Move::Wait);
            } else {
                ASSERT_EQ(m.kind, Move::Tap);
                EXPECT_EQ(m.at.y, c.tapY);
            }
        }
    }
}

// The TWITTER button at the top left and its gift badge.
SeenNode tweetButton(bool enabled = true) {
    SeenNode n = node(tags::kTweetButton, "ControlButton", 60, 1076);
    n.enabled = enabled;
    return n;
}
// Same place as the button, so a tap at x 60 stands for the pair. The badge's opacity carries the
// offer: 255 while the bonus can be had, 0 once it has been paid for the day.
SeenNode giftBadge(int opacity) { return node(tags::kGiftBadge, "Sprite", 60, 1076, opacity); }

// Three things have to hold for a press: --tweet was given, the button is there and enabled, and
// the badge shows. The rows take these away one by one.
TEST(AutoplayPolicy, TheTweetButtonIsPressedWhileItsBadgeOffersTheBonusAndOnlyWithTweet) {
    // In every row, so that a tweet button left alone still gives a tap, at x 300, and x alone
    // shows the choice.
    const SeenNode creature = node(20000, "EnemySprite", 300, 500);
    struct Case {
        const char* what;
        bool tweet;
        std::vector<SeenNode> nodes;
        float tapX;  // 60: the tweet button; 300: the creature
    };
    // The button's own opacity does not count: in the second row it is 0 and the button is still
    // pressed, while in the fifth it is opaque but disabled and is passed over.
    const Case cases[] = {
        {"offered", true, {creature, tweetButton(), giftBadge(255)}, 60},
        {"offered while the bird flies in the button's place", true,
         {creature, node(tags::kTweetButton, "ControlButton", 60, 1076, 0), giftBadge(255)}, 60},
        {"not wanted", false, {creature, tweetButton(), giftBadge(255)}, 300},
        {"paid today", true, {creature, tweetButton(), giftBadge(0)}, 300},
        {"the display is disabled", true, {creature, tweetButton(false), giftBadge(255)}, 300},
        {"no button", true, {creature, giftBadge(255)}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerMemory memory;
        const Move m = decide(aquarium(c.nodes), {Policy::Alternate, c.tweet}, memory);
        ASSERT_EQ(m.kind, Move::Tap);
        EXPECT_EQ(m.at.x, c.tapX);
        // The press leaves Offered in the memory, which makes the next decide() answer the host's
        // dialog. A tap on the creature must leave it at None, or the player would answer a dialog
        // that is not open.
        EXPECT_EQ(memory.tweet, c.tapX == 60 ? TweetStep::Offered : TweetStep::None);
    }
    // Something new in the picture book goes first.
    PlayerMemory memory;
    EXPECT_EQ(decide(aquarium({tweetButton(), giftBadge(255), node(tags::kBookNewBadge, "Sprite", 560, 150)}),
                     {Policy::Alternate, true}, memory)
                  .at.x,
              555);
}

// Follows the steps after the button was pressed. With --tweet they go from the answer through a
// wait to the tweet itself; without it the dialog is declined and play goes on at once.
TEST(AutoplayPolicy, AnOpenTweetOfferIsAnsweredThenTheTweetGoesToTheHost) {
    // Holds an upgrade button at y 600 and a showing badge, both of which would draw a tap if no
    // tweet were under way.
    const Observation panel = aquarium({node(tags::kSpeedUpButton, "ControlButton", 320, 600), tweetButton(),
                                        giftBadge(255)});
    for (const bool tweet : {true, false}) {
        SCOPED_TRACE(tweet ? "--tweet" : "without --tweet");
        PlayerMemory memory;
        // Set directly instead of through a press, so both values of tweet start from an open
        // dialog.
        memory.tweet = TweetStep::Offered;
        // The host's dialog is over everything: it is answered before the panel under it.
        Move m = decide(panel, {Policy::Alternate, tweet}, memory);
        ASSERT_EQ(m.kind, Move::Answer);
        EXPECT_EQ(m.alert, 2);
        EXPECT_EQ(m.button, tweet ? 1 : 2);  // "Yes,I try" / "No thanks"
        if (!tweet) {
            // Declining clears the step, and the next look takes the upgrade at y 600. The badge
            // still shows but is not pressed again, since tweet is false.
            EXPECT_EQ(memory.tweet, TweetStep::None);
            EXPECT_EQ(decide(panel, {Policy::Alternate, tweet}, memory).at.y, 600);
            continue;
        }
        // The game posts 0.7 s after the answer; until then the player only waits.
        EXPECT_EQ(decide(panel, {Policy::Alternate, tweet}, memory).kind, Move::Wait);
        // 0.9 seconds is past the game's own 0.7 and the player still waits, because its limit is
        // kPostTweetSeconds. The next passTime() adds the rest, so the two together come to that
        // limit.
        passTime(memory, 0.9);
        EXPECT_EQ(decide(panel, {Policy::Alternate, tweet}, memory).kind, Move::Wait);
        passTime(memory, kPostTweetSeconds - 0.9);
        EXPECT_EQ(decide(panel, {Policy::Alternate, tweet}, memory).kind, Move::Tweet);
        // Back to None, so one offer leads to one tweet.
        EXPECT_EQ(memory.tweet, TweetStep::None);
    }
}

// A creature ready to be touched is in each observation, so a tap anywhere else shows that
// something went before it. The last look has a transparent book badge, which is no news, and the
// tap falls back to the creature at x 300.
TEST(AutoplayPolicy, PanelsAndTheBookComeBeforeCreatures) {
    const SeenNode creature = node(20000, "EnemySprite", 300, 500);
    PlayerMemory memory;
    EXPECT_EQ(decide(aquarium({creature, node(tags::kCongratulationClose, "ControlButton", 320, 400)}),
                     {Policy::Alternate}, memory)
                  .at.y,
              400);
    EXPECT_EQ(decide(aquarium({creature, node(tags::kBookNewBadge, "Sprite", 560, 150)}), {Policy::Alternate}, memory)
                  .at.x,
              555);
    EXPECT_EQ(decide(aquarium({creature, node(tags::kBookNewBadge, "Sprite", 560, 150, 0)}), {Policy::Alternate},
                     memory)
                  .at.x,
              300);
}

// The title has no nodes here, so the player goes by the scene's name and the time spent. After
// its one tap it waits again instead of tapping on each look while the scene changes.
TEST(AutoplayPolicy, TheTitleIsTouchedOnceSettled) {
    PlayerMemory memory;
    Observation title;
    title.scene = "Kelpo_Top";
    title.window = {640, 1136};
    EXPECT_EQ(decide(title, {Policy::Alternate}, memory).kind, Move::Wait);
    passTime(memory, 1.0);
    const Move start = decide(title, {Policy::Alternate}, memory);
    ASSERT_EQ(start.kind, Move::Tap);
    // 568 is half the window's height of 1136, and y grows upwards, so the tap lands in the upper
    // half.
    EXPECT_GT(start.at.y, 568);  // above the menu band
    EXPECT_EQ(decide(title, {Policy::Alternate}, memory).kind, Move::Wait);
}

// The picture book's page view on `page` (0-based), or a creature open.
Observation book(int page, bool detailOpen = false) {
    Observation o;
    o.scene = "KelpoZukan";
    o.window = {640, 1136};
    // The label counts from 1 while `page` counts from 0, so page 0 reads 1/6 and page 5 reads
    // 6/6. The player has to take one off to find where it is.
    SeenNode label = node(tags::kBookPositionLabel, "Label", 320, 188);
    label.text = std::to_string(page + 1) + "/6";
    SeenNode detail = node(tags::kBookDetailLabel, "Sprite", 320, 198);
    // The detail node is in the list either way; only its visible flag says that a creature is
    // open.
    detail.visible = detailOpen;
    o.nodes = {label, detail, node(tags::kBookBack, "EnemySprite", 575, 189, 0),
               node(tags::kBookRightArrow, "EnemySprite", 427, 198, 0),
               node(tags::kBookDetailClose, "EnemySprite", 320, 411, 0)};
    // Two columns 278 apart and rows 150 apart going down. Cell 4 is column 0, row 2, at (181, 736
    // - 300 = 436); cell 3 is column 1, row 1, at (459, 586). k / 2 has to stay an integer
    // division, or the two cells of a row would differ in height.
    for (int k = 0; k < tags::kBookCellsPerPage; ++k)
        o.nodes.push_back(node(tags::kBookCellFirst + k, "EnemySprite", 181.0f + 278 * (k % 2), 736.0f - 150 * (k / 2), 0));
    return o;
}

// A creature's number gives its page and cell by division with six cells to a page: 9 is page 1,
// cell 3, and 30 is page 5, cell 0. The right arrow is the one page control in book(), so an
// earlier page is reached by going forward past the end.
TEST(AutoplayPolicy, ThePictureBookOpensEachNewCreatureThenLeaves) {
    struct Case {
        Observation seen;
        std::vector<int> unviewed;
        eng::Vec2 tap;
    };
    const Case cases[] = {
        {book(0), {4}, {181, 436}},          // on its page: its cell (page 0, cell 4)
        {book(0), {9, 30}, {427, 198}},      // on a later page: forward
        {book(5), {2}, {427, 198}},          // forward wraps round from the last page
        {book(1), {9}, {459, 586}},          // creature 9 is page 1, cell 3
        {book(1, true), {9}, {320, 411}},    // open: close it first
        {book(3), {}, {575, 189}},           // nothing new: back to the aquarium
    };
    for (const Case& c : cases) {
        // A fresh memory for each row, so no row depends on a tap made in an earlier one.
        PlayerMemory memory;
        memory.unviewed = c.unviewed;
        const Move m = decide(c.seen, {Policy::Alternate}, memory);
        ASSERT_EQ(m.kind, Move::Tap);
        EXPECT_EQ(m.at.x, c.tap.x);
        EXPECT_EQ(m.at.y, c.tap.y);
    }
    // Without its controls the book cannot be played: the run says so.
    Observation bare;
    bare.scene = "KelpoZukan";
    PlayerMemory memory;
    // The stop comes at the first look, with no time passed, unlike the bare aquarium, which is
    // given kUnplayableSeconds first.
    EXPECT_EQ(decide(bare, {Policy::Alternate}, memory).kind, Move::Stop);
}

// -- The report -------------------------------------------------------------------------------------

RunRecord sampleRecord() {
    RunRecord r;
    r.status = "reached";
    r.policy = "speed";
    r.goal = "level 3";
    r.seed = 7;
    // A Moment is game seconds, then wall seconds: ten minutes of play in 1.5 seconds.
    r.end = {600, 1.5};
    r.sessions = 2;
    r.catches = 30;
    r.points = 170;
    r.collected = 6;
    r.level = 3;
    // Level reached, moment, then the speed and rarity levels after the choice.
    r.levelUps = {{2, {100, 0.25}, 2, 1}, {3, {590, 1.5}, 2, 2}};
    r.firstCatches = {{0, {10, 0.01}}};
    r.tweets = {{2, 50, {300, 0.75}}};
    // Game seconds, points and creatures collected. These feed the chart and do not appear in the
    // JSON. The last one is at 590, ten seconds before the end, which the chart test relies on.
    r.samples = {{10, 1, 1}, {590, 170, 6}};
    r.frames = 9000;
    r.memory = {{0.02, 0.1, 1, 120000}, {60.5, 0.5, 3000, 190000}};
    return r;
}

// The whole line is compared, so the order of the keys and the form of the numbers are fixed as
// well. The rate comes from catches and not from the creatures collected: 30 catches in 600
// seconds is 3 a minute. A completion that was not reached is written as null, while an empty
// reason leaves its key out.
TEST(AutoplayReport, OneJsonLineWithEveryMoment) {
    EXPECT_EQ(reportJson(sampleRecord()),
              "{\"status\":\"reached\",\"policy\":\"speed\",\"until\":\"level 3\",\"seed\":7,\"game_seconds\":600,"
              "\"wall_seconds\":1.5,\"sessions\":2,\"idle_stretches\":0,\"away_seconds\":0,\"catches\":30,\"points\":170,\"creatures\":6,\"level\":3,"
              "\"creatures_per_minute\":3,\"level_ups\":[{\"level\":2,\"game_seconds\":100,\"wall_seconds\":0.25,"
              "\"speed\":2,\"rarity\":1},{\"level\":3,\"game_seconds\":590,\"wall_seconds\":1.5,\"speed\":2,"
              "\"rarity\":2}],\"first_catches\":[{\"creature\":0,\"game_seconds\":10,\"wall_seconds\":0.01}],"
              "\"tweets\":1,\"tweet_bonuses\":[{\"level\":2,\"points\":50,\"game_seconds\":300,"
              "\"wall_seconds\":0.75}],\"completion\":null,\"frames\":9000,"
              "\"memory\":[{\"game_seconds\":0.02,\"wall_seconds\":0.1,\"frames\":1,\"rss_kb\":120000},"
              "{\"game_seconds\":60.5,\"wall_seconds\":0.5,\"frames\":3000,\"rss_kb\":190000}]}");
    // Without wall times, and with a reason and a completion.
    RunRecord stopped = sampleRecord();
    stopped.status = "stopped";
    stopped.reason = "the picture book is not playable yet";
    stopped.completion = Moment{590, 1.4};
    // The second argument turns off what is measured in wall time. The search below covers the
    // whole text, so it also catches a wall time left in a nested moment such as the completion,
    // which is given 1.4 here.
    const std::string json = reportJson(stopped, false);
    EXPECT_EQ(json.find("wall_seconds"), std::string::npos);
    // Resident memory is measured like wall time: left out with it, the samples' moments kept.
    EXPECT_EQ(json.find("rss_kb"), std::string::npos);
    EXPECT_NE(json.find("\"memory\":[{\"game_seconds\":0.02,\"frames\":1},"), std::string::npos) << json;
    EXPECT_NE(json.find("\"reason\":\"the picture book is not playable yet\""), std::string::npos);
    EXPECT_NE(json.find("\"completion\":{\"game_seconds\":590}"), std::string::npos);
    EXPECT_EQ(json.find('\n'), std::string::npos);
    // A run of no game time has no rate rather than a division by zero.
    RunRecord none;
    EXPECT_NE(reportJson(none).find("\"creatures_per_minute\":0"), std::string::npos);
}

// Samples follow game time, whatever the looks: one at the first look, then one at the first
// look past each mark; an idle stretch that jumps several marks gives one sample, not copies.
TEST(AutoplayMemory, SamplesAtTheFirstLookPastEachMarkOfGameTime) {
    MemorySampler sampler;
    std::vector<MemorySample> out;
    // The marks are the multiples of 60 and do not move with the samples. 59.9 is short of 60 and
    // 60.2 is past it; 119.99 is short of 120 and 150 is past it. 400 passes 180, 240, 300 and 360
    // and gives one sample. The next mark is then 420, so 420 gives a sample only 20 seconds after
    // the last.
    const double looks[] = {0.0167, 30, 59.9, 60.2, 61, 90, 119.99, 150, 400, 400.1, 420};
    // The frame count is made up at 60 a game second, so the sample at 60.2 must carry 3612, the
    // count at its own look and not at the mark.
    for (double game : looks) sampler.look({game, 0}, (long long)(game * 60), out);
    std::vector<double> at;
    for (const MemorySample& m : out) at.push_back(m.game);
    EXPECT_EQ(at, (std::vector<double>{0.0167, 60.2, 150, 400, 420}));
    EXPECT_EQ(out[1].frames, 3612);
    // The process's own resident set: more than nothing, less than the machine.
    EXPECT_GT(out[0].rssKb, 1000);
    // In kilobytes this is one tebibyte, and the 1000 above is about one megabyte. The bounds are
    // wide because the real figure depends on the machine; they mainly catch a wrong unit or a
    // failed reading.
    EXPECT_LT(out[0].rssKb, 1024LL * 1024 * 1024);
}

TEST(AutoplayReport, CompareTablesRunsSideBySide) {
    // The two runs differ only in policy and seed, so these are what tells their rows apart.
    RunRecord a = sampleRecord(), b = sampleRecord();
    b.policy = "rarity";
    b.seed = 42;
    const std::string json = compareJson({a, b});
    // rfind with position 0 can match only at the start of the text, which makes this a
    // starts-with check.
    EXPECT_EQ(json.rfind("{\"compare\":[{\"status\"", 0), 0u);
    EXPECT_NE(json.find("},{\"status\""), std::string::npos);
    const std::string table = compareTable({a, b});
    EXPECT_NE(table.find("\nspeed "), std::string::npos);
    // The line break in front pins the policy to the start of its row, and the run of spaces pins
    // the column widths, so a change of layout shows here.
    EXPECT_NE(table.find("\nrarity     42 "), std::string::npos);
}

TEST(AutoplayChart, LevelUpsAreMarkedAndFileNamesQuoted) {
    const RunRecord r = sampleRecord();
    // Inside single quotes gnuplot reads a doubled quote as one quote. Left as it is, the one in
    // the file name would end the string early and break the script.
    const std::string script = chartScript(r, "/tmp/run.dat", "/tmp/it's.png");
    EXPECT_NE(script.find("set output '/tmp/it''s.png'"), std::string::npos);
    EXPECT_NE(script.find("'L2'"), std::string::npos);
    EXPECT_NE(script.find("'L3'"), std::string::npos);
    // The second curve is drawn against the right-hand axis, since points reach 170 while
    // creatures reach 6 and would lie flat on the same scale.
    EXPECT_NE(script.find("axes x1y2"), std::string::npos);
    const std::string data = chartData(r);
    // Each row is hours, points and creatures: 10 / 3600 is 0.002778.
    EXPECT_NE(data.find("0.002778 1 1\n"), std::string::npos);  // 10 s in hours
    // The record has no sample at 600, so this row is added from its end time and final totals,
    // 600 / 3600 being 0.166667. Without it the curves would stop at the last sample, at 590
    // seconds.
    EXPECT_NE(data.find("0.166667 170 6\n"), std::string::npos);  // the end, 600 s
}

}  // namespace
}  // namespace autoplay
