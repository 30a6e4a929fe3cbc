// Seeded random event streams through the whole game on the null renderer and a real store: touches
// anywhere and on the title's buttons, the back key, background and foreground, host callbacks,
// restarts and damaged settings, with ticks in between. After every event the scene stack must be
// sound and every stored setting must hold a value the game itself writes.
//
// The play streams start on a finished tutorial and go on into the aquarium and the picture book:
// touches aimed at creatures and at both scenes' buttons, slides, the book pushed over the
// aquarium, clock jumps both ways while away, and damaged aquarium and book keys. They also check
// one card per slot, complete slot records, no key the game does not know, points that never fall
// and no repeated tag among the aquarium's and the book's own children.
//
// KELPO_FUZZ_SEEDS and KELPO_FUZZ_EVENTS override the amount of work (sanitizer builds run less by
// default). A failure names its seed and the last events, which the regression cases below replay.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/backends/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/UserDefault.h"
#include "game/app/GameApp.h"
#include "game/app/jni_exports.h"
#include "game/app/routing.h"
#include "game/app/top_layer.h"
#include "game/book/KelpoZukan.h"
#include "game/data/balance_constants.h"
#include "game/play/KelpoPlay.h"
#include "game/play/rules/creature_layout.h"
#include "game/play/rules/tutorial_steps.h"
#include "game/title/Kelpo_Top.h"
#include "game/ui/EnemySprite.h"
#include "store_invariants.h"
#include "tests/sanitizer_build.h"
#include "tests/scratch_dir.h"
#include "tools/session_io/node_search.h"

namespace {

using kelpo::testing::kSanitized;

int envCount(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

constexpr double kFrame = 1.0 / 60;

// Buttons of the title worth aiming at: menu hit areas, close buttons, switches, check box, credits.
const std::vector<int>& targetTags() {
    static const std::vector<int> tags = [] {
        std::vector<int> t = {150, 151, 152, 882, 883, 884, 720, 413};
        for (int i = 440; i < 444; ++i) t.push_back(i);
        for (int i = 450; i < 460; ++i) t.push_back(i);
        for (int i = 470; i < 474; ++i) t.push_back(i);
        for (int i = 420; i < 427; ++i) t.push_back(i);
        return t;
    }();
    return tags;
}

// The aquarium's creatures and buttons, the picture book's hit areas.
const std::vector<int>& playTargetTags() {
    static const std::vector<int> tags = [] {
        std::vector<int> t = {61, 62, 63, 64, 60112, 60100, 60033, 60034, 70100, 70101, 60200};
        for (int i = 0; i < 16; ++i) t.push_back(20000 + i);
        for (int i = 0; i < 16; ++i) t.push_back(20000 + i);  // creatures twice as often
        for (int i = 70000; i < 70006; ++i) t.push_back(i);
        return t;
    }();
    return tags;
}

// Values the game itself may store under each key it changes while running; a change to anything
// else is a fault. (Damaged values written before launch may stay as they are.)
const std::map<std::string, std::set<int>>& writtenValues() {
    static const std::map<std::string, std::set<int>> values = {
        {"setting_lang_type", {1, 2, 3, 4}},
        {"push_local_time", {5, 10, 15, 30, 60, 180, 360, 720, 1440, -1}},
        {"check_box_on_flg", {0, 1}},
        {"bgm_on_flg", {0, 1}},
        {"sound_on_flg", {0, 1}},
        {"NOW_ANDROI_POP_AD_FLG", {0, 1}},
        {"ADFURI_POP_SKIP_FLG", {0, 1}},  // 1 after a bonus, for the title
        {"only_one_start_flg", {1}},
        {"SYS_CTRL_SPEED_LVL", {1, 2, 3, 4, 5}},
        {"SYS_CTRL_RARE_LVL", {1, 2, 3, 4, 5}},
        {"SYS_GAME_ALL_CLEAR_FLG", {0, 1}},
        {"TUTORIAL_MODE_FLG", {0, 1}},
        {"TUTORIAL_COMP_FLG", {0, 1}},
    };
    return values;
}

constexpr int kAbsent = INT_MIN + 7;  // no stored value

// Settings written before launch, as a damaged or hand-edited store would hold them.
struct StoreDamage {
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, float>> floats;  // a key of the wrong type
};

class RandomEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = kelpo::testing::freshScratchDir("kelpo_random_events");
        savedLogLevel_ = eng::logLevel();
        eng::setLogLevel(eng::LogLevel::Quiet);  // missing pictures and host calls by the thousand
        eng::platform().clock = &clock_;
        eng::platform().random = &random_;
        eng::platform().device = &device_;
        director().setRenderer(&renderer_);
    }
    void TearDown() override {
        director().reset();
        director().startAnimation();
        director().setRenderer(nullptr);
        eng::NotificationCenter::instance().removeEverything();
        store().close();
        eng::resetPlatform();
        eng::setLogLevel(savedLogLevel_);
        std::filesystem::remove_all(dir_);
    }

    static eng::Director& director() { return eng::Director::instance(); }
    static eng::UserDefault& store() { return eng::UserDefault::instance(); }

    // -- One run ----------------------------------------------------------------------------------

    // A fresh store with `damage`, then the game launched as the activity would launch it.
    void launch(unsigned seed, const StoreDamage& damage, eng::Size window, const char* language) {
        director().reset();
        director().startAnimation();
        eng::NotificationCenter::instance().removeEverything();
        store().close();
        path_ = (dir_ / ("store_" + std::to_string(seed) + ".sqlite")).string();
        std::filesystem::remove(path_);
        ASSERT_TRUE(store().open(path_));
        for (const auto& [key, value] : damage.ints) store().setIntegerForKey(key, value);
        for (const auto& [key, value] : damage.floats) store().setFloatForKey(key, value);
        ASSERT_TRUE(store().flush());
        random_ = eng::SeededRandom(seed);
        clock_.set(1767225600);
        device_.setLanguageCode(language);
        director().setWinSize(window);
        renderer_.setWindowSize(window);
        background_ = false;
        if (!pGameApp) kelpo_native_init(int(window.width), int(window.height));
        else pGameApp->applicationDidFinishLaunching();
        tick();
        rememberStore();
        launchValues_ = last_;
        launchPoints_ = points_;
    }

    void tick() {
        if (background_) return;  // a phone sends no frames while the app is away
        director().mainLoop(kFrame);
        clock_.advance(kFrame);
    }

    void rememberStore() {
        commits_ = store().commitCount();
        for (const auto& [key, allowed] : writtenValues()) last_[key] = store().getIntegerForKey(key, kAbsent);
        for (int slot = 0; slot < kelpo::kSaveSlotCount; ++slot) slots_[slot] = slotRecord(slot);
        points_ = store().getIntegerForKey(kelpo::kSysCtrlNowMyPoint.name, 0);
    }

    // -- Invariants -------------------------------------------------------------------------------

    ::testing::AssertionResult sceneIsSound() const {
        const eng::Scene* running = director().getRunningScene();
        if (!running) return ::testing::AssertionFailure() << "no running scene";
        if (director().isInTransition()) return ::testing::AssertionSuccess();
        const auto& children = running->getChildren();
        if (children.size() != 1)
            return ::testing::AssertionFailure() << "running scene has " << children.size() << " children";
        if (kelpo::classifyTopLayer(running) == kelpo::TopLayer::None)
            return ::testing::AssertionFailure() << "top layer is a " << children.back()->typeName();
        if (director().sceneCount() < 1 || director().sceneCount() > 3)
            return ::testing::AssertionFailure() << director().sceneCount() << " scenes on the stack";
        if (const Kelpo_Top* title = kelpo::topLayerAs<Kelpo_Top>()) {
            if (title->getOpenPanel() < 0 || title->getOpenPanel() > 3)
                return ::testing::AssertionFailure() << "open panel " << title->getOpenPanel();
            if (title->getEffectLock() != 0 && title->getEffectLock() != 1)
                return ::testing::AssertionFailure() << "effect lock " << title->getEffectLock();
            if (auto r = panelIsSingle(*title); !r) return r;
        }
        if (const KelpoPlay* play = kelpo::topLayerAs<KelpoPlay>()) {
            if (auto r = aquariumIsSound(*play); !r) return r;
            if (auto r = stillCompletable(*play); !r) return r;
        }
        if (const KelpoZukan* book = kelpo::topLayerAs<KelpoZukan>()) {
            if (auto r = tagsAreSingle(*book, 1); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }

    // Among a layer's own children no tag from `first` on appears twice.
    static ::testing::AssertionResult tagsAreSingle(const eng::Node& layer, int first) {
        std::map<int, int> seen;
        for (const eng::Node* child : layer.getChildren())
            if (child->getTag() >= first && ++seen[child->getTag()] > 1)
                return ::testing::AssertionFailure() << layer.typeName() << ": tag " << child->getTag() << " twice";
        return ::testing::AssertionSuccess();
    }

    // One card per slot, and the creature list holds exactly the cards on the layer.
    static ::testing::AssertionResult aquariumIsSound(const KelpoPlay& play) {
        if (auto r = tagsAreSingle(play, 1); !r) return r;
        int cards = 0;
        for (const eng::Node* child : play.getChildren())
            cards += child->getTag() >= 20000 && child->getTag() < 20016;
        int listed = 0;
        for (const EnemySprite* card : play.catching().creatures) {
            if (card->getTag() < 20000 || card->getTag() >= 20016) continue;
            ++listed;
            if (card->getParent() != &play)
                return ::testing::AssertionFailure() << "card " << card->getTag() << " listed but not on the layer";
        }
        if (listed != cards)
            return ::testing::AssertionFailure() << cards << " cards on the layer, " << listed << " in the list";
        return damageIsRepaired(play);
    }

    // What a damaged store must not leave behind in the running aquarium: a viewed flag without its
    // caught flag or a flag the game never writes, a finished tutorial that keeps the picture-book
    // button locked. (Birth positions: birthsAreInside, after each flush.)
    static ::testing::AssertionResult damageIsRepaired(const KelpoPlay& play) {
        const auto& p = play.progress();
        for (int i = 0; i < kelpo::kCreatureCount; ++i) {
            const int flag = p.SYS_GET_CHARA_DSP_NEW_FLG[i];
            if (flag < 0 || flag > 2 || (flag == 2 && p.SYS_GET_CHARA_GET_FLG[i] != 1))
                return ::testing::AssertionFailure() << "creature " << i << ": new flag " << flag << ", caught "
                                                     << p.SYS_GET_CHARA_GET_FLG[i];
        }
        const auto& m = play.modes();
        if (m.TUTORIAL_MODE_FLG == 0 && m.TUTORIAL_COMP_FLG == 1 && m.TUTORIAL_STEP_NO < 3)
            return ::testing::AssertionFailure() << "finished tutorial at step " << m.TUTORIAL_STEP_NO;
        return ::testing::AssertionSuccess();
    }

    // What the running aquarium works with lets the game be completed whatever the store held: levels
    // 1..5 with the main level their sum, points from 0 up, the all clear and tutorial flags 0 or 1, a
    // tutorial that is over finished in both flags, and on a store with play beyond the tutorial no
    // tutorial running again.
    ::testing::AssertionResult stillCompletable(const KelpoPlay& play) const {
        const auto& p = play.progress();
        const auto& m = play.modes();
        auto inside = [](int v, int low, int high) { return v >= low && v <= high; };
        if (!inside(p.SYS_CTRL_SPEED_LVL, 1, 5) || !inside(p.SYS_CTRL_RARE_LVL, 1, 5) ||
            p.SYS_CTRL_MAIN_LVL != p.SYS_CTRL_SPEED_LVL + p.SYS_CTRL_RARE_LVL - 1)
            return ::testing::AssertionFailure() << "levels " << p.SYS_CTRL_SPEED_LVL << ", " << p.SYS_CTRL_RARE_LVL
                                                 << ", main " << p.SYS_CTRL_MAIN_LVL;
        if (p.SYS_CTRL_NOW_MY_POINT < 0) return ::testing::AssertionFailure() << "points " << p.SYS_CTRL_NOW_MY_POINT;
        if (!inside(m.SYS_GAME_ALL_CLEAR_FLG, 0, 1) || !inside(m.TUTORIAL_MODE_FLG, 0, 1) ||
            !inside(m.TUTORIAL_COMP_FLG, 0, 1) || (m.TUTORIAL_MODE_FLG == 0 && m.TUTORIAL_COMP_FLG != 1))
            return ::testing::AssertionFailure() << "all clear " << m.SYS_GAME_ALL_CLEAR_FLG << ", tutorial mode "
                                                 << m.TUTORIAL_MODE_FLG << ", completion " << m.TUTORIAL_COMP_FLG;
        if (progressAtLaunch_ && m.TUTORIAL_MODE_FLG != 0)
            return ::testing::AssertionFailure() << "the tutorial runs on a store with play beyond it";
        return ::testing::AssertionSuccess();
    }

    // A panel's nodes (tags 400..899: shadow, base, contents, close buttons) exist once at most, and
    // so does a close button; a second copy is a panel that was forgotten and opened again.
    static ::testing::AssertionResult panelIsSingle(const Kelpo_Top& title) {
        std::map<int, int> seen;
        int closeButtons = 0;
        for (const eng::Node* child : title.getChildren()) {
            const int tag = child->getTag();
            if (tag < 400 || tag >= 900) continue;
            if (++seen[tag] > 1) return ::testing::AssertionFailure() << "panel tag " << tag << " appears twice";
            if (tag >= 882 && tag <= 884 && ++closeButtons > 1)
                return ::testing::AssertionFailure() << "two close buttons";
        }
        if (title.getPanelShown() == 0 && closeButtons != 0)
            return ::testing::AssertionFailure() << "a close button without a panel";
        return ::testing::AssertionSuccess();
    }

    // After a flush every key the game changed holds one of the values it writes.
    ::testing::AssertionResult storeIsSound() {
        if (store().commitCount() == commits_) return ::testing::AssertionSuccess();
        commits_ = store().commitCount();
        for (const auto& [key, allowed] : writtenValues()) {
            const int now = store().getIntegerForKey(key, kAbsent);
            if (now != last_[key] && !allowed.count(now))
                return ::testing::AssertionFailure() << key << " became " << now << " (was " << last_[key] << ")";
            last_[key] = now;
        }
        if (play_) return playStoreIsSound();
        return ::testing::AssertionSuccess();
    }

    // Known keys only, slot records the game changed are whole, points never fall.
    ::testing::AssertionResult playStoreIsSound() {
        for (const eng::StoreEntry& e : store().keys())
            if (!kelpo::testing::knownSaveKeys().count(e.key))
                return ::testing::AssertionFailure() << "unknown key " << e.key;
        for (int slot = 0; slot < kelpo::kSaveSlotCount; ++slot) {
            const std::array<int, 4> record = slotRecord(slot);
            if (record == slots_[slot]) continue;
            const std::string problem = kelpo::testing::changedSlotRecordProblem(slots_[slot], record);
            if (!problem.empty()) return ::testing::AssertionFailure() << "slot " << slot << ": " << problem;
            slots_[slot] = record;
        }
        const int points = store().getIntegerForKey(kelpo::kSysCtrlNowMyPoint.name, 0);
        if (points < points_) return ::testing::AssertionFailure() << "points fell from " << points_ << " to " << points;
        if (points != points_ && points < 0) return ::testing::AssertionFailure() << "points stored as " << points;
        points_ = points;
        if (const KelpoPlay* play = kelpo::topLayerAs<KelpoPlay>()) return birthsAreInside(*play);
        return ::testing::AssertionSuccess();
    }

    // No creature on screen was born, or rebuilt, outside the aquarium (it would swim back for hours).
    static ::testing::AssertionResult birthsAreInside(const KelpoPlay& play) {
        const eng::Size win{play.layout().W, play.layout().H};
        for (const EnemySprite* card : play.catching().creatures) {
            const int slot = card->getTag() - 20000;
            if (slot < 0 || slot >= 16) continue;
            const eng::Vec2 birth{kelpo::readKey(store(), kelpo::kUdefSaveX, slot, win),
                                  kelpo::readKey(store(), kelpo::kUdefSaveY, slot, win)};
            if (!kelpo::insideSwimmingArea(play.layout().creatures, birth))
                return ::testing::AssertionFailure() << "slot " << slot << " born at " << birth.x << ", " << birth.y;
        }
        return ::testing::AssertionSuccess();
    }
    std::array<int, 4> slotRecord(int slot) {
        return {kelpo::readKey(store(), kelpo::kBornNoKey, slot), kelpo::readKey(store(), kelpo::kPaperNoKey, slot),
                kelpo::readKey(store(), kelpo::kArrowFlgKey, slot), kelpo::readKey(store(), kelpo::kUraomoteFlgKey, slot)};
    }

    // -- Events -----------------------------------------------------------------------------------

    // Where a touch goes: anywhere (a little outside the window too) or on a button of the top layer.
    eng::Vec2 touchPoint(std::mt19937& rng) {
        const eng::Size win = director().getWinSize();
        if (rng() % 2 == 0) {
            const std::vector<int>& tags = play_ && rng() % 3 != 0 ? playTargetTags() : targetTags();
            const int tag = tags[rng() % tags.size()];
            const eng::Node* top = session_io::topLayerOf(director().getRunningScene());
            if (const eng::Node* node = session_io::findByTag(top, tag)) {
                const eng::Size size = node->getContentSize();
                return node->convertToWorldSpace({size.width / 2, size.height / 2});
            }
        }
        std::uniform_real_distribution<float> x(-20, win.width + 20), y(-20, win.height + 20);
        return {x(rng), y(rng)};
    }

    void hostCallback(std::mt19937& rng, std::ostream& log) {
        static const int alertTags[] = {INT_MIN, -7, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11, 12, 999, INT_MAX};
        static const int buttons[] = {-1, 0, 1, 2, 3, 4, 1000};
        const int kind = int(rng() % 6);
        if (kind == 0) {
            const int tag = alertTags[rng() % std::size(alertTags)], btn = buttons[rng() % std::size(buttons)];
            log << "alert " << tag << ' ' << btn;
            director().queueTask([tag, btn] { pGameApp->Android_Alert_BTN(tag, btn); });
        } else if (kind == 1) {
            const int flag = int(rng() % 4) - 1;
            log << "tweet " << flag;
            director().queueTask([flag] { pGameApp->Android_TwitterNotInstall(flag); });
        } else if (kind <= 3) {
            log << "ad closed";
            director().queueTask([] { pGameApp->CloseAdfuriPop(); });
        } else if (kind == 4) {
            log << "system exit";
            director().queueTask([] { pGameApp->AndroidSystemExit(); });
        } else {
            log << "exit cancelled";
            director().queueTask([] { Java_com_vantorel_tombravel_tombravel_AdfuriPopClosedEXITCancel(nullptr, nullptr); });
        }
    }

    // What only the play streams do; false when it does not apply to the screen shown.
    bool playEvent(std::mt19937& rng, std::ostream& log) {
        eng::TouchDispatcher& touches = *director().getTouchDispatcher();
        const eng::Size win = director().getWinSize();
        const unsigned kind = rng() % 6;
        if (director().isInTransition()) return false;
        if (kind == 0) {
            // The title's touch to start: the middle of the screen, away from the menu.
            const Kelpo_Top* title = kelpo::topLayerAs<Kelpo_Top>();
            if (!title || title->getOpenPanel() != 0) return false;
            const eng::Vec2 p{win.width / 2, win.height * 0.55f};
            log << "start " << p.x << ' ' << p.y;
            touches.touchBegan(p);
            touches.touchEnded(p);
            return true;
        }
        if (kind == 1) {
            // The picture book over the aquarium, as its book button pushes it.
            if (!kelpo::topLayerAs<KelpoPlay>() || director().sceneCount() > 2) return false;
            log << "push book";
            KelpoZukan::pushOverRunningScene();
            return true;
        }
        if (kind == 2) {
            // The host's remaining callbacks, through the library's exported entry points.
            if (rng() % 2) {
                log << "aid on push";
                director().queueTask([] { Java_com_vantorel_tombravel_tombravel_AndroidAidOnPush(nullptr, nullptr); });
            } else {
                log << "exit sound stop";
                director().queueTask([] { Java_com_vantorel_tombravel_tombravel_AndroidSystemExitSoundStop(nullptr, nullptr); });
            }
            return true;
        }
        // A slide across the screen, one move a tick, released or cancelled at the end.
        const eng::Vec2 from = touchPoint(rng), to = touchPoint(rng);
        const int n = 2 + int(rng() % 20);
        const bool cancel = rng() % 6 == 0;
        log << "slide " << from.x << ' ' << from.y << " to " << to.x << ' ' << to.y << " in " << n << (cancel ? " cancelled" : "");
        touches.touchBegan(from);
        for (int i = 1; i <= n; ++i) {
            tick();
            const float t = float(i) / float(n);
            touches.touchMoved({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        if (cancel) touches.touchCancelled();
        else touches.touchEnded(to);
        return true;
    }

    // One random event; its description goes to `log`.
    void randomEvent(std::mt19937& rng, std::ostream& log) {
        eng::TouchDispatcher& touches = *director().getTouchDispatcher();
        if (background_) {
            if (rng() % 4 == 0) {
                log << "foreground";
                background_ = false;
                pGameApp->applicationWillEnterForeground();
            } else if (rng() % 3 == 0) {
                hostCallback(rng, log);  // answered while away, delivered on return
            } else if (play_ && rng() % 3 == 0) {
                // The wall clock while away: hours or days on, or set back.
                static const int jumps[] = {-86400 * 3, -3600, -61, 59, 600, 3600 * 5, 86400 * 2, 86400 * 40};
                const int jump = jumps[rng() % std::size(jumps)];
                log << "clock " << (jump > 0 ? "+" : "") << jump;
                clock_.advance(jump);
            } else {
                log << "away";
            }
            return;
        }
        if (play_ && rng() % 8 == 0 && playEvent(rng, log)) return;
        const unsigned roll = rng() % 100;
        if (roll < 16) {
            const eng::Vec2 p = touchPoint(rng);
            log << "tap " << p.x << ' ' << p.y;
            touches.touchBegan(p);
            touches.touchEnded(p);
        } else if (roll < 26) {
            const eng::Vec2 p = touchPoint(rng);
            log << "down " << p.x << ' ' << p.y;
            touches.touchBegan(p);
        } else if (roll < 36) {
            const eng::Vec2 p = touchPoint(rng);
            log << "move " << p.x << ' ' << p.y;
            touches.touchMoved(p);
        } else if (roll < 44) {
            const eng::Vec2 p = touchPoint(rng);
            log << "up " << p.x << ' ' << p.y;
            touches.touchEnded(p);
        } else if (roll < 47) {
            log << "cancel";
            touches.touchCancelled();
        } else if (roll < 51) {
            log << "back";
            director().getKeypadDispatcher()->dispatchBack();
        } else if (roll < 54) {
            log << "background";
            pGameApp->applicationDidEnterBackground();
            background_ = true;
        } else if (roll < 62) {
            hostCallback(rng, log);
        } else if (roll < 66) {
            // The aquarium's home button: it reports the end, then pops itself.
            if (kelpo::topLayerAs<KelpoPlay>() && !director().isInTransition()) {
                log << "aquarium home";
                eng::NotificationCenter::instance().postNotification("Game_End");
                director().popScene();
            } else {
                log << "tick";
                tick();
            }
        } else if (roll < 67) {
            log << "surface re-created";
            const eng::Size win = director().getWinSize();
            kelpo_native_init(int(win.width), int(win.height));
        } else {
            // Mostly single frames, sometimes long enough for a wipe or a fade to finish.
            const unsigned kind = rng() % 10;
            const int n = kind < 7 ? 1 : kind < 9 ? 2 + int(rng() % 9) : 20 + int(rng() % 11);
            log << "ticks " << n;
            for (int i = 0; i < n; ++i) tick();
        }
    }

    // Damage that a store may hold when the game starts.
    StoreDamage randomDamage(std::mt19937& rng) const {
        struct Choice {
            const char* key;
            std::vector<int> values;
        };
        static const Choice choices[] = {
            {"setting_lang_type", {0, 1, 2, 3, 4, 5, -7, 999}},
            {"push_local_time", {-1, 0, 7, 30, INT_MAX, -300, INT_MIN}},
            {"check_box_on_flg", {0, 1, 2}},
            {"only_one_start_flg", {0, 1, 1}},
            {"LOCAL_NOTI_ON_OFF_FLG", {0, 1, 3}},
            {"APL_JUDGE_MODE", {0, 0, 1}},
            {"ADFURI_POP_SKIP_FLG", {0, 1}},
            {"bgm_on_flg", {0, 1, 9}},
            {"SYS_GAME_ALL_CLEAR_FLG", {0, 1}},
        };
        StoreDamage d;
        for (const Choice& c : choices)
            if (rng() % 2) d.ints.emplace_back(c.key, c.values[rng() % c.values.size()]);
        if (rng() % 8 == 0) d.floats.emplace_back("setting_lang_type", 2.5f);
        if (rng() % 8 == 0) d.floats.emplace_back("push_local_time", -1e9f);
        if (play_) addPlayDamage(rng, d);
        return d;
    }

    // A finished tutorial, and now and then damaged aquarium and picture-book keys.
    static void addPlayDamage(std::mt19937& rng, StoreDamage& d) {
        d.ints.emplace_back("TUTORIAL_MODE_FLG", 0);
        d.ints.emplace_back("TUTORIAL_COMP_FLG", 1);
        struct Choice {
            const char* key;
            std::vector<int> values;
        };
        static const Choice choices[] = {
            {"SYS_CTRL_NOW_MY_POINT", {0, 5, 120, 4000, -30, INT_MAX - 3, INT_MIN}},
            {"SYS_CTRL_SPEED_LVL", {1, 2, 5, 0, 9, -1, 6, 10, 31, 62, 1000000, INT_MAX, INT_MIN, -100}},
            {"SYS_CTRL_RARE_LVL", {1, 3, 5, 0, 77, 6, 10, 62, 1000000, INT_MAX, INT_MIN, -100}},
            {"LAST_ONE_CHARA_CHEET_FLG", {0, 1, 2, 5}},
            {"LAST_ONE_CHARA_START_TIME", {0, 1767225000, INT_MAX}},
            {"TopTimeIN", {0, 1767220000, 1767300000, -5}},
            {"LAST_BOTN_TIME_STAMP", {0, 1767225500, INT_MAX}},
            {"page_or_pnl_flg", {0, 1, 2, -1}},
            {"last_dsp_chara", {0, 7, 30, 31, -4, 9999}},
            {"YOUTUBE_DSP_CLOSE_CNT", {0, 3, -1, 1000}},
            {"tgl_ad_no", {0, 1, 2, 50, -1}},
            {"NOW_DSP_YOUTUBE_FLG", {0, 1, 3}},
            {"SYS_GAME_ALL_CLEAR_FLG", {0, 1, 2, -1, INT_MAX}},
        };
        for (const Choice& c : choices)
            if (rng() % 3 == 0) d.ints.emplace_back(c.key, c.values[rng() % c.values.size()]);
        static const char* const creatureFlags[] = {"SYS_GET_CHARA_GET_%02d_FLG", "SYS_GET_CHARA_DSP_NEW_%02d_FLG"};
        const int caught = int(rng() % 32);  // the first `caught` creatures caught, some damaged flags
        static const int damagedNewFlags[] = {-3, 3, 2, 7};  // 2 also on creatures never caught
        for (int i = 0; i < kelpo::kCreatureCount; ++i) {
            const int flag = i < caught ? 1 + int(rng() % 2) : 0;
            d.ints.emplace_back(kelpo::indexedKey(creatureFlags[0], i), rng() % 40 == 0 ? 7 : std::min(flag, 1));
            d.ints.emplace_back(kelpo::indexedKey(creatureFlags[1], i),
                                rng() % 20 == 0 ? damagedNewFlags[rng() % std::size(damagedNewFlags)] : flag);
        }
        // Tutorial flags the game never writes: the store has progress whenever a creature beyond
        // the first is caught or a level is above 1 (checked at launch: the points stay).
        // Also the pair the game writes only at the tutorial's start (1, 0) and the completion without
        // the mode's end (0, 0): with progress the tutorial must not run again nor zero the points.
        if (rng() % 5 == 0) d.ints.emplace_back("TUTORIAL_COMP_FLG", rng() % 2 ? 7 : 0);
        if (rng() % 8 == 0) d.floats.emplace_back("TUTORIAL_COMP_FLG", 0.5f);
        if (rng() % 5 == 0) d.ints.emplace_back("TUTORIAL_MODE_FLG", std::array{7, 2, 1, 1}[rng() % 4]);
        if (rng() % 5 == 0) d.ints.emplace_back("TUTORIAL_STEP_NO", int(rng() % 4) - 1);
        if (rng() % 10 == 0) d.floats.emplace_back("TUTORIAL_STEP_NO", 4.5f);
        static const std::array<int, 4> records[] = {
            {-1, -2, -2, -1}, {3, 2, 0, 0}, {30, -1, 1, 1}, {31, 0, 0, 0}, {-9, 7, 5, 3}, {12, 99, 1, 0}};
        for (int slot = 0; slot < kelpo::kSaveSlotCount; ++slot) {
            if (rng() % 3 != 0) continue;
            const std::array<int, 4>& r = records[rng() % std::size(records)];
            const char* const keys[] = {"BORN_NO_KEY_%02d", "PAPER_NO_KEY_%02d", "ARROW_FLG_KEY_%02d", "URAOMOTE_FLG_KEY_%02d"};
            for (int k = 0; k < 4; ++k) d.ints.emplace_back(kelpo::indexedKey(keys[k], slot), r[k]);
            static const float farAway[] = {-5000.0f, 1e6f, -1e6f, 1e9f, -1e9f};
            static const float longWaits[] = {-1e9f, 1e6f, 1e9f, 1e12f};
            static const char* const timerKeys[] = {"COUNT_DOWN_TIMER_%02d", "COUNT_DOWN_SETTIME_%02d", "COUNT_DOWN_STA_%02d"};
            if (rng() % 4 == 0)
                d.floats.emplace_back(kelpo::indexedKey(timerKeys[rng() % 3], slot), longWaits[rng() % std::size(longWaits)]);
            if (rng() % 4 == 0)
                d.floats.emplace_back(kelpo::indexedKey(rng() % 2 ? "UDEF_SAVE_X_%02d" : "UDEF_SAVE_Y_%02d", slot),
                                      farAway[rng() % std::size(farAway)]);
        }
        if (rng() % 6 == 0) d.floats.emplace_back("mon_time", rng() % 2 ? 1e12f : -100.0f);
        if (rng() % 8 == 0) d.floats.emplace_back("BORN_NO_KEY_00", 2.0f);  // wrong type
        if (rng() % 8 == 0) d.floats.emplace_back("DIN_BIG_CHARA_TJ_HST", 1e30f);
    }

    // Runs one seed; the first broken invariant fails the test with the last events. `fixed` replaces
    // the drawn damage.
    void runSeed(unsigned seed, int events, const StoreDamage* fixed = nullptr) {
        std::mt19937 rng(seed);
        static const eng::Size windows[] = {{640, 1136}, {640, 1136}, {320, 480}, {768, 1024}, {1080, 1920}};
        static const char* languages[] = {"en", "ja", "zh", "fr", ""};
        const eng::Size window = windows[rng() % std::size(windows)];
        const char* language = languages[rng() % std::size(languages)];
        const StoreDamage drawn = randomDamage(rng);
        const StoreDamage& damage = fixed ? *fixed : drawn;
        launch(seed, damage, window, language);
        if (HasFatalFailure()) return;
        progressAtLaunch_ = play_ && storeHasProgress(damage);

        std::deque<std::string> recent;
        auto fail = [&](const ::testing::AssertionResult& r, int step) {
            std::ostringstream trail;
            for (const std::string& e : recent) trail << "\n  " << e;
            ADD_FAILURE() << "seed " << seed << ", event " << step << ": " << r.message() << "\nlast events:" << trail.str();
        };
        for (int step = 0; step < events; ++step) {
            std::ostringstream e;
            if (rng() % 400 == 0) {
                // Killed and started again on the same store.
                e << "restart";
                director().reset();
                store().close();
                ASSERT_TRUE(store().open(path_));
                background_ = false;
                director().startAnimation();
                pGameApp->applicationDidFinishLaunching();
                tick();
                rememberStore();
            } else {
                randomEvent(rng, e);
            }
            recent.push_back(e.str());
            if (recent.size() > 24) recent.pop_front();
            for (const auto& r : {sceneIsSound(), storeIsSound()})
                if (!r) return fail(r, step);
            noteReach();
        }

        // Left alone for a while, every effect ends and nothing stays unsaved.
        if (background_) {
            background_ = false;
            pGameApp->applicationWillEnterForeground();
        }
        director().getTouchDispatcher()->touchCancelled();
        for (int i = 0; i < 120; ++i) tick();
        recent.push_back("settle 120 ticks");
        for (const auto& r : {sceneIsSound(), storeIsSound()})
            if (!r) return fail(r, events);
        if (director().isInTransition()) return fail(::testing::AssertionFailure() << "still in a transition", events);
        if (const Kelpo_Top* title = kelpo::topLayerAs<Kelpo_Top>(); title && title->getEffectLock() != 0)
            return fail(::testing::AssertionFailure() << "the title's switches stay locked", events);
        if (const KelpoZukan* book = kelpo::topLayerAs<KelpoZukan>()) {
            if (book->pagingState().scrollLock || book->getZoomLock() != 0)
                return fail(::testing::AssertionFailure() << "the picture book stays locked", events);
            const bool detail = book->pagingState().view == kelpo::BookView::Detail;
            for (int i = 0; i < kelpo::kCreatureCount; ++i)
                if (book->bigPanel(i)->getChildren().empty() == (detail && i == book->pagingState().creature))
                    return fail(::testing::AssertionFailure() << "big panel " << i << " contents", events);
        }
        if (store().pendingCount() != 0)
            return fail(::testing::AssertionFailure() << store().pendingCount() << " writes never flushed", events);
    }

    // The damage shows play beyond the tutorial: a creature other than the tutorial's caught, a level
    // above 1, the all clear, or more points than the tutorial's four catches of creature 0 pay.
    static bool storeHasProgress(const StoreDamage& damage) {
        std::map<std::string, int> ints;
        for (const auto& [key, value] : damage.ints) ints[key] = value;
        for (const auto& [key, value] : damage.floats) ints.erase(key);
        bool progress = ints["SYS_CTRL_SPEED_LVL"] > 1 || ints["SYS_CTRL_RARE_LVL"] > 1 ||
                        ints["SYS_GAME_ALL_CLEAR_FLG"] == 1 ||
                        ints["SYS_CTRL_NOW_MY_POINT"] > kelpo::kTutorialCatchCount * kelpo::kCreaturePoint[0];
        for (int i = 1; i < kelpo::kCreatureCount; ++i)
            progress = progress || ints[kelpo::indexedKey("SYS_GET_CHARA_GET_%02d_FLG", i)] == 1;
        return progress;
    }

    // What the streams got to, so that a change of tags or layout cannot leave them touching nothing.
    struct Reach {
        bool aquarium = false, panel = false, languageChanged = false, reminderChanged = false, book = false,
             caught = false;
        long events = 0, aquariumEvents = 0, bookEvents = 0;
    };
    void noteReach() {
        ++reach_.events;
        if (kelpo::topLayerAs<KelpoPlay>()) reach_.aquarium = true, ++reach_.aquariumEvents;
        if (kelpo::topLayerAs<KelpoZukan>()) reach_.book = true, ++reach_.bookEvents;
        if (play_ && points_ > launchPoints_) reach_.caught = true;
        if (const Kelpo_Top* title = kelpo::topLayerAs<Kelpo_Top>(); title && title->getOpenPanel() != 0) reach_.panel = true;
        if (store().commitCount() != reachCommits_) {
            reachCommits_ = store().commitCount();
            if (last_["setting_lang_type"] != launchValues_["setting_lang_type"]) reach_.languageChanged = true;
            if (last_["push_local_time"] != launchValues_["push_local_time"]) reach_.reminderChanged = true;
        }
    }

    eng::LogLevel savedLogLevel_ = eng::LogLevel::Warn;
    Reach reach_;
    std::uint64_t reachCommits_ = 0;
    std::map<std::string, int> launchValues_;
    std::filesystem::path dir_;
    std::string path_;
    eng::NullRenderer renderer_;
    eng::ManualClock clock_;
    eng::SeededRandom random_{1};
    eng::DeviceInfo device_;
    bool background_ = false;
    std::uint64_t commits_ = 0;
    std::map<std::string, int> last_;
    bool play_ = false;  // the play streams: finished tutorial, aquarium and picture book
    std::array<std::array<int, 4>, kelpo::kSaveSlotCount> slots_{};
    int points_ = 0, launchPoints_ = 0;
    bool progressAtLaunch_ = false;  // the store launched with play beyond the tutorial
};

TEST_F(RandomEventsTest, SeededStreamsKeepTheSceneStackAndTheStoreSound) {
    const int seeds = envCount("KELPO_FUZZ_SEEDS", kSanitized ? 100 : 200);
    const int events = envCount("KELPO_FUZZ_EVENTS", kSanitized ? 1500 : 2000);
    for (int seed = 1; seed <= seeds && !HasFailure(); ++seed) runSeed(unsigned(seed), events);
    EXPECT_TRUE(reach_.aquarium);
    EXPECT_TRUE(reach_.panel);
    if (seeds >= 20) {  // rarer: a button pressed with the settings panel open and no flash running
        EXPECT_TRUE(reach_.languageChanged);
        EXPECT_TRUE(reach_.reminderChanged);
    }
}

TEST_F(RandomEventsTest, PlayStreamsKeepTheAquariumTheBookAndTheStoreSound) {
    play_ = true;
    const int seeds = envCount("KELPO_FUZZ_PLAY_SEEDS", kSanitized ? 40 : 120);
    const int events = envCount("KELPO_FUZZ_EVENTS", kSanitized ? 1500 : 2000);
    for (int seed = 1; seed <= seeds && !HasFailure(); ++seed) runSeed(unsigned(1000 + seed), events);
    std::printf("%d seeds, %ld events: %ld in the aquarium, %ld in the picture book\n", seeds, reach_.events,
                reach_.aquariumEvents, reach_.bookEvents);
    EXPECT_TRUE(reach_.aquarium);
    EXPECT_TRUE(reach_.book);
    EXPECT_TRUE(reach_.caught);
}

// Each int key the game reads, alone at either end of the int range on a finished tutorial (a
// key with an index: all its indexes at once), through a short play stream. The sanitizer build
// stops at the first signed overflow.
TEST_F(RandomEventsTest, EveryStoredIntAtEitherEndOfTheRangePlaysOn) {
    play_ = true;
    std::map<std::string, std::vector<std::string>> groups;  // "SYS_GET_CHARA_GET_%02d_FLG" -> its keys
    for (const kelpo::RegisteredKey& key : kelpo::saveKeyRegistry()) groups[key.name] = kelpo::namesOf(key);
    const int events = envCount("KELPO_FUZZ_EXTREME_EVENTS", kSanitized ? 120 : 250);
    unsigned seed = 5000;
    for (const auto& [group, keys] : groups)
        for (int end : {INT_MIN, INT_MAX}) {
            if (HasFailure()) return;
            SCOPED_TRACE(testing::Message() << group << " = " << end);
            StoreDamage damage;
            damage.ints = {{"TUTORIAL_MODE_FLG", 0}, {"TUTORIAL_COMP_FLG", 1}};
            for (const std::string& key : keys) damage.ints.emplace_back(key, end);
            runSeed(++seed, events, &damage);
        }
    EXPECT_GT(groups.size(), 50u);
    EXPECT_TRUE(reach_.aquarium);
}

}  // namespace
