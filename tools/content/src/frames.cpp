// Frames of the animations: eyes, the flying bird, the circle marker, the new-creature arrow.
#include <cmath>

#include "paint.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265358979f;

// Parameters left out give a fully open eye with a centred pupil: `look` and `blink` fall back to
// 0 and `open` to 4, which is 4 / 4 = 1.
void eyeFrame(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    int look = s.draw.getInt("look"), open = s.draw.getInt("open", 4), blink = s.draw.getInt("blink");
    // Openness 0..1: the opening run grows it, the blink run closes and reopens it.
    float openness = open / 4.0f;
    // Indexed by the blink step. Steps 1 to 4 replace whatever `open` gave, so blink 2 gives 0.15
    // even with open 4; entry 0 is never read, since step 0 means no blink.
    const float blinkShape[] = {1.0f, 0.6f, 0.15f, 0.0f, 0.5f};
    if (blink > 0 && blink < 5) openness = blinkShape[blink];
    // The floor of 0.08 keeps a shut eye visible as a thin line: on a canvas 100 high, ry is 45 *
    // 0.08 = 3.6 and not 0.
    float rx = w * 0.45f, ry = h * 0.45f * std::max(openness, 0.08f);
    c.fillEllipse(w / 2, h / 2, rx, ry, {1, 1, 1, 1});
    c.strokeEllipse(w / 2, h / 2, rx, ry, 1.5f, {0.1f, 0.1f, 0.1f, 1});
    // A nearly shut eye has no pupil: open 1 is 0.25 and shows none, open 2 is 0.5 and shows one.
    if (openness > 0.3f) {
        float px = 0, py = 0;
        if (look > 0) {  // seven directions around the centre
            // Look 1 is angle 0, to the right, and higher numbers go clockwise because y points
            // down. The offset scales with rx and ry, so the pupil moves less up and down as the
            // eye closes.
            float a = (look - 1) * 2 * kPi / 7;
            px = std::cos(a) * rx * 0.45f;
            py = std::sin(a) * ry * 0.45f;
        }
        float pr = std::min(rx, ry) * 0.55f;
        c.fillEllipse(w / 2 + px, h / 2 + py, pr, pr, {0.05f, 0.05f, 0.1f, 1});
    }
}

void birdFrame(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    // A count of 0 or less becomes 1, as it divides the frame number below.
    int f = s.draw.getInt("frame"), count = std::max(1, s.draw.getInt("count", 10));
    Color col = paramColor(s, "color", "40a8e8");
    float t = float(f) / count;
    // The path is a figure of eight: x swings once a cycle while y swings twice. Frame `count`
    // would land on frame 0 again, so the run loops without a jump.
    float x = w * (0.5f + 0.25f * std::sin(t * 2 * kPi)), y = h * (0.5f - 0.2f * std::sin(t * 4 * kPi));
    float wing = (f % 2 == 0) ? -1.0f : 0.6f;
    c.fillEllipse(x, y, w * 0.18f, h * 0.12f, col);
    c.fillEllipse(x - w * 0.14f, y - h * 0.06f, w * 0.08f, w * 0.08f, col);
    c.fillPolygon({{x - w * 0.22f, y - h * 0.07f}, {x - w * 0.3f, y - h * 0.04f}, {x - w * 0.22f, y - h * 0.02f}},
                  Color::hex("ffb020"));
    c.fillPolygon({{x - w * 0.05f, y}, {x + w * 0.12f, y + wing * h * 0.3f}, {x + w * 0.12f, y}}, col.darker(0.25f));
    c.fillPolygon({{x + w * 0.15f, y}, {x + w * 0.3f, y - h * 0.1f}, {x + w * 0.28f, y + h * 0.06f}}, col.darker(0.1f));
    c.fillEllipse(x - w * 0.15f, y - h * 0.08f, w * 0.02f, w * 0.02f, {0, 0, 0, 1});
}

void ringFrame(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height()), r = std::min(w, h) * 0.4f;
    int f = s.draw.getInt("frame"), count = std::max(1, s.draw.getInt("count", 7));
    Color col = paramColor(s, "color", "ff3030");
    // Counting from f + 1 makes the first frame show something and the last close the ring: with 7
    // frames, frame 0 sweeps about 51 degrees and frame 6 all 360.
    float sweep = 360.0f * (f + 1) / count;
    c.strokeArc(w / 2, h / 2, r, r * 0.16f, 0, sweep, col);
    // The dot sits at the angle where the sweep ends, with 0 degrees at the top and angles running
    // clockwise.
    c.fillEllipse(w / 2 + r * std::sin(sweep * kPi / 180), h / 2 - r * std::cos(sweep * kPi / 180), r * 0.12f, r * 0.12f,
                  col.darker(0.3f));
}

void newArrowFrame(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    int f = s.draw.getInt("frame");
    float dy = h * 0.045f * (f % 4);  // sinks a little further each frame, then jumps back
    Color col = f % 2 ? Color::hex("ff6030") : Color::hex("ff2050");
    c.fillRoundRect(w * 0.1f, h * 0.05f + dy, w * 0.8f, h * 0.38f, h * 0.12f, col);
    c.fillPolygon({{w * 0.3f, h * 0.42f + dy}, {w * 0.7f, h * 0.42f + dy}, {w * 0.5f, h * 0.78f + dy}}, col);
    TextStyle t;
    t.outline = col.darker(0.5f);
    drawText(c, s.text, w * 0.12f, h * 0.07f + dy, w * 0.76f, h * 0.34f, t);
}

}  // namespace

// A missing or unknown `anim` draws the arrow and reports no error.
void paintFrame(const PictureSpec& s, Canvas& c) {
    std::string anim = s.draw.get("anim");
    if (anim == "eye") eyeFrame(s, c);
    else if (anim == "bird") birdFrame(s, c);
    else if (anim == "ring") ringFrame(s, c);
    else newArrowFrame(s, c);
}

}  // namespace content
