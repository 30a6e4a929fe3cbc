// Skies, city and sea, full-screen overlays, splash pictures and particle textures.
#include <cmath>
#include <cstdint>

#include "paint.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265358979f;

// Deterministic so that regenerated pictures are identical.
struct Lcg {
    // The whole state of the generator: equal starting values give equal sequences, so one draw
    // added or removed shifts everything drawn after it.
    uint32_t s;
    float next() {
        s = s * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly, so the result runs from 0 up to
        // but not including 1.
        return (s >> 8) / 16777216.0f;
    }
};

// Builds each cloud from three overlapping ellipses in a row, the middle one raised by 0.3 of its
// radius. It takes three numbers a cloud from `rnd`, fifteen in all.
void clouds(Canvas& c, Lcg& rnd, float alpha) {
    float w = float(c.width()), h = float(c.height());
    for (int i = 0; i < 5; ++i) {
        float x = rnd.next() * w, y = h * (0.05f + rnd.next() * 0.25f), r = w * (0.06f + rnd.next() * 0.05f);
        for (int k = 0; k < 3; ++k) c.fillEllipse(x + (k - 1) * r, y + (k == 1 ? -r * 0.3f : 0), r, r * 0.6f, {1, 1, 1, alpha});
    }
}

// A skyline whose buildings stand on y = base, then the sea below it down to the bottom edge.
void cityAndSea(Canvas& c, const PictureSpec& s, float base) {
    float w = float(c.width()), h = float(c.height());
    // Seeded by the row's "seed", not by its file name, so two rows can share a skyline.
    Lcg rnd{uint32_t(s.draw.getInt("seed", 1)) * 7919u};
    Color building = paramColor(s, "color", "506078"), sea = paramColor(s, "sea", "2a70b8");
    bool lights = s.draw.has("lights");
    // Starts left of the picture so that its edge cuts into the first building. Each step is at
    // least 7% of the width, which ends the loop.
    for (float x = -10; x < w;) {
        float bw = w * (0.06f + rnd.next() * 0.08f), bh = h * (0.06f + rnd.next() * 0.16f);
        Color col = building.mix({1, 1, 1, 1}, rnd.next() * 0.25f);
        c.fillRect(x, base - bh, bw, bh + 2, col);
        // A number is drawn for a window only when `lights` is set, so turning the lights on also
        // changes the sizes and shades of later buildings.
        for (float wy = base - bh + 8; wy < base - 10; wy += 16)
            for (float wx = x + 5; wx < x + bw - 8; wx += 12)
                c.fillRect(wx, wy, 5, 7, lights && rnd.next() > 0.4f ? Color::hex("ffe070") : col.darker(0.25f));
        x += bw + w * 0.01f;
    }
    for (int y = int(base); y < int(h); ++y) {
        // The fraction is the row's depth in the sea: with base 100 and h 200, row 150 mixes the
        // light and dark shades half and half.
        Color col = sea.lighter(0.25f).mix(sea.darker(0.35f), (y - base) / (h - base));
        c.fillRect(0, float(y), w, 1, col);
    }
    // Rows of wave crests from 4% to 46% of the sea's depth, fading with it: alpha falls from 0.35
    // to 0.105.
    for (int i = 0; i < 8; ++i) {
        float y = base + (h - base) * (0.04f + i * 0.06f);
        for (float x = 0; x < w; x += w / 8)
            c.strokeArc(x + w / 16, y + w / 32, w / 24, 2.5f, -50, 50, {1, 1, 1, 0.35f - i * 0.035f});
    }
    for (int i = 0; i < 6; ++i) {  // seaweed along the bottom
        float x = w * (0.08f + i * 0.17f);
        c.strokePolyline({{x, h}, {x + 12, h * 0.93f}, {x - 8, h * 0.86f}, {x + 6, h * 0.8f}}, 9, Color::hex("3a9050"));
    }
}

}  // namespace

// Chooses the painting by the row's "style"; a missing or unknown one falls through to the header.
// "city" leaves the canvas above its buildings untouched.
void paintBackground(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    std::string style = s.draw.get("style");
    // Only the length of the file name counts here, so names of equal length get the same clouds
    // or stars at the same size.
    Lcg rnd{uint32_t(s.file.size()) * 2654435761u};
    if (style == "sky" || style == "sky-glow" || style == "sky-night") {
        c.verticalGradient(0, h, paramColor(s, "top", "3a8ee0"), paramColor(s, "bottom", "bfe8ff"));
        if (style == "sky") clouds(c, rnd, 0.85f);
        if (style == "sky-glow") c.fillEllipse(w * 0.75f, h * 0.35f, w * 0.1f, w * 0.1f, Color::hex("fff0a0"));
        if (style == "sky-night") {
            for (int i = 0; i < 80; ++i) c.fillStar(rnd.next() * w, rnd.next() * h * 0.6f, 4, 1.5f, 4, 0, {1, 1, 0.8f, 1});
            c.fillEllipse(w * 0.2f, h * 0.15f, w * 0.06f, w * 0.06f, Color::hex("fff8d0"));
        }
    } else if (style == "city") {
        cityAndSea(c, s, h * 0.5f);  // the top half stays clear so the sky shows through
    } else if (style == "scene") {
        c.verticalGradient(0, h * 0.45f, Color::hex("3a8ee0"), Color::hex("bfe8ff"));
        clouds(c, rnd, 0.9f);
        cityAndSea(c, s, h * 0.45f);
    } else if (style == "footer" || style == "launcher") {
        Color col = paramColor(s, "color", "284060");
        // The panel ends 20 pixels below the canvas, so its bottom edge is cut off and it seems to
        // run on downwards.
        c.gradientRoundRect(0, h * 0.08f, w, h * 0.92f + 20, h * 0.25f, col.lighter(0.2f), col.darker(0.2f));
        c.strokeRoundRect(2, h * 0.08f, w - 4, h * 0.92f + 20, h * 0.25f, 4, col.darker(0.4f));
        if (style == "footer")
            for (int i = 0; i < 12; ++i) c.fillEllipse(w * (i + 0.5f) / 12, h * 0.75f, 14, 6, col.lighter(0.4f));
    } else {  // header
        Color col = paramColor(s, "color", "1c4a80");
        c.verticalGradient(0, h, col.lighter(0.15f), col.darker(0.25f));
        c.fillRect(0, h - 6, w, 6, col.darker(0.5f));
    }
}

// Styles not matched below leave the canvas as it was.
void paintOverlay(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    std::string style = s.draw.get("style");
    Color col = paramColor(s, "color", "ffffff");
    if (style == "solid") {
        c.fill(col);
    } else if (style == "flash") {
        // Concentration lines: thin wedges from the edges towards a clear centre.
        for (int i = 0; i < 48; ++i) {
            // Wedges are 7.5 degrees apart; the remainders of `i` vary angle and width in a fixed
            // pattern, so no random numbers are needed.
            float a = i * 2 * kPi / 48 + (i % 3) * 0.02f, spread = 0.03f + (i % 4) * 0.01f;
            // `R` is the full diagonal, which puts the wide ends outside the canvas at every
            // angle. The tips stop at 32% to 44% of the shorter side.
            float R = std::hypot(w, h), r0 = std::min(w, h) * (0.32f + (i % 5) * 0.03f);
            c.fillPolygon({{w / 2 + r0 * std::cos(a), h / 2 + r0 * std::sin(a)},
                           {w / 2 + R * std::cos(a - spread), h / 2 + R * std::sin(a - spread)},
                           {w / 2 + R * std::cos(a + spread), h / 2 + R * std::sin(a + spread)}},
                          col.withAlpha(0.8f));
        }
    } else if (style == "clear") {
        c.verticalGradient(0, h, col.withAlpha(0.0f), col.withAlpha(0.35f));
        // The remainder by 7 makes two rising runs of rings, each climbing from 90% to 60% of the
        // height.
        for (int i = 0; i < 14; ++i)
            c.strokeEllipse(w * (0.05f + 0.07f * i), h * (0.9f - 0.05f * (i % 7)), 10.0f + i % 4 * 4, 10.0f + i % 4 * 4, 2,
                            col.withAlpha(0.6f));
    } else if (style == "border") {
        c.strokeRoundRect(12, 12, w - 24, h - 24, 30, 20, col.withAlpha(0.9f));
    } else if (style == "border-band") {
        c.fillRect(0, h * 0.1f, w, h * 0.05f, col.withAlpha(0.7f));
        c.fillRect(0, h * 0.85f, w, h * 0.05f, col.withAlpha(0.7f));
    }
    // "transparent": nothing at all, a hit area that must not show.
}

void paintSplash(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    Color col = paramColor(s, "color", "1c5aa8");
    c.verticalGradient(0, h, col.lighter(0.3f), col.darker(0.3f));
    drawCreatureShape(c, "fish", Color::hex("ffb040"), {w / 2, h * 0.42f, w * 0.2f}, false);
    TextStyle t;
    t.outline = col.darker(0.5f);
    // The result is ignored: without a font the splash keeps its fish and background but has no
    // words.
    drawText(c, s.text, w * 0.1f, h * 0.55f, w * 0.8f, h * 0.2f, t);
}

void paintParticle(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height()), r = std::min(w, h) / 2;
    std::string style = s.draw.get("style");
    Color col = paramColor(s, "color", "ffffff");
    if (style == "bubble") {
        c.fillEllipse(w / 2, h / 2, r * 0.92f, r * 0.92f, col.withAlpha(0.3f));
        c.strokeEllipse(w / 2, h / 2, r * 0.88f, r * 0.88f, r * 0.1f, {1, 1, 1, 0.9f});
        c.fillEllipse(w * 0.36f, h * 0.34f, r * 0.2f, r * 0.14f, {1, 1, 1, 0.95f});
        return;
    }
    // The discs shrink from 0.89 to 0.22 of `r` and overlap, so their faint alpha adds up towards
    // the centre as a soft glow. "bubble" has returned before this.
    for (int i = 4; i >= 1; --i) c.fillEllipse(w / 2, h / 2, r * i / 4.5f, r * i / 4.5f, col.withAlpha(0.12f));
    if (style == "star") c.fillStar(w / 2, h / 2, r * 0.9f, r * 0.4f, 5, 0, col);
    else if (style == "sparkle") c.fillStar(w / 2, h / 2, r * 0.95f, r * 0.18f, 4, 0, col);
    else c.fillEllipse(w / 2, h / 2, r * 0.45f, r * 0.45f, col);
}

}  // namespace content
