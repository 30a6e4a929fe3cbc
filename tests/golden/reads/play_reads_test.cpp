// No picture file is opened during play: each scene decodes its pictures before its play (the
// director prepares what its first frame did not draw), so a creature's first appearance, a catch,
// the bubbles or a page of the picture book never read a file in their frame. The one exception
// is a cooked dish of the book, read when the player opens it (game/book/book_pictures.cpp says why). The game runs
// offscreen through the driver's session in this process, and the engine's own count of picture
// reads (engine/platform/PictureReads.h) is read between the script's lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "engine/platform/PictureReads.h"
#include "tools/drive/options.h"
#include "tools/drive/session.h"
#include "tools/session_io/script.h"

namespace {

class DriveRun {
public:
    DriveRun() : out_(std::tmpfile()), session_(options(), out_) { ok_ = out_ != nullptr && session_.setUp(); }
    ~DriveRun() {
        session_.finish();
        if (out_) std::fclose(out_);
    }
    bool ok() const { return ok_; }

    // Runs the script's lines; false at the first that fails.
    bool play(const std::string& script) {
        std::istringstream in(script);
        int number = 0;
        for (std::string text; std::getline(in, text);) {
            session_io::ParsedLine line = session_io::parseLine(text, ++number);
            if (!line.ok()) return ADD_FAILURE() << line.error, false;
            if (line.command && !session_.run(*line.command)) return ADD_FAILURE() << "failed: " << text, false;
        }
        return true;
    }

private:
    static drive::Options options() {
        drive::Options o;
        o.noJvm = true;
        return o;
    }
    std::FILE* out_;
    drive::Session session_;
    bool ok_ = false;
};

// The idle part of a minute of play: waits of five seconds, a script line each.
std::string everyFiveSeconds(int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += "wait 5\n";
    return lines;
}

// A player past the tutorial, with three creatures in the book, enters the aquarium from the title.
const char* kIntoAquarium = R"(set TUTORIAL_MODE_FLG int 0
set TUTORIAL_COMP_FLG int 1
set only_one_start_flg int 1
set APL_JUDGE_MODE int 0
set SYS_GET_CHARA_GET_00_FLG int 1
set SYS_GET_CHARA_DSP_NEW_00_FLG int 1
set SYS_GET_CHARA_GET_01_FLG int 1
set SYS_GET_CHARA_DSP_NEW_01_FLG int 1
set SYS_GET_CHARA_GET_30_FLG int 1
set SYS_GET_CHARA_DSP_NEW_30_FLG int 2
launch
frames 60
tap 320 300
wait 2
)";

// A minute of play, drawn every five seconds: every creature the timers bring, their arrows,
// the bubbles; a tap and a slide catch what swims there.
const std::string kAquariumMinute = R"(wait 9
tap-tag 20001
down 127 619
move 230 563
move 334.4 507.6
move 433 602
move 532.5 698
up 532.5 698
)" + everyFiveSeconds(10);

// A page back, a creature opened big, its neighbours slid and tapped to, then a minute on the book.
const std::string kBookMinute = R"(tap-tag 60033
wait 0.5
tap-tag 70000
wait 0.5
down 500 165
move 320 600
up 320 600
wait 0.5
down 500 165
up 500 165
)" + everyFiveSeconds(11);

TEST(PlayReads, AquariumOpensNoPictureAfterItsSetup) {
    DriveRun run;
    ASSERT_TRUE(run.ok());
    ASSERT_TRUE(run.play(kIntoAquarium));
    const uint64_t afterSetup = eng::pictureReads();
    ASSERT_TRUE(run.play(kAquariumMinute));
    EXPECT_EQ(eng::pictureReads(), afterSetup) << "the latest read: " << eng::lastPictureRead();
}

TEST(PlayReads, PictureBookOpensNoPictureAfterItsSetup) {
    DriveRun run;
    ASSERT_TRUE(run.ok());
    ASSERT_TRUE(run.play(std::string(kIntoAquarium) + "wait 3\npush-book\nwait 2\n"));
    const uint64_t afterSetup = eng::pictureReads();
    ASSERT_TRUE(run.play(kBookMinute));
    EXPECT_EQ(eng::pictureReads(), afterSetup) << "the latest read: " << eng::lastPictureRead();

    // A cooked dish is read when it is opened, and it alone (its header, then its pixels).
    ASSERT_TRUE(run.play("tap-tag 70101\nwait 2\n"));
    EXPECT_EQ(eng::pictureReads(), afterSetup + 2) << "the latest read: " << eng::lastPictureRead();
    EXPECT_NE(eng::lastPictureRead().find("_AF.png"), std::string::npos) << eng::lastPictureRead();
}

}  // namespace
