#include "tools/autoplay/policy.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "tools/autoplay/scene_tags.h"

namespace autoplay {

namespace {

Move tap(eng::Vec2 at, int creature = 0) {
    Move m;
    m.kind = Move::Tap;
    m.at = at;
    m.creature = creature;
    return m;
}

Move wait(int frames = kLookFrames) {
    Move m;
    m.kind = Move::Wait;
    m.frames = frames;
    return m;
}

Move stop(std::string reason) {
    Move m;
    m.kind = Move::Stop;
    m.reason = std::move(reason);
    return m;
}

// A button the player can press: there, shown fully and taking touches (the level-up panel shows
// its buttons a moment before it enables them).
const SeenNode* ready(const SeenNode* n) { return n && n->shownFully() && n->enabled ? n : nullptr; }

// Once the title has settled, and again every few seconds while it stays (the start's iris keeps
// the title on top for a moment; touches meanwhile are ignored).
Move title(const Observation& seen, PlayerMemory& memory) {
    if (memory.sceneSeconds < 1.0 + 5.0 * memory.titleTouches) return wait();
    ++memory.titleTouches;
    // The upper part of the window, away from the menu band at the bottom.
    return tap({seen.window.width * 0.5f, seen.window.height * 0.7f});
}

// The tweet offer the player opened: accept it with --tweet, else decline it, as a player who
// does not tweet would; once accepted, give the game time to post, then go tweeting.
std::optional<Move> tweetOffer(const Style& style, PlayerMemory& memory) {
    switch (memory.tweet) {
    case TweetStep::None: return std::nullopt;
    case TweetStep::Offered: {
        Move m;
        m.kind = Move::Answer;
        m.alert = kTweetOfferAlert;
        m.button = style.tweet ? kAcceptButton : kDeclineButton;
        memory.tweet = style.tweet ? TweetStep::Posting : TweetStep::None;
        memory.tweetSeconds = 0;
        return m;
    }
    case TweetStep::Posting: break;
    }
    if (memory.tweetSeconds < kPostTweetSeconds) return wait();
    memory.tweet = TweetStep::None;
    Move m;
    m.kind = Move::Tweet;
    return m;
}

// The TWITTER button while its gift badge offers today's bonus. The button stays enabled while
// the bird flies in its place (it is transparent then), so what counts is that it takes touches.
const SeenNode* tweetButton(const SeenNode* badge, const SeenNode* button) {
    return badge && badge->shown() && button && button->visible && button->enabled ? button : nullptr;
}

Move aquarium(const Observation& seen, const Style& style, PlayerMemory& memory) {
    if (std::optional<Move> m = tweetOffer(style, memory)) return *m;
    // Every node the aquarium asks for, in one pass over the look.
    const auto [congratulationClose, speedUp, rarityUp, book, badge, arrow, giftBadge, tweet, gauge] =
        seen.findEach(std::array<int, 9>{tags::kCongratulationClose, tags::kSpeedUpButton, tags::kRarityUpButton,
                                         tags::kBookHitArea, tags::kBookNewBadge, tags::kTutorialBookArrow,
                                         tags::kGiftBadge, tags::kTweetButton, tags::kGaugeFrame});
    if (const SeenNode* close = ready(congratulationClose)) return tap(close->centre);
    const SeenNode* speed = ready(speedUp);
    const SeenNode* rarity = ready(rarityUp);
    if (speed || rarity) {
        // A tap the panel ignores changes no level, so the same choice is made again.
        const int want = upgradeButton(style.policy, memory.speed, memory.rarity);
        const SeenNode* press = want == tags::kSpeedUpButton ? (speed ? speed : rarity) : (rarity ? rarity : speed);
        return tap(press->centre);
    }
    // A panel on its way in: its buttons take touches once shown.
    if (speedUp || rarityUp || congratulationClose) return wait();

    if (book && ((badge && badge->shown()) || (arrow && arrow->shown()))) return tap(book->centre);
    if (const SeenNode* button = style.tweet ? tweetButton(giftBadge, tweet) : nullptr) {
        memory.tweet = TweetStep::Offered;
        return tap(button->centre);
    }

    bool entering = false;
    for (const SeenNode& n : seen.nodes) {
        // A card may be transparent itself with its picture drawn as a child: visible is what counts.
        if (!tags::isCreatureTag(n.tag) || std::strcmp(n.type, "EnemySprite") != 0 || !n.visible) continue;
        if (n.runs(tags::kActionEntrance)) {
            entering = true;
            continue;
        }
        // Caught already and flying away.
        if (!n.runs(tags::kActionPath)) continue;
        const bool onScreen = n.centre.x >= 0 && n.centre.x <= seen.window.width && n.centre.y >= 0 &&
                              n.centre.y <= seen.window.height;
        if (onScreen) {
            memory.idleSeconds = 0;
            return tap(n.centre, n.tag);
        }
        entering = true;
    }
    // Without its level display and picture-book button the aquarium is not the game's yet.
    const bool bare = !book && !gauge;
    if (bare && !entering) {
        if (memory.sceneSeconds >= kUnplayableSeconds)
            return stop("the aquarium shows nothing to play: no creature, level display or picture-book button");
        return wait();
    }
    if (!entering && memory.idleSeconds >= kPatienceSeconds) {
        memory.idleSeconds = 0;
        Move m;
        m.kind = Move::Idle;
        return m;
    }
    return wait();
}

// The page the position label shows ("3/6" is page 2); -1 when it shows none.
int shownPage(const Observation& seen) {
    const SeenNode* label = seen.find(tags::kBookPositionLabel);
    if (!label || !label->shown()) return -1;
    const int page = std::atoi(label->text.c_str());
    return page >= 1 ? page - 1 : -1;
}

Move pictureBook(const Observation& seen, const PlayerMemory& memory) {
    const SeenNode* detail = seen.find(tags::kBookDetailLabel);
    if (detail && detail->visible) {
        // A creature is open: close it (the close waits for its zoom; touches meanwhile are ignored).
        if (const SeenNode* close = seen.find(tags::kBookDetailClose)) return tap(close->centre);
        return wait();
    }
    if (memory.unviewed.empty()) {
        if (const SeenNode* back = seen.find(tags::kBookBack)) return tap(back->centre);
        return stop("the picture book shows no back button");
    }
    const int want = memory.unviewed.front();
    const int page = shownPage(seen);
    if (page < 0) return wait();
    if (page == want / tags::kBookCellsPerPage) {
        if (const SeenNode* cell = seen.find(tags::kBookCellFirst + want % tags::kBookCellsPerPage)) return tap(cell->centre);
        return stop("the picture book shows no cell for creature " + std::to_string(want));
    }
    // Forward wraps round from the last page; a press while a page still scrolls is ignored.
    if (const SeenNode* next = seen.find(tags::kBookRightArrow)) return tap(next->centre);
    return stop("the picture book shows no arrow to page with");
}

}  // namespace

bool caught(const Observation& after, int creatureTag) {
    const SeenNode* n = after.find(creatureTag);
    return !n || !n->runs(tags::kActionPath);
}

void passTime(PlayerMemory& memory, double seconds) {
    memory.sceneSeconds += seconds;
    memory.idleSeconds += seconds;
    memory.tweetSeconds += seconds;
}

int upgradeButton(Policy policy, int speed, int rarity) {
    switch (policy) {
    case Policy::Speed: return tags::kSpeedUpButton;
    case Policy::Rarity: return tags::kRarityUpButton;
    case Policy::Alternate: break;
    }
    return speed <= rarity ? tags::kSpeedUpButton : tags::kRarityUpButton;
}

Move decide(const Observation& seen, const Style& style, PlayerMemory& memory) {
    if (seen.scene != memory.scene) {
        memory.scene = seen.scene;
        memory.sceneSeconds = 0;
        memory.idleSeconds = 0;
        memory.titleTouches = 0;
    }
    if (seen.scene == "Kelpo_Top") return title(seen, memory);
    if (seen.scene == "transition") return wait();
    if (seen.scene == "KelpoPlay") return aquarium(seen, style, memory);
    if (seen.scene == "KelpoZukan") return pictureBook(seen, memory);
    return stop("no scene of the game is running");
}

}  // namespace autoplay
