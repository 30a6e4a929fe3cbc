// Texts that sit in panels and buttons stay inside them, inside the window and clear of their
// neighbours, measured with the real glyphs: each test plays the driver offscreen through a scene in
// one language and window size and checks the boxes its node dumps give (window points). Pictures
// that carry words (the congratulation titles, the tutorial bubbles) are checked by their opaque
// part, read from the placeholder files the driver draws.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/ContentFolder.h"
#include "engine/resources/ImageSize.h"

namespace {

namespace fs = std::filesystem;

// -- A small JSON reader for the driver's lines ---------------------------------------------------

struct Json {
    // A default Json is Null, and the reader leaves it so for null. One flat struct holds every
    // kind: true is number 1, false leaves number at 0, so code that wants a number or a text
    // reads the field without asking for the kind.
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    // Null when the key is absent, and also when this value is not an object, since its fields are
    // then empty. The pointer points into this value and dies with it.
    const Json* get(const std::string& key) const {
        auto it = fields.find(key);
        return it == fields.end() ? nullptr : &it->second;
    }
};

// Recursive descent over one string with a single cursor, i_. Each helper skips what it accepted
// and returns false at the first thing it cannot read, which ends the whole parse; out may then be
// half filled and is to be dropped.
class JsonReader {
public:
    explicit JsonReader(const std::string& s) : s_(s) {}
    // The text must be exactly one value with nothing but white space after it, so a log line that
    // merely begins like JSON is refused.
    bool read(Json& out) {
        bool ok = value(out);
        space();
        return ok && i_ == s_.size();
    }

private:
    void space() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    // The cursor moves only on a match, so value() can try true, false and null in turn from the
    // same place.
    bool literal(const char* word) {
        size_t n = std::char_traits<char>::length(word);
        if (s_.compare(i_, n, word) != 0) return false;
        i_ += n;
        return true;
    }
    // Expects the cursor on the opening quote and leaves it behind the closing one. Text that ends
    // before the closing quote is a failure. Reading s_[i_] at the very end is defined for a
    // std::string and gives a zero character, which matches no quote.
    bool string(std::string& out) {
        if (s_[i_] != '"') return false;
        for (++i_; i_ < s_.size(); ++i_) {
            char c = s_[i_];
            if (c == '"') {
                ++i_;
                return true;
            }
            if (c == '\\' && i_ + 1 < s_.size()) {
                char e = s_[++i_];
                if (e == 'n') out += '\n';
                else if (e == 't') out += '\t';
                else if (e == 'u') {
                    // The cursor is on the u here: four steps take it to the last hex digit and
                    // the loop's own step moves past that, so a six-character escape becomes one
                    // question mark.
                    i_ += 4;  // control bytes only: the texts compared here have none
                    out += '?';
                } else out += e;
                continue;
            }
            out += c;
        }
        return false;
    }
    // Picks the kind by the first character after white space. out is expected to be fresh: null
    // writes nothing into it, and array items are added to those already there.
    bool value(Json& out) {
        space();
        if (i_ >= s_.size()) return false;
        char c = s_[i_];
        if (c == '{') {
            out.kind = Json::Object;
            ++i_;
            space();
            // An empty object is taken here, because the loop below insists on a key first.
            if (s_[i_] == '}') return ++i_, true;
            for (;;) {
                space();
                std::string key;
                if (!string(key)) return false;
                space();
                if (s_[i_++] != ':') return false;
                // The member is parsed in place in the map, which saves copying whole subtrees of
                // a node dump.
                if (!value(out.fields[key])) return false;
                space();
                if (s_[i_] == ',') {
                    ++i_;
                    continue;
                }
                return s_[i_++] == '}';
            }
        }
        if (c == '[') {
            out.kind = Json::Array;
            ++i_;
            space();
            if (s_[i_] == ']') return ++i_, true;
            for (;;) {
                // The item is added before it is parsed, so that nested values are built in place.
                // The reference stays good during the call, since the recursion grows only the
                // item's own containers.
                out.items.emplace_back();
                if (!value(out.items.back())) return false;
                space();
                if (s_[i_] == ',') {
                    ++i_;
                    continue;
                }
                return s_[i_++] == ']';
            }
        }
        if (c == '"') return out.kind = Json::String, string(out.text);
        if (literal("true")) return out.kind = Json::Bool, out.number = 1, true;
        if (literal("false")) return out.kind = Json::Bool, true;
        if (literal("null")) return true;
        char* end = nullptr;
        // Whatever is left must be a number. strtod stops at the first character that does not
        // belong to it, and an unmoved end pointer means that there was no number at all.
        out.number = std::strtod(s_.c_str() + i_, &end);
        if (end == s_.c_str() + i_) return false;
        out.kind = Json::Number;
        i_ = size_t(end - s_.c_str());
        return true;
    }

    // Kept by reference: the string must outlive the reader, as line does in play().
    const std::string& s_;
    size_t i_ = 0;
};

// -- Boxes ------------------------------------------------------------------------------------------

struct Box {
    // Edges with y growing upwards, so top is the larger value; opaquePart() has to turn picture
    // rows round for this.
    float left = 0, bottom = 0, right = 0, top = 0;
};

std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << "[" << b.left << ", " << b.bottom << ", " << b.right << ", " << b.top << "]";
}

// Half a point of slack for the rounding of positions and texture sizes.
constexpr float kSlack = 0.5f;

bool inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack &&
           inner.bottom >= outer.bottom - kSlack && inner.top <= outer.top + kSlack;
}

// Boxes overlap only if they share more than the slack on both axes. Neighbours that touch are
// apart: 0 to 10 and 9.6 to 20 share 0.4 and pass, while 0 to 10 and 9 to 20 share 1 and count if
// the other axis does too.
bool overlap(const Box& a, const Box& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > kSlack &&
           std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > kSlack;
}

// A node without a four-number box gives an empty box at the origin, which overlap() never
// reports. Where the node's presence matters, check it first, as the dish caption's test does.
Box boxOf(const Json& node) {
    const Json* b = node.get("box");
    if (!b || b->items.size() != 4) return {};
    return {float(b->items[0].number), float(b->items[1].number), float(b->items[2].number), float(b->items[3].number)};
}

// The opaque part of a placeholder picture, placed in the node's box (top row first in the file;
// a trimmed file's pixels where its trim chunk puts them in the picture).
Box opaquePart(const std::string& picture, const Box& box) {
    const fs::path path = fs::path(KELPO_CONTENT_DIR) / picture;
    eng::PictureGeometry g;
    // If the picture's geometry or pixels cannot be read, the whole node box is used, which is
    // never smaller than the opaque part and so makes the checks stricter, not looser.
    if (!eng::readPictureGeometry(eng::ContentFolder({KELPO_CONTENT_DIR}), picture, g)) return box;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return box;
    // RGBA32 fixes the byte order in memory on any machine, so the alpha of pixel x is at byte 4 *
    // x + 3 of its row. Rows are stepped by pitch, which may be wider than the pixels.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                                                           SDL_FreeSurface);
    // The bounds start inside out, so the first opaque pixel sets all four, and x1 still at -1
    // afterwards means that none was found. Alpha of 16 or less counts as transparent, which keeps
    // a faint edge from widening the box.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[4 * x + 3] > 16) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (x1 < 0) return {};
    // From pixels of the trimmed file to pixels of the full picture, which is what the node's box
    // covers.
    x0 += g.texels.x, x1 += g.texels.x, y0 += g.texels.y, y1 += g.texels.y;
    // Points per picture pixel. A picture 100 pixels wide in a box 50 points wide gives 0.5, so
    // opaque columns 10 to 19 cover 5 to 10 points from the left edge; the + 1 below takes in the
    // last column whole. Rows count down from the top edge.
    const float sx = (box.right - box.left) / float(g.widthPx), sy = (box.top - box.bottom) / float(g.heightPx);
    return {box.left + float(x0) * sx, box.top - float(y1 + 1) * sy, box.left + float(x1 + 1) * sx, box.top - float(y0) * sy};
}

// -- Driver sessions --------------------------------------------------------------------------------

struct Window {
    int width, height;
};

std::string sizeName(const Window& w) { return std::to_string(w.width) + "x" + std::to_string(w.height); }

// Runs `script` through the driver offscreen without the JVM; the JSON lines it printed.
std::vector<Json> play(const std::string& script, const Window& window, const std::string& name) {
    // The process id and the case name keep test programs that run at the same time out of each
    // other's folders. The driver is started inside the folder, so files it writes to its working
    // directory go away with it.
    const fs::path dir = fs::temp_directory_path() / ("kelpo_text_layout_" + std::to_string(getpid()) + "_" + name);
    fs::create_directories(dir);
    const fs::path file = dir / "script.drive";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the driver opens it.
    std::ofstream(file) << script;
    const std::string command = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                KELPO_DRIVE_PATH + "' --no-jvm --width " + std::to_string(window.width) +
                                " --height " + std::to_string(window.height) + " '" + file.string() + "' 2>/dev/null";
    std::vector<Json> lines;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        std::string line;
        // c is an int so that EOF stays distinct from every byte value.
        for (int c; (c = std::fgetc(out)) != EOF;) {
            if (c != '\n') {
                line += char(c);
                continue;
            }
            Json j;
            // Lines that are not JSON are skipped. A dump lost this way shows up in the tests as a
            // wrong number of nodes.
            if (JsonReader(line).read(j)) lines.push_back(std::move(j));
            line.clear();
        }
        EXPECT_EQ(::pclose(out), 0) << "the driver failed on " << name;
    }
    fs::remove_all(dir);
    return lines;
}

// The `node` of every `dump node` answer, in order.
std::vector<Json> nodes(const std::vector<Json>& lines) {
    // A null node is kept as an entry of kind Null, so the answers still line up with the dump
    // commands; the tests find their nodes by position.
    std::vector<Json> out;
    for (const Json& l : lines)
        if (const Json* n = l.get("node")) out.push_back(*n);
    return out;
}

// Looks at direct children only and returns the first with the tag. The pointer points into node,
// so node must outlive it.
const Json* childTagged(const Json& node, int tag) {
    if (const Json* children = node.get("children"))
        for (const Json& c : children->items)
            if (const Json* t = c.get("tag"); t && int(t->number) == tag) return &c;
    return nullptr;
}

// Every script begins with this: the language has to be in the store before launch. lang is a type
// from kLanguages.
std::string storeStart(int lang) {
    return "set setting_lang_type int " + std::to_string(lang) +
           "\nset only_one_start_flg int 1\n";
}

// A touch on the title outside its menu starts the aquarium.
std::string startTap(const Window& w) {
    // The height is scaled from a 1136-point window in whole numbers, multiplying first: 1136
    // gives 300, 568 gives 150 and 1024 gives 270.
    return "tap " + std::to_string(w.width / 2) + " " + std::to_string(w.height * 300 / 1136) + "\n";
}

struct Language {
    int type;
    const char* name;
};
// The order matters: cases() takes languages from the front, so a count of 2 means Japanese and
// English.
const Language kLanguages[] = {{1, "ja"}, {2, "en"}, {3, "zh_tw"}, {4, "zh_cn"}};

struct Case {
    Language lang;
    Window window;
};

// Found by GoogleTest through the argument's namespace; it prints the case in failure messages
// instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.lang.name << " " << sizeName(c.window); }

// Gives names such as zh_tw_640x1136. GoogleTest allows only letters, digits and underscores in
// them, and they must differ within a suite. The tests also use the name for the driver's folder,
// passing 0 as an index that is not read.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.lang.name) + "_" + sizeName(info.param.window);
}

// Every window with the first languages of the table: three windows and 2 languages make 6 cases.
// languages must not exceed the table's 4 entries.
std::vector<Case> cases(std::initializer_list<Window> windows, int languages = 4) {
    std::vector<Case> out;
    for (const Window& w : windows)
        for (int l = 0; l < languages; ++l) out.push_back({kLanguages[l], w});
    return out;
}

// The size given to the driver is taken as the window's size in points too, which is the unit of
// the dumped boxes.
Box windowBox(const Window& w) { return {0, 0, float(w.width), float(w.height)}; }

// -- The picture book: every detail view and every dish ---------------------------------------------

constexpr int kCreatures = 31;
// Node tags, the handles by which the scripts tap and dump nodes. The kHit ones are tapped, and so
// is the overlay, to leave the dish.
constexpr int kPanelStrip = 101, kHitFirstCell = 70000, kHitBigCreature = 70101, kHitRightArrow = 60034;
constexpr int kDishOverlay = 95000, kDishPicture = 95001, kDishCaption = 95002;
// Tags of a detail panel's children. They mean something only within one panel, so they are looked
// up with childTagged() and not dumped by themselves.
enum BigPanel { kNumber = 1, kPicture = 2, kPointsIcon = 3, kPoints = 4, kRareIcon = 5, kStars = 6, kDescription = 8,
                kCookingHint = 20 };

// A store where every creature is caught and its detail viewed (no NEW marks).
std::string everyCreatureViewed() {
    // The number in the keys has two digits, so creature 7 is SYS_GET_CHARA_GET_07_FLG. The
    // congratulation's test starts from this store as well.
    std::string out;
    for (int i = 0; i < kCreatures; ++i) {
        char key[64];
        std::snprintf(key, sizeof key, "%02d", i);
        out += std::string("set SYS_GET_CHARA_GET_") + key + "_FLG int 1\nset SYS_GET_CHARA_DSP_NEW_" + key + "_FLG int 2\n";
    }
    return out;
}

class BookTexts : public ::testing::TestWithParam<Case> {};

// One driver run walks the whole book: it dumps each view, opens and closes its dish from the
// third view on, and goes right. The checks come afterwards and read the dumps in the same order,
// so a change to the script's dump commands must be made in the reading loop too.
TEST_P(BookTexts, EveryDetailAndDishCaptionStaysInItsPlace) {
    const Case c = GetParam();
    std::ostringstream s;
    s << storeStart(c.lang.type) << "set TUTORIAL_MODE_FLG int 0\n";
    s << everyCreatureViewed();
    s << "launch\nwait 1\npush-book\nframes 60\ntap-tag " << kHitFirstCell << "\nframes 20\n";
    for (int i = 0; i < kCreatures; ++i) {
        // Dumped before the dish is opened, while the detail view is what the screen shows.
        s << "dump node " << kPanelStrip << " tag text texture box children\n";
        // The first dish removes the cooking hints: the views before it show them.
        if (i >= 2) {
            s << "tap-tag " << kHitBigCreature << "\nframes 11\ndump node " << kDishCaption << " text box\ndump node "
              << kDishPicture << " box\ntap-tag " << kDishOverlay << "\nframes 11\n";
        }
        s << "tap-tag " << kHitRightArrow << "\nframes 20\n";
    }
    const std::vector<Json> dumps = nodes(play(s.str(), c.window, caseName({c, 0})));
    // One strip for each of 31 views, and a caption and a picture for 29 dishes: 31 + 58 = 89. A
    // driver that stopped early or printed an unreadable line ends the test here, before the dumps
    // are indexed.
    ASSERT_EQ(dumps.size(), size_t(kCreatures + 2 * (kCreatures - 2)));

    const Box screen = windowBox(c.window);
    std::set<std::string> descriptions;
    size_t at = 0;
    for (int i = 0; i < kCreatures; ++i) {
        // The panel on screen is the one with contents.
        const Json& strip = dumps[at++];
        // The strip's first child holds the panels; the one wanted is recognised by its
        // description child.
        const Json* container = strip.get("children") && !strip.get("children")->items.empty()
                                    ? &strip.get("children")->items.front()
                                    : nullptr;
        ASSERT_NE(container, nullptr);
        const Json* panel = nullptr;
        for (const Json& p : container->get("children")->items)
            if (childTagged(p, kDescription)) panel = &p;
        ASSERT_NE(panel, nullptr) << "view " << i;
        const Box panelBox = boxOf(*panel);
        const Json* text = childTagged(*panel, kDescription);
        // Collected for the check at the end: if a tap on the arrow did nothing, the same view
        // comes twice and the set stays smaller than 31. This relies on no two creatures sharing a
        // description.
        descriptions.insert(text->get("text")->text);
        const Box description = boxOf(*text);
        SCOPED_TRACE("view " + std::to_string(i) + ": " + text->get("text")->text);
        EXPECT_TRUE(inside(panelBox, screen)) << panelBox;
        EXPECT_TRUE(inside(description, panelBox)) << description << " in " << panelBox;
        for (int tag : {kNumber, kPicture, kPointsIcon, kPoints, kRareIcon, kStars}) {
            const Json* other = childTagged(*panel, tag);
            ASSERT_NE(other, nullptr) << tag;
            EXPECT_FALSE(overlap(description, boxOf(*other))) << "description " << description << " over child " << tag
                                                              << " " << boxOf(*other);
        }
        if (const Json* hint = childTagged(*panel, kCookingHint)) {
            EXPECT_TRUE(inside(boxOf(*hint), panelBox)) << boxOf(*hint);
            EXPECT_FALSE(overlap(boxOf(*hint), description)) << boxOf(*hint);
        } else {
            // Reached when the panel has no hint: that is an error in views 0 and 1, before a dish
            // can have been opened, and accepted from view 2 on.
            EXPECT_GE(i, 2) << "the cooking hint shows until the first dish";
        }
        if (i < 2) continue;
        const Json& caption = dumps[at++];
        const Json& dish = dumps[at++];
        ASSERT_NE(caption.get("box"), nullptr) << "no dish caption";
        const Box captionBox = boxOf(caption);
        EXPECT_TRUE(inside(captionBox, screen)) << caption.get("text")->text << " " << captionBox;
        EXPECT_FALSE(overlap(captionBox, boxOf(dish))) << caption.get("text")->text << " " << captionBox << " under "
                                                       << boxOf(dish);
    }
    EXPECT_EQ(descriptions.size(), size_t(kCreatures)) << "the arrows did not reach every creature";
}

// -- The level-up panel ----------------------------------------------------------------------------

class LevelUpTexts : public ::testing::TestWithParam<Case> {};

// The level-up panel is reached by starting the aquarium with 60 points in the store. Two buttons
// are checked, each with its star and its label.
TEST_P(LevelUpTexts, LevelLabelsStayOnTheirButtonsBesideTheirStars) {
    const Case c = GetParam();
    const std::string script = storeStart(c.lang.type) +
                               "set TUTORIAL_MODE_FLG int 0\nset TUTORIAL_COMP_FLG int 1\n"
                               "set SYS_CTRL_NOW_MY_POINT int 60\nlaunch\nframes 60\n" + startTap(c.window) +
                               "frames 330\n"
                               "dump node 70002 box\ndump node 70202 box\ndump node 70204 text box\n"
                               "dump node 70003 box\ndump node 70203 box\ndump node 70205 text box\n";
    const std::vector<Json> d = nodes(play(script, c.window, caseName({c, 0})));
    ASSERT_EQ(d.size(), 6u);
    // The dumps come in threes, button, star, label: the second button has entries 3, 4 and 5.
    for (int k = 0; k < 2; ++k) {
        const Box button = boxOf(d[size_t(3 * k)]), star = boxOf(d[size_t(3 * k + 1)]), label = boxOf(d[size_t(3 * k + 2)]);
        SCOPED_TRACE(d[size_t(3 * k + 2)].get("text")->text);
        EXPECT_TRUE(inside(button, windowBox(c.window))) << button;
        EXPECT_TRUE(inside(label, button)) << label << " on " << button;
        EXPECT_FALSE(overlap(label, star)) << label << " over " << star;
    }
}

// -- The congratulation ----------------------------------------------------------------------------

class CongratulationTexts : public ::testing::TestWithParam<Case> {};

// With every creature caught in the store, starting the aquarium brings up the congratulation, and
// its four nodes are dumped once the frames have passed.
TEST_P(CongratulationTexts, TitlesStayApartInsideThePanelAboveTheCloseButton) {
    const Case c = GetParam();
    std::ostringstream s;
    s << storeStart(c.lang.type) << "set TUTORIAL_MODE_FLG int 0\nset TUTORIAL_COMP_FLG int 1\n";
    s << everyCreatureViewed();
    s << "launch\nframes 60\n" << startTap(c.window) << "frames 246\n";
    for (int tag : {70500, 70501, 70502, 70504}) s << "dump node " << tag << " texture box\n";
    const std::vector<Json> d = nodes(play(s.str(), c.window, caseName({c, 0})));
    ASSERT_EQ(d.size(), 4u);
    const Box panel = boxOf(d[0]), close = boxOf(d[3]);
    // The dumps follow the tag list: panel, subtitle, title, close button. The two titles are
    // pictures whose node boxes include transparent margins, so their opaque parts are compared;
    // panel and button use the whole box.
    const Box subtitle = opaquePart(d[1].get("texture")->text, boxOf(d[1]));
    const Box title = opaquePart(d[2].get("texture")->text, boxOf(d[2]));
    EXPECT_TRUE(inside(panel, windowBox(c.window))) << panel;
    for (const Box& b : {title, subtitle, close}) EXPECT_TRUE(inside(b, panel)) << b << " in " << panel;
    EXPECT_FALSE(overlap(title, subtitle)) << title << " over " << subtitle;
    EXPECT_FALSE(overlap(subtitle, close)) << subtitle << " over " << close;
    EXPECT_FALSE(overlap(title, close)) << title << " over " << close;
}

// -- The tutorial messages -------------------------------------------------------------------------

class TutorialTexts : public ::testing::TestWithParam<Case> {};

// Unlike the other tests this one leaves TUTORIAL_MODE_FLG unset. The taps on 20000 and 20001 lead
// from one message to the next, and each message is dumped together with everything it could
// cover.
TEST_P(TutorialTexts, MessagesKeepClearOfWhatTheyPointAt) {
    const Case c = GetParam();
    // The level display, the circle marker and the picture-book button with its arrow.
    const int shown[] = {60008, 60009, 60011, 60012, 60020, 60021, 60030, 60031, 60101, 60102, 65000, 65005};
    auto dumpsOf = [&](int message) {
        std::string out = "dump node " + std::to_string(message) + " texture box opacity\n";
        for (int tag : shown) out += "dump node " + std::to_string(tag) + " box opacity\n";
        return out;
    };
    const std::string script = storeStart(c.lang.type) + "launch\nframes 60\n" + startTap(c.window) + "frames 60\nwait 2.5\n" +
                               dumpsOf(65001) + "tap-tag 20000\nwait 2.5\n" + dumpsOf(65002) +
                               "tap-tag 20001\nwait 2\n" + dumpsOf(65003);
    const std::vector<Json> d = nodes(play(script, c.window, caseName({c, 0})));
    // A group is one message and the 12 nodes of shown, 13 dumps, so three messages make 39.
    // Message m is at m * 13 and the node shown[k - 1] at m * 13 + k.
    const size_t group = 1 + std::size(shown);
    ASSERT_EQ(d.size(), 3 * group);
    for (size_t m = 0; m < 3; ++m) {
        const Json& message = d[m * group];
        // Only a fully faded-in message counts; otherwise the checks below would measure a picture
        // the player does not see yet.
        ASSERT_EQ(int(message.get("opacity")->number), 255) << "message " << m + 1 << " is not shown";
        const Box bubble = opaquePart(message.get("texture")->text, boxOf(message));
        SCOPED_TRACE(message.get("texture")->text);
        EXPECT_TRUE(inside(bubble, windowBox(c.window))) << bubble;
        for (size_t k = 1; k < group; ++k) {
            const Json& other = d[m * group + k];
            // Nodes that do not exist at this step or are fully transparent cannot be covered, so
            // they are passed over.
            if (other.kind == Json::Null || int(other.get("opacity")->number) == 0) continue;
            EXPECT_FALSE(overlap(bubble, boxOf(other))) << bubble << " over " << shown[k - 1] << " " << boxOf(other);
        }
    }
}

#ifdef KELPO_LAYOUT_LONG
// Every other window shape the game meets. A detail panel's texts are laid out in the panel's own
// units whatever the window, so the book walks there in the languages with the longest
// descriptions and captions (Japanese, English); what the window changes is the panel's place
// and the dish caption's size.
INSTANTIATE_TEST_SUITE_P(Sizes, BookTexts, ::testing::ValuesIn(cases({{768, 1024}, {640, 960}, {320, 568}}, 2)),
                         caseName);
// This suite has 640x1136 here and not 320x568, the reverse of the others, because the short build
// already runs it at 320x568.
INSTANTIATE_TEST_SUITE_P(Sizes, LevelUpTexts, ::testing::ValuesIn(cases({{640, 1136}, {768, 1024}, {640, 960}})),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Sizes, CongratulationTexts, ::testing::ValuesIn(cases({{768, 1024}, {640, 960}, {320, 568}})),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Sizes, TutorialTexts, ::testing::ValuesIn(cases({{768, 1024}, {640, 960}, {320, 568}})),
                         caseName);
#else
// The short build: one window in all four languages for each suite. The long build replaces these
// cases and does not repeat them, so both builds are needed to cover every window.
INSTANTIATE_TEST_SUITE_P(Phone, BookTexts, ::testing::ValuesIn(cases({{640, 1136}})), caseName);
INSTANTIATE_TEST_SUITE_P(Small, LevelUpTexts, ::testing::ValuesIn(cases({{320, 568}})), caseName);
INSTANTIATE_TEST_SUITE_P(Phone, CongratulationTexts, ::testing::ValuesIn(cases({{640, 1136}})), caseName);
INSTANTIATE_TEST_SUITE_P(Phone, TutorialTexts, ::testing::ValuesIn(cases({{640, 1136}})), caseName);
#endif

}  // namespace
