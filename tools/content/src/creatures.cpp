// Creatures, dishes, the not-yet-caught silhouette, papers and the iris stencils.
#include <algorithm>
#include <cmath>
#include <vector>

#include "paint.h"

namespace content {

namespace {

// Keeps the order of the points, which fillPolygon and strokePolyline both depend on.
std::vector<Point> mapped(const Frame2D& f, std::initializer_list<Point> unit) {
    std::vector<Point> pts;
    for (const Point& p : unit) pts.push_back(f.at(p.x, p.y));
    return pts;
}

// Painted from back to front: white, pupil, highlight. The pupil's shift of 0.2 r plus its radius
// of 0.55 r comes to 0.75 r, so it stays inside the white.
void eye(Canvas& c, const Frame2D& f, float u, float v, float r) {
    Point p = f.at(u, v);
    c.fillEllipse(p.x, p.y, f.len(r), f.len(r), {1, 1, 1, 1});
    c.fillEllipse(p.x - f.len(r * 0.2f), p.y, f.len(r * 0.55f), f.len(r * 0.55f), {0.05f, 0.05f, 0.1f, 1});
    c.fillEllipse(p.x - f.len(r * 0.35f), p.y - f.len(r * 0.3f), f.len(r * 0.18f), f.len(r * 0.18f), {1, 1, 1, 1});
}

// The radii scale with the frame, but the ellipse's axes stay parallel to the canvas.
void ellipseAt(Canvas& c, const Frame2D& f, float u, float v, float ru, float rv, const Color& col) {
    Point p = f.at(u, v);
    c.fillEllipse(p.x, p.y, f.len(ru), f.len(rv), col);
}

// A fish body with tail and fins; proportions vary by kind of fish.
void fish(Canvas& c, const Frame2D& f, const Color& body, float rx, float ry, float finHeight, float eyeR) {
    Color dark = body.darker(0.35f), light = body.lighter(0.55f);
    // The tail starts 0.08 inside the body's end, and the fins below start inside its outline too;
    // the body is painted after them and hides the roots. The third point pulls the tail's middle
    // back to form the notch.
    c.fillPolygon(mapped(f, {{rx - 0.08f, 0}, {rx + 0.34f, -ry - 0.1f}, {rx + 0.22f, 0}, {rx + 0.34f, ry + 0.1f}}), dark);
    c.fillPolygon(mapped(f, {{-0.2f, -ry + 0.04f}, {0.05f, -ry - finHeight}, {0.3f, -ry + 0.06f}}), dark);
    c.fillPolygon(mapped(f, {{0.0f, ry - 0.04f}, {0.15f, ry + finHeight * 0.5f}, {0.28f, ry - 0.06f}}), dark);
    ellipseAt(c, f, 0, 0, rx, ry, body);
    // The belly's lower edge lies at 0.38 + 0.5 = 0.88 of ry, so a strip of body colour remains
    // beneath it.
    ellipseAt(c, f, 0.02f, ry * 0.38f, rx * 0.85f, ry * 0.5f, light);
    // strokeArc counts degrees clockwise from the top, so 30 to 150 draws a gill line bulging
    // right, away from the eye.
    c.strokeArc(f.at(-rx * 0.55f, 0).x, f.at(0, 0).y, f.len(ry * 0.75f), f.len(0.025f), 30, 150, dark);
    c.fillPolygon(mapped(f, {{-0.05f, -0.02f}, {0.15f, -0.12f}, {0.2f, 0.05f}}), dark.withAlpha(0.8f));
    eye(c, f, -rx * 0.68f, -ry * 0.2f, eyeR);
}

void squid(Canvas& c, const Frame2D& f, const Color& body) {
    Color dark = body.darker(0.3f);
    for (int i = 0; i < 8; ++i) {
        // Eight arms start between v = -0.16 and 0.155. The growing factors 1.6 and 2.1 fan them
        // out, and the sine of the index makes the tips uneven but the same on each run.
        float v = -0.16f + i * 0.045f;
        c.strokePolyline(mapped(f, {{-0.2f, v}, {-0.55f, v * 1.6f}, {-0.85f, v * 2.1f + 0.05f * std::sin(float(i))}}),
                         f.len(0.05f), dark);
    }
    c.fillPolygon(mapped(f, {{0.55f, 0}, {0.92f, -0.3f}, {0.9f, 0.3f}}), dark);
    // Mantle and head come after the arms and the tail fin so that they cover where those begin.
    ellipseAt(c, f, 0.2f, 0, 0.55f, 0.22f, body);
    ellipseAt(c, f, -0.28f, 0, 0.16f, 0.17f, body.lighter(0.2f));
    eye(c, f, -0.3f, -0.05f, 0.08f);
}

void octopus(Canvas& c, const Frame2D& f, const Color& body) {
    for (int i = 0; i < 8; ++i) {
        // Arms spread from u = -0.55 to 0.57, start at 0.6 of that so they gather under the head,
        // and curl in alternate directions.
        float u = -0.55f + i * 0.16f;
        float bend = (i % 2 ? 0.12f : -0.12f);
        c.strokePolyline(mapped(f, {{u * 0.6f, 0.1f}, {u, 0.45f}, {u + bend, 0.7f}, {u + bend * 2, 0.78f}}), f.len(0.09f), body);
    }
    // The head follows the arms so that it overlaps their upper ends.
    ellipseAt(c, f, 0, -0.25f, 0.48f, 0.45f, body);
    ellipseAt(c, f, -0.15f, -0.45f, 0.12f, 0.08f, body.lighter(0.4f));
    eye(c, f, -0.17f, -0.05f, 0.09f);
    eye(c, f, 0.17f, -0.05f, 0.09f);
}

// Prawn and lobster share one outline; the flag changes only the thickness of the feelers and of
// the body.
void crustacean(Canvas& c, const Frame2D& f, const Color& body, bool lobster) {
    Color dark = body.darker(0.3f);
    c.strokePolyline(mapped(f, {{-0.5f, -0.05f}, {-0.75f, -0.5f}, {-0.95f, -0.75f}}), f.len(lobster ? 0.04f : 0.02f), dark);
    c.strokePolyline(mapped(f, {{-0.5f, -0.02f}, {-0.9f, -0.3f}, {-0.98f, -0.2f}}), f.len(lobster ? 0.04f : 0.02f), dark);
    for (int i = 0; i < 5; ++i) {
        float u = -0.3f + i * 0.13f;
        c.strokePolyline(mapped(f, {{u, 0.12f}, {u - 0.05f, 0.35f}}), f.len(0.03f), dark);
    }
    c.fillPolygon(mapped(f, {{0.62f, 0.05f}, {0.95f, -0.12f}, {0.98f, 0.22f}, {0.75f, 0.32f}}), dark);
    float thick = lobster ? 0.24f : 0.17f;
    // Runs from the tail to the head so that each segment overlaps the one behind it, like plates
    // of a shell.
    for (int i = 5; i >= 0; --i) {
        float t = i / 5.0f;
        // At i = 5, t is 1 and the segment sits at (0.6, 0.17) with 0.65 of the full thickness; at
        // i = 0 it sits at (-0.35, -0.08) at full thickness. The square of t leaves the front
        // nearly straight and bends the tail.
        float u = -0.35f + t * 0.95f, v = -0.08f + 0.25f * t * t;
        ellipseAt(c, f, u, v, 0.17f, thick * (1 - 0.35f * t), i % 2 ? body : body.lighter(0.15f));
    }
    ellipseAt(c, f, -0.45f, -0.05f, 0.2f, thick * 0.9f, body);
    eye(c, f, -0.52f, -0.16f, 0.06f);
}

void eel(Canvas& c, const Frame2D& f, const Color& body) {
    std::vector<Point> spine;
    for (int i = 0; i <= 24; ++i) {
        // 25 points from u = -0.85 to 0.95, close enough together for the polyline to read as a
        // smooth wave.
        float u = -0.85f + i * 0.075f;
        spine.push_back(f.at(u, 0.12f * std::sin(u * 5)));
    }
    // The same spine is stroked twice: the darker, wider pass stays visible as a rim of 0.04 on
    // each side.
    c.strokePolyline(spine, f.len(0.26f), body.darker(0.3f));
    c.strokePolyline(spine, f.len(0.18f), body);
    // The sine term repeats the spine's height at its first point, u = -0.85, so the eye sits 0.05
    // from that height. A change to the wave must be made here too.
    eye(c, f, -0.78f, 0.05f - 0.12f * std::sin(0.85f * 5), 0.05f);
}

void flatfish(Canvas& c, const Frame2D& f, const Color& body) {
    Color dark = body.darker(0.3f);
    c.fillPolygon(mapped(f, {{0.6f, 0}, {0.92f, -0.22f}, {0.92f, 0.22f}}), dark);
    // The dark ellipse is larger than the body by 0.1 along u and 0.09 along v, which leaves a fin
    // fringe around it.
    ellipseAt(c, f, 0, 0, 0.72f, 0.45f, dark);
    ellipseAt(c, f, 0, 0, 0.62f, 0.36f, body);
    for (int i = 0; i < 6; ++i) ellipseAt(c, f, -0.3f + i * 0.13f, (i % 2 ? 0.12f : -0.1f), 0.04f, 0.04f, dark);
    // Both eyes lie on the same side of the midline, as on a real flatfish.
    eye(c, f, -0.42f, -0.18f, 0.07f);
    eye(c, f, -0.3f, -0.25f, 0.07f);
}

void ray(Canvas& c, const Frame2D& f, const Color& body) {
    c.strokePolyline(mapped(f, {{0.3f, 0}, {0.7f, 0.05f}, {0.98f, 0.15f}}), f.len(0.04f), body.darker(0.3f));
    // Painted over the tail's root at u = 0.3, since the diamond reaches 0.4.
    c.fillPolygon(mapped(f, {{-0.6f, 0}, {0.0f, -0.62f}, {0.4f, 0}, {0.0f, 0.62f}}), body);
    ellipseAt(c, f, -0.05f, 0, 0.28f, 0.2f, body.lighter(0.15f));
    eye(c, f, -0.32f, -0.1f, 0.05f);
    eye(c, f, -0.32f, 0.1f, 0.05f);
}

void angler(Canvas& c, const Frame2D& f, const Color& body) {
    c.fillPolygon(mapped(f, {{0.45f, 0}, {0.9f, -0.3f}, {0.9f, 0.3f}}), body.darker(0.3f));
    ellipseAt(c, f, 0, 0.05f, 0.6f, 0.5f, body);
    c.strokePolyline(mapped(f, {{-0.3f, -0.4f}, {-0.45f, -0.75f}, {-0.7f, -0.7f}}), f.len(0.03f), body.darker(0.4f));
    // The lure is centred close to the rod's last point, (-0.7, -0.7), and covers its end.
    ellipseAt(c, f, -0.72f, -0.66f, 0.08f, 0.08f, Color::hex("fff060"));
    c.fillPolygon(mapped(f, {{-0.62f, 0.05f}, {-0.1f, 0.0f}, {-0.1f, 0.35f}, {-0.55f, 0.3f}}), Color::hex("401818"));
    for (int i = 0; i < 4; ++i) {
        // Teeth start at u = -0.55 to -0.19 and are 0.06 wide, so the last ends at -0.13, before
        // the mouth's edge at -0.1. They must follow the mouth, which would otherwise paint over
        // them.
        float u = -0.55f + i * 0.12f;
        c.fillPolygon(mapped(f, {{u, 0.03f}, {u + 0.06f, 0.03f}, {u + 0.03f, 0.13f}}), {1, 1, 1, 1});
    }
    eye(c, f, -0.3f, -0.2f, 0.08f);
}

void puffer(Canvas& c, const Frame2D& f, const Color& body) {
    c.fillPolygon(mapped(f, {{0.5f, 0}, {0.85f, -0.25f}, {0.85f, 0.25f}}), body.darker(0.3f));
    ellipseAt(c, f, 0, 0, 0.58f, 0.52f, body);
    ellipseAt(c, f, 0, 0.25f, 0.45f, 0.25f, Color::hex("f4f0e0"));
    // i % 4 is the column and i / 4 the row, giving four spots and then three.
    for (int i = 0; i < 7; ++i)
        ellipseAt(c, f, -0.25f + (i % 4) * 0.18f, -0.3f + (i / 4) * 0.2f, 0.06f, 0.06f, body.darker(0.5f));
    eye(c, f, -0.35f, -0.12f, 0.1f);
}

}  // namespace

// Picks the painter by shape name. A name without a branch, "fish" included, ends in the plain
// fish of the last else, so a misspelt shape still draws something.
void drawCreatureShape(Canvas& c, const std::string& shape, const Color& bodyIn, const Frame2D& f, bool cooked) {
    // Cooking moves the colour 55% of the way to brown; the outline is unchanged.
    Color body = cooked ? bodyIn.mix(Color::hex("b06a30"), 0.55f) : bodyIn;
    if (shape == "longfish") fish(c, f, body, 0.75f, 0.15f, 0.1f, 0.06f);
    else if (shape == "tallfish") fish(c, f, body, 0.55f, 0.4f, 0.22f, 0.08f);
    else if (shape == "bigeye") fish(c, f, body, 0.55f, 0.38f, 0.2f, 0.14f);
    else if (shape == "flyingfish") {
        // One wing goes under the body and the other over it, which gives the fish depth; the
        // order of these three calls matters.
        c.fillPolygon(mapped(f, {{-0.2f, -0.05f}, {0.25f, -0.7f}, {0.45f, -0.1f}}), body.lighter(0.3f).withAlpha(0.9f));
        fish(c, f, body, 0.62f, 0.2f, 0.08f, 0.07f);
        c.fillPolygon(mapped(f, {{-0.2f, 0.05f}, {0.3f, 0.6f}, {0.45f, 0.08f}}), body.lighter(0.2f).withAlpha(0.9f));
    } else if (shape == "tiny") fish(c, f, body.withAlpha(0.85f), 0.6f, 0.12f, 0.04f, 0.05f);
    else if (shape == "squid") squid(c, f, body);
    else if (shape == "octopus") octopus(c, f, body);
    else if (shape == "prawn") crustacean(c, f, body, false);
    else if (shape == "lobster") crustacean(c, f, body, true);
    else if (shape == "eel") eel(c, f, body);
    else if (shape == "flatfish") flatfish(c, f, body);
    else if (shape == "ray") ray(c, f, body);
    else if (shape == "angler") angler(c, f, body);
    else if (shape == "puffer") puffer(c, f, body);
    else fish(c, f, body, 0.62f, 0.28f, 0.18f, 0.08f);
}

// Creatures and dishes carry no words: one picture serves every language, and the scenes lay
// their own texts (title, names, captions) over and around it.
void paintCreature(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    // The frame's unit is 0.44 of the width rather than half because some shapes pass 1: the
    // longfish's tail ends at 0.75 + 0.34 = 1.09.
    drawCreatureShape(c, s.draw.get("shape"), paramColor(s, "color", "4070a0"), {w / 2, h / 2, w * 0.44f}, false);
}

// The reverse face of a creature card: a patterned card back with its number, so that it can
// never be mistaken for a creature.
void paintCreatureBack(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    Color col = paramColor(s, "color", "2a5a8a");
    // Margin and radius both come from the width, so the border is equally wide on all sides of a
    // card that is not square.
    float m = w * 0.04f, r = w * 0.08f;
    c.fillRoundRect(m, m, w - 2 * m, h - 2 * m, r, col);
    c.strokeRoundRect(m, m, w - 2 * m, h - 2 * m, r, w * 0.02f, col.darker(0.4f));
    // A diamond lattice of 45-degree lines, cut to the inner frame.
    float in = w * 0.12f, step = w * 0.095f, x0 = in, x1 = w - in, y0 = in, y1 = h - in;
    // d is where a line meets the top edge. It starts a full inner height left of the frame to
    // include lines that enter through the left side.
    for (float d = x0 - (y1 - y0); d < x1; d += step) {
        // The line x = d + t, y = y0 + t for t where both stay inside the frame.
        float t0 = std::max(0.0f, x0 - d), t1 = std::min(y1 - y0, x1 - d);
        // Drops lines that merely touch a corner. On a 100 by 150 card the first d is 12 - 126 =
        // -114, where t0 and t1 are both 126.
        if (t1 <= t0) continue;
        c.strokePolyline({{d + t0, y0 + t0}, {d + t1, y0 + t1}}, 1.5f, col.lighter(0.25f));
        // The mirror image from the bottom edge; x runs the same way, so the same range of t keeps
        // it inside the frame.
        c.strokePolyline({{d + t0, y1 - t0}, {d + t1, y1 - t1}}, 1.5f, col.lighter(0.25f));
    }
    // Drawn after the lattice to cover the cut ends of its lines; the disc then clears a plain
    // ground for the number.
    c.strokeRoundRect(in, in, w - 2 * in, h - 2 * in, r * 0.5f, w * 0.012f, col.lighter(0.5f));
    c.fillEllipse(w / 2, h / 2, w * 0.2f, w * 0.2f, col.lighter(0.75f));
    c.strokeEllipse(w / 2, h / 2, w * 0.2f, w * 0.2f, w * 0.015f, col.darker(0.3f));
    TextStyle t;
    t.color = col.darker(0.3f);
    drawText(c, s.text, w * 0.34f, h * 0.36f, w * 0.32f, h * 0.28f, t);
}

void paintUnknownCreature(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    // darker and lighter keep the alpha, so body, fins and tail are all translucent, while the eye
    // uses its own opaque colours.
    drawCreatureShape(c, "fish", paramColor(s, "color", "5a6a80").withAlpha(0.85f), {w / 2, h / 2, w * 0.45f}, false);
    TextStyle t;
    t.outline = {0.1f, 0.1f, 0.2f, 1};
    drawText(c, s.text, w * 0.3f, h * 0.2f, w * 0.4f, h * 0.6f, t);
}

void paintDish(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    // The shadow is centred 0.03 h lower than the plate and is slightly larger, so it shows mostly
    // along the lower edge.
    c.fillEllipse(w / 2, h * 0.47f, w * 0.47f, h * 0.33f, {0, 0, 0, 0.25f});
    c.fillEllipse(w / 2, h * 0.44f, w * 0.46f, h * 0.32f, Color::hex("f8f8f4"));
    c.strokeEllipse(w / 2, h * 0.44f, w * 0.38f, h * 0.25f, w * 0.012f, Color::hex("4a70b0"));
    c.fillEllipse(w * 0.28f, h * 0.5f, w * 0.08f, h * 0.04f, Color::hex("4aa040"));
    // Both radii use the width, which keeps this garnish round on a picture that is not square.
    c.fillEllipse(w * 0.72f, h * 0.36f, w * 0.05f, w * 0.05f, Color::hex("f0d040"));
    // Comes after plate and garnish so that the food lies on top.
    drawCreatureShape(c, s.draw.get("shape"), paramColor(s, "color", "4070a0"), {w / 2, h * 0.43f, w * 0.3f}, true);
    // Three wisps of steam; -60 to 60 degrees is centred on the top, so each is a small arch.
    for (int i = 0; i < 3; ++i)
        c.strokeArc(w * (0.42f + i * 0.08f), h * 0.14f, w * 0.04f, w * 0.01f, -60, 60, {1, 1, 1, 0.7f});
}

void paintDishOverlay(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    // Shares the plate's centre in paintDish and is smaller, 0.4 by 0.28 against 0.46 by 0.32, so
    // over a dish of equal size it stays within the plate. The low alpha lets the dish show
    // through.
    c.fillEllipse(w / 2, h * 0.44f, w * 0.4f, h * 0.28f, Color::hex("a0d8ff", 0.45f));
    c.strokeEllipse(w / 2, h * 0.44f, w * 0.4f, h * 0.28f, w * 0.015f, {1, 1, 1, 0.9f});
    // Five small fish from 0.3 to 0.7 of the width, alternating between 0.36 and 0.48 of the
    // height.
    for (int i = 0; i < 5; ++i)
        drawCreatureShape(c, "tiny", paramColor(s, "color", "d8e0e8"),
                          {w * (0.3f + i * 0.1f), h * (0.36f + (i % 2) * 0.12f), w * 0.07f}, false);
}

void paintStencil(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    const Color solid{1, 1, 1, 1};
    if (s.draw.get("shape") == "heart") {
        // heartPoints divides by 34 for a curve 32 units wide, so the heart spans about 0.92 of
        // the width.
        c.fillPolygon(heartPoints(w / 2, h * 0.52f, w * 0.98f), solid);
        return;
    }
    // A plump fish: the body alone covers most of the picture so the wipe opens wide.
    Frame2D f{w / 2, h / 2, w * 0.5f};
    // Tail, fins and body may overlap freely: all are the same opaque white, so no seams show
    // between them.
    c.fillPolygon(mapped(f, {{0.5f, 0}, {0.99f, -0.62f}, {0.99f, 0.62f}}), solid);
    c.fillPolygon(mapped(f, {{-0.4f, -0.5f}, {0.0f, -0.95f}, {0.35f, -0.45f}}), solid);
    c.fillPolygon(mapped(f, {{-0.3f, 0.5f}, {0.05f, 0.95f}, {0.3f, 0.45f}}), solid);
    c.fillEllipse(w * 0.46f, h / 2, w * 0.42f, h * 0.36f, solid);
}

void paintPaper(const PictureSpec& s, Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    Color paper = paramColor(s, "color", "f4ecd8");
    // The shadow is the sheet's own shape moved by 0.02 w and 0.04 h, and has to be painted first.
    c.fillRoundRect(w * 0.06f, h * 0.08f, w * 0.9f, h * 0.9f, w * 0.06f, {0, 0, 0, 0.25f});
    c.fillRoundRect(w * 0.04f, h * 0.04f, w * 0.9f, h * 0.9f, w * 0.06f, paper);
    c.strokeRoundRect(w * 0.04f, h * 0.04f, w * 0.9f, h * 0.9f, w * 0.06f, w * 0.02f, paper.darker(0.3f));
    // Five ruled lines, from 0.24 to 0.8 of the height, each 1.5 pixels thick whatever the
    // picture's size.
    for (int i = 1; i < 6; ++i) c.fillRect(w * 0.12f, h * (0.1f + i * 0.14f), w * 0.74f, 1.5f, paper.darker(0.15f));
    // The turned corner meets the sheet's right edge, 0.04 + 0.9 = 0.94, and covers the border
    // there, so it follows the stroke.
    c.fillPolygon({{w * 0.94f - w * 0.18f, h * 0.94f}, {w * 0.94f, h * 0.94f - h * 0.18f}, {w * 0.94f, h * 0.94f}},
                  paper.darker(0.2f));
    TextStyle t;
    t.color = paper.darker(0.5f);
    // n counts from 0 and the printed number from 1.
    drawText(c, std::to_string(s.draw.getInt("n") + 1), w * 0.08f, h * 0.06f, w * 0.2f, h * 0.16f, t);
}

}  // namespace content
