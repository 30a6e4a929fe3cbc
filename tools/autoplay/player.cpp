#include "tools/autoplay/player.h"

#include <chrono>
#include <cstdio>

#include "tools/autoplay/memory_sampler.h"
#include "tools/autoplay/observation.h"
#include "tools/autoplay/policy.h"
#include "tools/autoplay/progress.h"
#include "tools/autoplay/screenshots.h"
#include "tools/autoplay/trying.h"
#include "tools/drive/session.h"
#include "tools/session_io/stop_signal.h"

namespace autoplay {

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The host's report after a tweet: any value but 1 (the tweet app is missing) means handed over.
constexpr double kTweetHandedOver = 0;

class Run {
public:
    Run(const Options& options, drive::Session& session)
        : options_(options), session_(session), screenshots_(options.screenshots) {
        record_.policy = policyName(options.policy);
        record_.goal = goalText(options.until);
        record_.seed = options.drive.seed;
        start_ = std::chrono::steady_clock::now();
    }

    RunRecord play() {
        // Started again on a store played before, the clock goes on from it (autoplay_options.h).
        if (const long long clock = startClock(options_, latestStoredTime()); clock != options_.drive.clock)
            command(session_io::Op::Clock, {double(clock)});
        if (!command(session_io::Op::Launch)) return stopped("the game could not be launched");
        game_ = kFrame;
        record_.frames = 1;
        note(progress_.read());
        PlayerMemory memory;
        while (true) {
            if (session_io::stopSignal()) return stopped("stopped by a signal");
            const Progress& now = progress_.read();
            note(now);
            if (reached(now)) {
                record_.status = "reached";
                return finish();
            }
            if (game_ >= kMaxGameSeconds) return stopped("the goal was not reached in 30 days of game time");
            if (game_ - lastProgress_ >= kStallSeconds)
                return stopped("no progress in ten minutes of game time (points " + std::to_string(now.points) +
                               ", level " + std::to_string(now.mainLevel()) + ", " + std::to_string(now.collected) +
                               " creatures, " + std::to_string(now.viewed) + " viewed); the player was " + trying_.text());
            // A look right after a tap's check is still current: nothing has run since.
            if (!lookIsCurrent_) observe(look_);
            lookIsCurrent_ = false;
            const Observation& seen = look_;
            std::string problem;
            if (!screenshots_.look(seen, now.mainLevel(), session_, problem)) return stopped(problem);
            if (sessionOver() && seen.scene == "KelpoPlay") {
                leave(options_.awayMinutes * 60);
                ++record_.sessions;
                sessionStart_ = game_;
                // A break the player chose is no stall: a break of more than the stall time
                // ended the run at once on the return, before a creature could be touched.
                lastProgress_ = game_;
                continue;
            }
            memory.unviewed = now.unviewed;
            memory.speed = now.speed;
            memory.rarity = now.rarity;
            const Move move = decide(seen, {options_.policy, options_.tweet}, memory);
            trying_.note(move, seen.scene, memory.unviewed.empty() ? -1 : memory.unviewed.front());
            switch (move.kind) {
            case Move::Stop: return stopped(move.reason);
            case Move::Tap:
                tap(move.at);
                frames(1, memory);
                if (move.creature != 0) {
                    observe(look_);
                    lookIsCurrent_ = true;
                    if (caught(look_, move.creature)) ++record_.catches;
                }
                break;
            case Move::Wait: frames(move.frames, memory); break;
            case Move::Idle:
                leave(kIdleStretchSeconds);
                ++record_.idleStretches;
                break;
            case Move::Answer:
                host("AndAlertClosed", {double(move.alert), double(move.button)});
                frames(1, memory);
                break;
            case Move::Tweet:
                // The host's report that its tweet app took the tweet, then the trip to that app
                // and back: the return is what closes the aquarium for the payout.
                host("AndTwitterNotInstall", {kTweetHandedOver});
                frames(1, memory);
                leave(kTweetAppSeconds);
                break;
            }
        }
    }

private:
    bool command(session_io::Op op, std::vector<double> numbers = {}) {
        session_io::Command c;
        c.op = op;
        c.numbers = std::move(numbers);
        return session_.run(c);
    }

    void frames(int n, PlayerMemory& memory) {
        command(session_io::Op::Frames, {double(n)});
        game_ += n * kFrame;
        record_.frames += n;
        passTime(memory, n * kFrame);
    }

    void tap(eng::Vec2 at) { command(session_io::Op::Tap, {at.x, at.y}); }

    // A native callback from the host, delivered at the next tick.
    void host(const char* method, std::vector<double> numbers) {
        session_io::Command c;
        c.op = session_io::Op::Host;
        c.words = {method};
        c.numbers = std::move(numbers);
        session_.run(c);
    }

    // Away from the game: the aquarium saves itself, the clock moves on, the return credits it.
    void leave(double seconds) {
        command(session_io::Op::Background);
        command(session_io::Op::Advance, {seconds});
        command(session_io::Op::Foreground);
        game_ += seconds;
        record_.awaySeconds += seconds;
    }

    bool sessionOver() const {
        return options_.sessionMinutes > 0 && game_ - sessionStart_ >= options_.sessionMinutes * 60;
    }

    Moment now() const {
        return {game_, std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count()};
    }

    // What changed in the store since the last look.
    void note(const Progress& p) {
        const Moment at = now();
        if (seen_ && p.mainLevel() > last_.mainLevel()) {
            for (int level = last_.mainLevel() + 1; level <= p.mainLevel(); ++level) {
                record_.levelUps.push_back({level, at, p.speed, p.rarity});
                std::fprintf(stderr, "kelpo-autoplay: level %d at %.0f s of game time\n", level, at.game);
            }
        }
        for (size_t i = 0; i < p.caught.size(); ++i)
            if (p.caught[i] && (!seen_ || !last_.caught[i])) {
                record_.firstCatches.push_back({int(i), at});
                std::fprintf(stderr, "kelpo-autoplay: creature %zu caught first at %.0f s (%d of 31)\n", i, at.game,
                             p.collected);
            }
        if (p.allClear && !record_.completion) record_.completion = at;
        // The payout marks the day paid while the tweet is noted as handed over (the top level
        // and the all clear mark it paid too, with no tweet behind it).
        if (seen_ && p.tweetPaid && !last_.tweetPaid && p.tweetHandedOver) {
            record_.tweets.push_back({p.mainLevel(), p.points - last_.points, at});
            std::fprintf(stderr, "kelpo-autoplay: tweet bonus of %d points at %.0f s of game time\n",
                         p.points - last_.points, at.game);
        }
        if (!seen_ || p.points != last_.points || p.collected != last_.collected ||
            p.mainLevel() != last_.mainLevel() || p.viewed != last_.viewed || p.allClear != last_.allClear) {
            if (!seen_ || p.points != last_.points || p.collected != last_.collected)
                record_.samples.push_back({at.game, p.points, p.collected});
            lastProgress_ = at.game;
        }
        record_.points = p.points;
        record_.collected = p.collected;
        record_.level = p.mainLevel();
        last_ = p;
        seen_ = true;
        memorySampler_.look(at, record_.frames, record_.memory);
    }

    bool reached(const Progress& p) const {
        switch (options_.until.kind) {
        case Goal::Level: return p.mainLevel() >= options_.until.value;
        case Goal::Creatures: return p.collected >= options_.until.value;
        case Goal::Minutes: return game_ >= options_.until.value * 60.0;
        case Goal::Complete: return p.allClear;
        }
        return false;
    }

    RunRecord stopped(const std::string& reason) {
        record_.status = "stopped";
        record_.reason = reason;
        std::fprintf(stderr, "kelpo-autoplay: stopped: %s\n", reason.c_str());
        return finish();
    }

    RunRecord finish() {
        record_.end = now();
        return record_;
    }

    const Options& options_;
    drive::Session& session_;
    RunRecord record_;
    Progress last_;
    bool seen_ = false;
    double game_ = 0;
    double sessionStart_ = 0;
    double lastProgress_ = 0;  // game time of the last change in the store's progress
    Trying trying_;  // the player's latest move, for a stall's report
    std::chrono::steady_clock::time_point start_;
    Screenshots screenshots_;
    MemorySampler memorySampler_;
    ProgressReader progress_;
    Observation look_;            // the last look, its storage reused by the next
    bool lookIsCurrent_ = false;  // look_ was taken after the last command
};

}  // namespace

RunRecord play(const Options& options, drive::Session& session) { return Run(options, session).play(); }

}  // namespace autoplay
