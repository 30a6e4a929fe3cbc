/*
 * Formats run records as JSON, for one run or for several, and as a fixed-width text table. Both
 * JSON functions go through writeRecord(), which hands its `wall` flag on to moment(), so that
 * leaving out wall times applies to the end, the level-ups, the catches, the bonuses and the
 * completion alike. Every object or array opened on the writer has to be closed before its parent
 * goes on. compareTable() reads the records directly and shares nothing with the JSON path.
 */
#include "tools/autoplay/run_record.h"

#include <cstdio>

#include "tools/session_io/json.h"

namespace autoplay {

namespace {

// Adds its members to the object the caller has open and opens none itself. The run's end
// therefore appears as game_seconds at the top level of the record, and a level-up's time sits
// beside its level.
void moment(session_io::JsonWriter& w, const Moment& m, bool wall) {
    w.key("game_seconds").value(m.game);
    if (wall) w.key("wall_seconds").value(m.wall);
}

void writeRecord(session_io::JsonWriter& w, const RunRecord& r, bool wall) {
    w.beginObject();
    w.key("status").value(r.status);
    if (!r.reason.empty()) w.key("reason").value(r.reason);
    w.key("policy").value(r.policy);
    w.key("until").value(r.goal);
    w.key("seed").value((long long)r.seed);
    moment(w, r.end, wall);
    w.key("sessions").value(r.sessions);
    w.key("idle_stretches").value(r.idleStretches);
    w.key("away_seconds").value(r.awaySeconds);
    w.key("catches").value(r.catches);
    w.key("points").value(r.points);
    w.key("creatures").value(r.collected);
    w.key("level").value(r.level);
    // Derived from catches and the end's game time: 90 catches in 1800 game seconds are 90 / 30 =
    // 3 per minute. A run with no game time gives 0.
    w.key("creatures_per_minute").value(r.creaturesPerMinute());
    w.key("level_ups").beginArray();
    for (const LevelUp& l : r.levelUps) {
        w.beginObject().key("level").value(l.level);
        moment(w, l.at, wall);
        w.key("speed").value(l.speed).key("rarity").value(l.rarity);
        w.endObject();
    }
    w.endArray();
    w.key("first_catches").beginArray();
    for (const FirstCatch& f : r.firstCatches) {
        w.beginObject().key("creature").value(f.creature);
        moment(w, f.at, wall);
        w.endObject();
    }
    w.endArray();
    w.key("tweets").value(int(r.tweets.size()));
    w.key("tweet_bonuses").beginArray();
    for (const TweetBonus& t : r.tweets) {
        w.beginObject().key("level").value(t.level).key("points").value(t.points);
        moment(w, t.at, wall);
        w.endObject();
    }
    w.endArray();
    // The key is already written here, so both branches must supply a value; a run that was not
    // completed gets null.
    w.key("completion");
    if (r.completion) {
        w.beginObject();
        moment(w, *r.completion, wall);
        w.endObject();
    } else {
        w.null();
    }
    w.key("frames").value(r.frames);
    // Resident memory is a measurement like the wall time: left out with it, so that two runs of
    // one seed still give the same text.
    w.key("memory").beginArray();
    for (const MemorySample& m : r.memory) {
        w.beginObject().key("game_seconds").value(m.game);
        if (wall) w.key("wall_seconds").value(m.wall);
        w.key("frames").value(m.frames);
        if (wall) w.key("rss_kb").value(m.rssKb);
        w.endObject();
    }
    w.endArray();
    w.endObject();
}

}  // namespace

std::string reportJson(const RunRecord& record, bool wall) {
    session_io::JsonWriter w;
    writeRecord(w, record, wall);
    return w.str();
}

std::string compareJson(const std::vector<RunRecord>& records) {
    session_io::JsonWriter w;
    w.beginObject().key("compare").beginArray();
    for (const RunRecord& r : records) writeRecord(w, r, true);
    w.endArray().endObject();
    return w.str();
}

std::string compareTable(const std::vector<RunRecord>& records) {
    std::string out = "policy     seed       status   level creatures catches  points  game h  wall s  to level 9 h  complete h\n";
    char line[256];
    for (const RunRecord& r : records) {
        // Looks at the last level-up only, so a run without level-ups has no time here even if it
        // started at level 9. Not reached is -1, since 0 hours can be a real time.
        const double level9 = !r.levelUps.empty() && r.levelUps.back().level == 9 ? r.levelUps.back().at.game / 3600 : -1;
        const double done = r.completion ? r.completion->game / 3600 : -1;
        // The hour texts are cut to six characters: 45000 s is 12.5 h, "12.500000" in full and
        // "12.500" in the table. The temporary strings behind c_str() live until the whole call
        // ends, so the pointers stay valid while snprintf reads them.
        std::snprintf(line, sizeof line, "%-10s %-10u %-8s %5d %9d %7d %7d %7.2f %7.2f %12s %11s\n", r.policy.c_str(),
                      r.seed, r.status.c_str(), r.level, r.collected, r.catches, r.points, r.end.game / 3600, r.end.wall,
                      level9 < 0 ? "-" : std::to_string(level9).substr(0, 6).c_str(),
                      done < 0 ? "-" : std::to_string(done).substr(0, 6).c_str());
        out += line;
    }
    return out;
}

}  // namespace autoplay
