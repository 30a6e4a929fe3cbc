// Buttons, labels, panels, bars, stars, digits, icons: the pictures that carry the interface.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "paint.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265358979f;

// Empty parts in the middle are kept, so later ones hold their position: "a,,b" gives three parts.
// An empty string gives none, and a separator at the very end adds none.
std::vector<std::string> splitOn(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

// A "font" parameter overrides the row's language when the script is chosen. Alignment and the
// largest size keep the TextStyle defaults, so the words are centred and grow up to the box.
TextStyle outlined(const PictureSpec& s, const Color& fill, const Color& line) {
    TextStyle t;
    t.color = fill;
    t.outline = line;
    t.lang = s.draw.getInt("font", s.lang);
    return t;
}

// Three stars on top of one another: a shadow slightly lower, a dark rim, and a face at 80 % of
// the radius. Rim and face share the ratio 0.45 between inner and outer radius (0.36 / 0.8), so
// they have the same shape.
void star(Canvas& c, float cx, float cy, float r, bool lit) {
    c.fillStar(cx, cy + r * 0.06f, r, r * 0.45f, 5, 0, {0, 0, 0, 0.3f});
    c.fillStar(cx, cy, r, r * 0.45f, 5, 0, lit ? Color::hex("c08000") : Color::hex("606870"));
    c.fillStar(cx, cy, r * 0.8f, r * 0.36f, 5, 0, lit ? Color::hex("ffd830") : Color::hex("a0a8b0"));
}

// The unit arrow is 1 long, so size is its length in pixels. With y growing downwards a positive
// angle turns it clockwise: at 90 degrees the tip (0.5, 0) moves to (0, 0.5), straight down.
void arrow(Canvas& c, float cx, float cy, float size, float angleDeg, const Color& col) {
    // An arrow pointing right before rotation: shaft and head.
    std::vector<Point> unit = {{-0.5f, -0.16f}, {0.05f, -0.16f}, {0.05f, -0.42f}, {0.5f, 0},
                               {0.05f, 0.42f},  {0.05f, 0.16f},  {-0.5f, 0.16f}};
    float a = angleDeg * kPi / 180, ca = std::cos(a), sa = std::sin(a);
    std::vector<Point> pts, shadow;
    for (const Point& p : unit) {
        float x = p.x * ca - p.y * sa, y = p.x * sa + p.y * ca;
        pts.push_back({cx + x * size, cy + y * size});
        // The shadow offset is added after the rotation, so it falls to the lower right whatever
        // the angle.
        shadow.push_back({cx + x * size + size * 0.04f, cy + y * size + size * 0.05f});
    }
    c.fillPolygon(shadow, {0, 0, 0, 0.3f});
    c.fillPolygon(pts, col);
}

// The pixels a picture's words stay inside: `box=x0,y0,x1,y1` when given, else `fallback`
// (x, y, width, height).
struct Box {
    // Top left corner and size in pixels, the order drawText takes them in.
    float x, y, w, h;
};
// The parameter names two corners while Box wants a size: "10,20,110,60" becomes x 10, y 20, width
// 100, height 40. Anything but four parts gives the fallback, and a part that is not a number
// counts as 0.
Box wordsBox(const PictureSpec& s, Box fallback) {
    std::vector<std::string> corners = splitOn(s.draw.get("box"), ',');
    if (corners.size() != 4) return fallback;
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = std::strtof(corners[size_t(i)].c_str(), nullptr);
    return {v[0], v[1], v[2] - v[0], v[3] - v[1]};
}

}  // namespace

// The margin m and radius r follow the shorter side. The body is 2.5 margins shorter than the
// picture, which leaves room for the shadow one margin lower: at 200 x 100, m is 4, the body spans
// y 4 to 94 and the shadow ends at 98, still inside the picture.
void paintButton(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    Color base = paramColor(s, "color", "3080d0");
    float r = std::min(w, h) * 0.25f, m = std::max(1.0f, std::min(w, h) * 0.04f);
    c.fillRoundRect(m, m * 2, w - 2 * m, h - 2.5f * m, r, {0, 0, 0, 0.3f});
    c.gradientRoundRect(m, m, w - 2 * m, h - 2.5f * m, r, base.lighter(0.35f), base.darker(0.2f));
    c.strokeRoundRect(m, m, w - 2 * m, h - 2.5f * m, r, m, base.darker(0.45f));
    // The triangle takes the upper half and the words the lower. This branch returns first, so
    // with "play" set neither "plain" nor `box` has an effect.
    if (s.draw.has("play")) {
        c.fillPolygon({{w * 0.38f, h * 0.12f}, {w * 0.66f, h * 0.27f}, {w * 0.38f, h * 0.42f}}, {1, 1, 1, 1});
        drawText(c, s.text, w * 0.08f, h * 0.5f, w * 0.84f, h * 0.38f, outlined(s, {1, 1, 1, 1}, base.darker(0.5f)));
        return;
    }
    // "plain" gives the bare body, without the row's text.
    if (s.draw.has("plain")) return;
    // A button the scene lays stars or a level over keeps its words clear of them with `box`.
    const Box b = wordsBox(s, {w * 0.08f, h * 0.1f, w * 0.84f, h * 0.75f});
    drawText(c, s.text, b.x, b.y, b.w, b.h, outlined(s, {1, 1, 1, 1}, base.darker(0.5f)));
}

// Labels that the scene stacks on one another (a number and its unit over one button) keep their
// words inside `box=x0,y0,x1,y1` (pixels) so that they never overlap; the rest is transparent.
void paintLabel(const PictureSpec& s, Canvas& c) {
    // Without a `box` the words may use the whole picture.
    const Box b = wordsBox(s, {0, 0, float(c.width()), float(c.height())});
    drawText(c, s.text, b.x, b.y, b.w, b.h, styleFor(s, {1, 1, 1, 1}));
}

// Only the fill follows the row's colour; the outline is a fixed brown.
void paintLetter(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    drawText(c, s.text, 0, 0, w, h, outlined(s, paramColor(s, "color", "ffb020"), Color::hex("803000")));
}

void paintDigit(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    drawText(c, s.text, 0, 0, w, h, styleFor(s, {1, 1, 1, 1}));
}

// The margin is in pixels, while radius and border width follow the shorter side. The halo is
// never wider than the margin, so it stays inside the picture: at 400 x 300 with margin 4 the
// border is 6 and the halo 4.
void paintPanel(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    float m = float(s.draw.getInt("margin", 4));
    Color fill = paramColor(s, "color", "ffffff"), border = paramColor(s, "border", "808080");
    float r = std::min(w, h) * 0.08f, bw = std::max(3.0f, std::min(w, h) * 0.02f);
    // Centred in the picture with an even halo: the scene centres the picture on the panel, and a
    // one-sided shadow would make the body look shifted.
    float bodyW = w - 2 * m, bodyH = h - 2 * m, halo = std::min(bw, m);
    c.fillRoundRect(m - halo, m - halo, bodyW + 2 * halo, bodyH + 2 * halo, r + halo, {0, 0, 0, 0.18f});
    c.gradientRoundRect(m, m, bodyW, bodyH, r, fill, fill.darker(0.08f));
    c.strokeRoundRect(m, m, bodyW, bodyH, r, bw, border);
    // A thinner, half transparent line two border widths further in, with a smaller radius to
    // follow the inner corner.
    c.strokeRoundRect(m + bw * 2, m + bw * 2, bodyW - 4 * bw, bodyH - 4 * bw, r * 0.7f, bw * 0.4f,
                      border.withAlpha(0.5f));
    if (s.draw.has("confetti")) {
        const char* colors[] = {"ff5060", "40b0ff", "ffd030", "60d060", "c070ff"};
        // The fixed seed puts the confetti in the same places on each run, so the same row gives
        // the same picture.
        uint32_t seed = 7;
        // The upper 24 bits divided by 2^24 give a value from 0 up to, but not including, 1.
        auto next = [&seed] { return ((seed = seed * 1664525u + 1013904223u) >> 8) / 16777216.0f; };
        for (int i = 0; i < 40; ++i) {
            // Centres keep 30 pixels from the body's edge, more than the star's radius of 9, so no
            // star crosses it. x is drawn from the sequence before y; swapping them would change
            // the pattern.
            float x = m + 30 + next() * (w - 2 * m - 60), y = m + 30 + next() * (h - 2 * m - 60);
            c.fillStar(x, y, 9, 4, 5, float(i * 23), Color::hex(colors[i % 5], 0.8f));
        }
    }
}

// Any style other than "frame" and "title" gives the plain rounded fill.
void paintBar(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    Color col = paramColor(s, "color", "40c040");
    std::string style = s.draw.get("style", "fill");
    if (style == "frame") {
        c.fillRoundRect(0, 0, w, h, h / 2, col);
        // The dark slot covers the middle 40 % of the height, which leaves the frame's colour as a
        // rim around it.
        c.fillRoundRect(w * 0.04f, h * 0.3f, w * 0.92f, h * 0.4f, h * 0.2f, Color::hex("101820"));
    } else if (style == "title") {
        c.gradientRoundRect(0, 0, w - h * 0.5f, h, h * 0.2f, col.lighter(0.3f), col.darker(0.2f));
        // The notched tail of a ribbon. It overlaps the body by a tenth of the height, so no gap
        // shows, and its notch reaches in just to the body's end: at 400 x 60 the body ends at
        // 370, the tail runs from 364 to 400 and the notch point is at 370.
        c.fillPolygon({{w - h * 0.6f, 0}, {w, 0}, {w - h * 0.5f, h / 2}, {w, h}, {w - h * 0.6f, h}}, col.darker(0.25f));
    } else {
        c.gradientRoundRect(0, 0, w, h, h / 2, col.lighter(0.4f), col.darker(0.15f));
    }
}

// Each star gets an equal cell, and the first n from the left are lit; an n above `of` lights them
// all. `of` is raised to at least 1 because the width is divided by it. At 250 x 40 with 5 stars
// the cells are 50 wide and the height limits the radius to 18.4.
void paintStars(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    int lit = s.draw.getInt("n"), of = std::max(1, s.draw.getInt("of", 5));
    float step = w / of, r = std::min(step, h) * 0.46f;
    for (int i = 0; i < of; ++i) star(c, step * (i + 0.5f), h / 2, r, i < lit);
}

void paintStatus(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    Color col = paramColor(s, "color", "fff8e0");
    c.fillRoundRect(w * 0.02f, h * 0.05f, w * 0.96f, h * 0.9f, h * 0.2f, col.withAlpha(0.85f));
    c.strokeRoundRect(w * 0.02f, h * 0.05f, w * 0.96f, h * 0.9f, h * 0.2f, 3, col.darker(0.4f));
    // Captions under the speed stars, the rarity stars and the book percentage of the HUD (the
    // level gauge covers the panel's top edge).
    const float centres[] = {134, 325, 465};
    // The captions come in one text, separated by tabs and in the order of the centres. An empty
    // part leaves its place blank without moving the others.
    std::vector<std::string> words = splitOn(s.text, '\t');
    TextStyle t;
    t.color = Color::hex("604020");
    t.lang = s.lang;
    // The centres are pixels of a picture 640 wide and scale with the width, but the text box
    // stays 140 wide around them: at width 640 the first runs from 64 to 204. Words past the third
    // are ignored.
    for (size_t i = 0; i < words.size() && i < 3; ++i)
        drawText(c, words[i], centres[i] * w / 640 - 70, h * 0.70f, 140, h * 0.22f, t);
}

void paintMark(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    Color col = paramColor(s, "color", "30b0ff");
    // The fill is mostly transparent, so what lies beneath the mark stays visible; the stroke is
    // opaque unless the colour itself is not.
    c.fillRoundRect(2, 2, w - 4, h - 4, h * 0.25f, col.withAlpha(0.35f));
    c.strokeRoundRect(3, 3, w - 6, h - 6, h * 0.25f, 4, col);
}

// The box sits in a square cell as wide as the picture is high, and the words start where the cell
// ends: at height 40 the box spans 6 to 34 and the words begin at 40.
void paintCheckbox(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    float b = h * 0.7f, x = h * 0.15f, y = h * 0.15f;
    c.fillRoundRect(x, y, b, b, b * 0.15f, {1, 1, 1, 1});
    c.strokeRoundRect(x, y, b, b, b * 0.15f, 3, Color::hex("405060"));
    // The value counts here, not just the presence of the parameter, so "checked=0" leaves the box
    // empty.
    if (s.draw.getInt("checked"))
        c.strokePolyline({{x + b * 0.2f, y + b * 0.5f}, {x + b * 0.42f, y + b * 0.75f}, {x + b * 0.85f, y + b * 0.15f}},
                         b * 0.14f, Color::hex("20a040"));
    drawText(c, s.text, h, 0, w - h, h, styleFor(s, {0, 0, 0, 1}));
}

// A pale bar runs across the whole width and a coloured one covers its left 42 %. The words end at
// 40 % of the width, inside the coloured part, and the rest stays free.
void paintCaption(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    Color col = paramColor(s, "color", "f0a020");
    c.fillRoundRect(0, h * 0.1f, w, h * 0.8f, h * 0.4f, col.lighter(0.7f));
    c.fillRoundRect(0, h * 0.1f, w * 0.42f, h * 0.8f, h * 0.4f, col);
    TextStyle t;
    t.lang = s.lang;
    drawText(c, s.text, w * 0.03f, h * 0.12f, w * 0.37f, h * 0.76f, t);
}

void paintAnnounce(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    TextStyle t = styleFor(s, {0, 0, 0, 1});
    if (s.draw.has("bubble")) {
        // A bubble the scene centres over what it explains sits at the top of a taller picture,
        // clear of it, with its tail pointing down at it.
        h = float(s.draw.getInt("bubble-height", c.height()));
        // From here h is the height of the bubble, not of the picture. With a bubble 100 high the
        // body spans y 4 to 88 and the tail 86 to 98, so the tail joins the body without a gap and
        // ends above the bubble's lower limit.
        c.fillRoundRect(4, 4, w - 8, h * 0.84f, h * 0.3f, {1, 1, 1, 0.95f});
        c.strokeRoundRect(4, 4, w - 8, h * 0.84f, h * 0.3f, 4, Color::hex("f08030"));
        c.fillPolygon({{w * 0.46f, h * 0.86f}, {w * 0.54f, h * 0.86f}, {w * 0.5f, h - 2}}, Color::hex("f08030"));
        drawText(c, s.text, w * 0.05f, h * 0.08f, w * 0.9f, h * 0.72f, t);
        return;
    }
    // The missing-app notice keeps its lower part free for the two buttons laid over it.
    drawText(c, s.text, w * 0.06f, h * 0.05f, w * 0.88f, h * 0.5f, t);
}

// n counts from 0 and is shown as n + 1. The background repeats every four banners: the mix amount
// goes 0, 0.25, 0.5, 0.75, towards pink for odd n and green for even n.
void paintBanner(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    int n = s.draw.getInt("n");
    Color col = Color::hex("3070c0").mix(Color::hex(n % 2 ? "e05080" : "40b070"), (n % 4) / 4.0f);
    c.gradientRoundRect(0, 0, w, h, h * 0.15f, col.lighter(0.3f), col.darker(0.2f));
    c.fillEllipse(h * 0.6f, h / 2, h * 0.36f, h * 0.36f, {1, 1, 1, 1});
    // The number's box, 0.3 to 0.9 of the height across, lies around the centre of the white disc.
    // It takes the banner's own colour, and the alpha of 0 switches its outline off.
    drawText(c, std::to_string(n + 1), h * 0.3f, h * 0.2f, h * 0.6f, h * 0.6f, outlined(s, col, {0, 0, 0, 0}));
    // The disc ends at 0.96 of the height, so words starting at 1.3 keep clear of it; on the right
    // they stop 0.2 of the height before the edge.
    drawText(c, s.text, h * 1.3f, h * 0.15f, w - h * 1.5f, h * 0.7f, outlined(s, {1, 1, 1, 1}, col.darker(0.5f)));
}

// The logo comes as two pictures chosen by "layer": "back" has the plate, the arcs and a pale copy
// of the words, and any other value has only lettering, with no background of its own.
void paintLogo(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    Color col = paramColor(s, "color", "1c5aa8");
    if (s.draw.get("layer") == "back") {
        c.fillRoundRect(w * 0.02f, h * 0.06f, w * 0.96f, h * 0.88f, h * 0.3f, col);
        for (int i = 0; i < 3; ++i)
            c.strokeArc(w * (0.2f + i * 0.3f), h * 0.95f, w * 0.14f, 5, -70, 70, col.lighter(0.4f));
        TextStyle t;
        t.color = col.lighter(0.3f);
        t.lang = s.lang;
        // This box starts a little right of and below the front's one: at 500 x 200 it begins at
        // (50, 124) against (40, 120).
        drawText(c, s.text, w * 0.1f, h * 0.62f, w * 0.8f, h * 0.26f, t);  // the shadow of the front's words
        return;
    }
    drawText(c, "Kelpo", w * 0.08f, h * 0.08f, w * 0.84f, h * 0.5f, outlined(s, col, Color::hex("0a2a60")));
    drawText(c, s.text, w * 0.08f, h * 0.6f, w * 0.84f, h * 0.3f, outlined(s, Color::hex("ffe060"), Color::hex("0a2a60")));
}

void paintSheet(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    Color col = paramColor(s, "color", "eef8ff");
    c.fillRoundRect(8, 8, w - 16, h - 16, 30, col);
    c.strokeRoundRect(8, 8, w - 16, h - 16, 30, 4, col.darker(0.3f));
    std::string text = s.text, title = text, body;
    // Only the first line break separates title and body; later ones stay in the body as its own
    // lines. Text without a break is all title.
    if (auto nl = text.find('\n'); nl != std::string::npos) title = text.substr(0, nl), body = text.substr(nl + 1);
    TextStyle t;
    t.lang = s.lang;
    t.color = Color::hex("204060");
    drawText(c, title, w * 0.1f, h * 0.04f, w * 0.8f, h * 0.1f, t);
    if (!body.empty()) {
        t.align = TextStyle::Align::Left;
        // Without this limit a short body would grow up to size 200 to fill its box. The box ends
        // at 75 % of the height and leaves the part below free.
        t.maxSize = 36;
        drawText(c, body, w * 0.08f, h * 0.2f, w * 0.84f, h * 0.55f, t);
    }
}

void paintSettingsSheet(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    Color col = paramColor(s, "color", "fff4e0");
    c.fillRoundRect(8, 8, w - 16, h - 16, 30, col);
    c.strokeRoundRect(8, 8, w - 16, h - 16, 30, 4, col.darker(0.3f));
    // Rows of the switches, as fractions of the panel height counted from its bottom edge, and
    // the room left of each row's first button: each heading sits beside its row, where no button
    // is (the language buttons start further left than the others).
    const float rows[] = {0.836f, 0.722f, 0.604f, 0.21f};
    // Pairs by index with the row fractions above and with the tab-separated headings, so the
    // three must keep the same order.
    const float room[] = {170, 170, 170, 144};
    std::vector<std::string> words = splitOn(s.text, '\t');
    TextStyle t;
    t.lang = s.lang;
    t.color = Color::hex("604020");
    t.align = TextStyle::Align::Left;
    for (size_t i = 0; i < words.size() && i < 4; ++i) {
        // Turns the fraction from the bottom into a distance from the top: at height 500 the first
        // row, 0.836, gives y = 82. The heading is centred on it, from 62 to 102, and the dividing
        // line follows at 110.
        float y = (1 - rows[i]) * h;
        drawText(c, words[i], 22, y - 20, room[i], 40, t);
        c.fillRect(22, y + 28, w - 44, 2, col.darker(0.15f));
    }
}

// The "icon" parameter selects the drawing, and a missing or unknown name ends in the last branch,
// a round badge with the row's text. Most measures are fractions of the width and height; those
// based on the shorter side m keep round parts round when the picture is not square.
void paintIcon(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height()), m = std::min(w, h);
    Color col = paramColor(s, "color", "40a0e0");
    std::string icon = s.draw.get("icon");
    TextStyle word = outlined(s, {1, 1, 1, 1}, col.darker(0.5f));
    // Shadow, disc and rim shared by the badge icons. It has to run before the symbol is drawn,
    // since it would cover it.
    auto roundBase = [&] {
        c.fillEllipse(w / 2, h / 2 + m * 0.03f, m * 0.46f, m * 0.46f, {0, 0, 0, 0.3f});
        c.fillEllipse(w / 2, h / 2, m * 0.45f, m * 0.45f, col);
        c.strokeEllipse(w / 2, h / 2, m * 0.45f, m * 0.45f, m * 0.04f, col.darker(0.4f));
    };
    if (icon == "arrow-up" || icon == "arrow-left" || icon == "arrow-right" || icon == "arrow-down-right") {
        // Angles turn clockwise on screen, so -90 points up and 45 to the lower right.
        float angle = icon == "arrow-up" ? -90 : icon == "arrow-left" ? 180 : icon == "arrow-right" ? 0 : 45;
        // Left and right are buttons with a white arrow above the middle, which leaves the lower
        // part clear. The other two are bare arrows in the row's colour.
        if (icon == "arrow-left" || icon == "arrow-right") {
            c.gradientRoundRect(2, 2, w - 4, h - 4, m * 0.25f, col.lighter(0.3f), col.darker(0.2f));
            c.strokeRoundRect(2, 2, w - 4, h - 4, m * 0.25f, 3, col.darker(0.5f));
            arrow(c, w / 2, h * 0.36f, m * 0.5f, angle, {1, 1, 1, 1});
        } else {
            arrow(c, w / 2, h / 2, m * 0.9f, angle, col);
        }
    } else if (icon == "game") {
        c.gradientRoundRect(w * 0.06f, h * 0.1f, w * 0.88f, h * 0.62f, m * 0.2f, col.lighter(0.3f), col.darker(0.2f));
        // Two bars crossing at the same centre, 0.31 of the width and 0.39 of the height, make a
        // plus; changing one means shifting the other too.
        c.fillRect(w * 0.2f, h * 0.36f, w * 0.22f, h * 0.06f, {1, 1, 1, 1});
        c.fillRect(w * 0.28f, h * 0.28f, w * 0.06f, h * 0.22f, {1, 1, 1, 1});
        c.fillEllipse(w * 0.7f, h * 0.34f, m * 0.07f, m * 0.07f, Color::hex("ff5050"));
        c.fillEllipse(w * 0.7f, h * 0.5f, m * 0.07f, m * 0.07f, Color::hex("ffe050"));
        drawText(c, s.text, 0, h * 0.74f, w, h * 0.24f, word);
    } else if (icon == "home") {
        // The roof reaches down to 0.4 of the height and the wall starts at 0.38, so no gap shows
        // between them. The door ends at 0.72 together with the wall.
        c.fillPolygon({{w * 0.5f, h * 0.06f}, {w * 0.96f, h * 0.4f}, {w * 0.04f, h * 0.4f}}, col.darker(0.2f));
        c.fillRect(w * 0.14f, h * 0.38f, w * 0.72f, h * 0.34f, col);
        c.fillRect(w * 0.42f, h * 0.5f, w * 0.16f, h * 0.22f, col.darker(0.45f));
        drawText(c, s.text, 0, h * 0.74f, w, h * 0.24f, word);
    } else if (icon == "review") {
        // The oval ends at 0.74 of the height, just above the words at 0.76.
        c.fillEllipse(w / 2, h * 0.4f, w * 0.44f, h * 0.34f, col);
        star(c, w / 2, h * 0.4f, m * 0.25f, true);
        drawText(c, s.text, 0, h * 0.76f, w, h * 0.22f, word);
    } else if (icon == "bird") {
        roundBase();
        // Body, head and wing share one white and overlap, so they read as a single shape on the
        // disc.
        c.fillEllipse(w * 0.52f, h * 0.55f, m * 0.24f, m * 0.18f, {1, 1, 1, 1});
        c.fillEllipse(w * 0.36f, h * 0.42f, m * 0.12f, m * 0.12f, {1, 1, 1, 1});
        c.fillPolygon({{w * 0.45f, h * 0.5f}, {w * 0.8f, h * 0.28f}, {w * 0.68f, h * 0.58f}}, {1, 1, 1, 1});
        c.fillPolygon({{w * 0.25f, h * 0.42f}, {w * 0.15f, h * 0.46f}, {w * 0.25f, h * 0.48f}}, Color::hex("ffb020"));
    } else if (icon == "gift") {
        // The order matters: the lid overlaps the box, the ribbon runs over both, and the words
        // come last because they cross the ribbon.
        c.fillRect(w * 0.2f, h * 0.4f, w * 0.6f, h * 0.45f, col);
        c.fillRect(w * 0.15f, h * 0.3f, w * 0.7f, h * 0.14f, col.lighter(0.2f));
        c.fillRect(w * 0.45f, h * 0.3f, w * 0.1f, h * 0.55f, Color::hex("ffe040"));
        c.strokeEllipse(w * 0.4f, h * 0.24f, w * 0.1f, h * 0.06f, 4, Color::hex("ffe040"));
        c.strokeEllipse(w * 0.6f, h * 0.24f, w * 0.1f, h * 0.06f, 4, Color::hex("ffe040"));
        drawText(c, s.text, 0, h * 0.5f, w, h * 0.2f, word);
    } else if (icon == "book") {
        // The darker back cover shows as a strip on the left and below, since the front one starts
        // further right and ends higher.
        c.fillRoundRect(w * 0.1f, h * 0.08f, w * 0.8f, h * 0.84f, m * 0.08f, col.darker(0.3f));
        c.fillRoundRect(w * 0.16f, h * 0.08f, w * 0.74f, h * 0.8f, m * 0.06f, col);
        c.fillRect(w * 0.16f, h * 0.08f, w * 0.06f, h * 0.8f, col.darker(0.4f));
        drawCreatureShape(c, "fish", Color::hex("ffffff"), {w * 0.55f, h * 0.45f, m * 0.28f}, false);
    } else if (icon == "new") {
        c.fillStar(w / 2, h / 2, m * 0.48f, m * 0.36f, 12, 0, col);
        drawText(c, s.text, w * 0.15f, h * 0.25f, w * 0.7f, h * 0.5f, outlined(s, {1, 1, 1, 1}, col.darker(0.5f)));
    } else if (icon == "medal") {
        // Both ribbon ends go down before the discs, which hide their upper parts. The discs take
        // their radius from the height alone.
        c.fillPolygon({{w * 0.35f, h * 0.5f}, {w * 0.25f, h * 0.98f}, {w * 0.42f, h * 0.88f}, {w * 0.5f, h * 0.6f}},
                      Color::hex("e04050"));
        c.fillPolygon({{w * 0.65f, h * 0.5f}, {w * 0.75f, h * 0.98f}, {w * 0.58f, h * 0.88f}, {w * 0.5f, h * 0.6f}},
                      Color::hex("3060d0"));
        c.fillEllipse(w / 2, h * 0.42f, h * 0.38f, h * 0.38f, col.darker(0.3f));
        c.fillEllipse(w / 2, h * 0.42f, h * 0.32f, h * 0.32f, col);
        star(c, w / 2, h * 0.38f, h * 0.16f, true);
        // The small word box begins at 0.56 of the height, below the star, whose centre is at 0.38
        // and radius 0.16.
        drawText(c, s.text, w * 0.3f, h * 0.56f, w * 0.4f, h * 0.1f, outlined(s, {1, 1, 1, 1}, col.darker(0.5f)));
    } else if (icon == "swipe") {
        c.strokePolyline({{w * 0.1f, h * 0.7f}, {w * 0.4f, h * 0.6f}, {w * 0.7f, h * 0.45f}}, h * 0.08f, col.withAlpha(0.6f));
        // Drawn after the trail, so that the oval covers the trail's end.
        c.fillEllipse(w * 0.78f, h * 0.4f, h * 0.16f, h * 0.22f, col);
        c.strokeEllipse(w * 0.78f, h * 0.4f, h * 0.16f, h * 0.22f, 3, Color::hex("404040"));
        arrow(c, w * 0.35f, h * 0.25f, h * 0.3f, 0, Color::hex("ff5040"));
    } else if (icon == "settings") {
        roundBase();
        c.fillStar(w / 2, h / 2, m * 0.3f, m * 0.22f, 8, 0, {1, 1, 1, 1});
        // A disc in the badge's own colour makes the white star look as if it had a hole.
        c.fillEllipse(w / 2, h / 2, m * 0.09f, m * 0.09f, col);
    } else {  // help, credit: a round badge with its symbol
        roundBase();
        drawText(c, s.text, w * 0.2f, h * 0.15f, w * 0.6f, h * 0.7f, outlined(s, {1, 1, 1, 1}, col.darker(0.5f)));
    }
}

}  // namespace content
