/*
 * Rasterises anti-aliased shapes into an RGBA8 buffer by measuring a signed distance from each
 * candidate pixel's centre to the shape's edge. Most shapes hand a bounding box and a distance
 * function to fillDistance, which turns distance into coverage and passes it to blend; the two
 * gradients run their own loops because their colour changes by row. After construction, pixels
 * change only in blend, which also rejects coordinates outside the canvas. Drawing composites over
 * what is already there, so callers must paint from back to front.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace content {

namespace {

constexpr float kPi = 3.14159265358979f;

float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Projects the point onto the line and clamps to the segment, so past an end the distance is to
// that end. For (0,0) to (10,0), the point (13,4) gives t = 1.3, clamped to 1, and distance 5. A
// zero-length segment keeps t at 0 and measures to a.
float segmentDistance(float px, float py, const Point& a, const Point& b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? clamp01(((px - a.x) * dx + (py - a.y) * dy) / len2) : 0;
    float ex = a.x + t * dx - px, ey = a.y + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

// Signed distance of a rounded box centred at the origin with half sizes hx, hy.
float roundBoxDistance(float x, float y, float hx, float hy, float r) {
    // With hx 10, hy 5 and r 2, the point (10,0) gives qx 2 and qy -3, so 2 + 0 - 2 = 0, on the
    // edge; the centre gives 0 - 3 - 2 = -5.
    float qx = std::fabs(x) - hx + r, qy = std::fabs(y) - hy + r;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// First-order distance to an ellipse boundary: good enough for one pixel of anti-aliasing.
float ellipseDistance(float x, float y, float rx, float ry) {
    float f = (x * x) / (rx * rx) + (y * y) / (ry * ry) - 1.0f;
    float gx = 2 * x / (rx * rx), gy = 2 * y / (ry * ry);
    float g = std::sqrt(gx * gx + gy * gy);
    // The gradient vanishes at the centre, where the quotient would divide by zero; the depth
    // there is the smaller radius.
    return g > 1e-6f ? f / g : -std::min(rx, ry);
}

}  // namespace

Color Color::hex(const std::string& s, float alpha) {
    unsigned long v = std::strtoul(s.c_str(), nullptr, 16);
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, alpha};
}

// Alpha is interpolated too, which is why lighter and darker pass their own alpha as the target's.
// t is not clamped here.
Color Color::mix(const Color& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

// Zero bytes make the canvas start fully transparent. Widening before the product keeps the size
// out of int arithmetic.
Canvas::Canvas(int width, int height) : w_(width), h_(height), px_(size_t(width) * height * 4, 0) {}

void Canvas::blend(int x, int y, const Color& c, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float sa = clamp01(c.a * coverage);
    if (sa <= 0) return;
    uint8_t* p = &px_[(size_t(y) * w_ + x) * 4];
    float da = p[3] / 255.0f;
    // Source-over for colours that are not premultiplied, hence the division by the resulting
    // alpha, which is at least sa and so above 0. Half-covered white on opaque black gives oa 1
    // and channels of 128; on an empty pixel the source colour is stored unchanged with alpha sa.
    float oa = sa + da * (1 - sa);
    auto channel = [&](float s, uint8_t d) {
        float v = (s * sa + (d / 255.0f) * da * (1 - sa)) / oa;
        return static_cast<uint8_t>(std::lround(clamp01(v) * 255));
    };
    p[0] = channel(c.r, p[0]);
    p[1] = channel(c.g, p[1]);
    p[2] = channel(c.b, p[2]);
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

void Canvas::blendImage(int x, int y, int w, int h, const uint8_t* rgba, int pitch, const Color& tint) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // The pitch is in bytes and may exceed w * 4 when rows are padded.
            const uint8_t* s = rgba + size_t(j) * pitch + size_t(i) * 4;
            if (s[3] == 0) continue;
            Color c{s[0] / 255.0f * tint.r, s[1] / 255.0f * tint.g, s[2] / 255.0f * tint.b, tint.a};
            // Source alpha travels as coverage, so blend multiplies it by the tint's alpha.
            blend(x + i, y + j, c, s[3] / 255.0f);
        }
}

void Canvas::fillDistance(float x0, float y0, float x1, float y1, const Distance& d, const Color& c) {
    // The box grows by a pixel because coverage reaches half a pixel beyond the edge. It must
    // enclose the shape, or the shape is cut off.
    int ix0 = std::max(0, int(std::floor(x0 - 1))), iy0 = std::max(0, int(std::floor(y0 - 1)));
    int ix1 = std::min(w_ - 1, int(std::ceil(x1 + 1))), iy1 = std::min(h_ - 1, int(std::ceil(y1 + 1)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            // An edge through the pixel's centre gives 0.5; half a pixel inside gives 1 and half a
            // pixel outside gives 0.
            float cov = clamp01(0.5f - d(x + 0.5f, y + 0.5f));
            if (cov > 0) blend(x, y, c, cov);
        }
}

void Canvas::fill(const Color& c) { fillRect(0, 0, float(w_), float(h_), c); }

void Canvas::verticalGradient(float y0, float y1, const Color& top, const Color& bottom) {
    for (int y = std::max(0, int(y0)); y < std::min(h_, int(std::ceil(y1))); ++y) {
        // Sampled at row centres: from 0 to 4, row 0 takes t = 0.125 and row 3 takes 0.875.
        Color c = top.mix(bottom, y1 > y0 ? (y + 0.5f - y0) / (y1 - y0) : 0);
        for (int x = 0; x < w_; ++x) blend(x, y, c, 1);
    }
}

void Canvas::fillRect(float x, float y, float w, float h, const Color& c) {
    fillRoundRect(x, y, w, h, 0, c);
}

void Canvas::fillRoundRect(float x, float y, float w, float h, float r, const Color& c) {
    float cx = x + w / 2, cy = y + h / 2;
    // A radius above half the shorter side would turn the inner box inside out; at the limit the
    // ends become semicircles.
    r = std::min(r, std::min(w, h) / 2);
    fillDistance(x, y, x + w, y + h,
                 [=](float px, float py) { return roundBoxDistance(px - cx, py - cy, w / 2, h / 2, r); }, c);
}

void Canvas::strokeRoundRect(float x, float y, float w, float h, float r, float width, const Color& c) {
    float cx = x + w / 2, cy = y + h / 2;
    r = std::min(r, std::min(w, h) / 2);
    fillDistance(x - width, y - width, x + w + width, y + h + width,
                 [=](float px, float py) {
                     // The absolute value folds inside onto outside, leaving a band centred on the
                     // outline, half of the width on each side.
                     return std::fabs(roundBoxDistance(px - cx, py - cy, w / 2, h / 2, r)) - width / 2;
                 },
                 c);
}

void Canvas::gradientRoundRect(float x, float y, float w, float h, float r, const Color& top, const Color& bottom) {
    float cx = x + w / 2, cy = y + h / 2;
    r = std::min(r, std::min(w, h) / 2);
    for (int py = std::max(0, int(y) - 1); py <= std::min(h_ - 1, int(y + h) + 1); ++py) {
        // The clamp keeps the extra rows above and below the box at the end colours.
        Color c = top.mix(bottom, clamp01((py + 0.5f - y) / h));
        for (int px = std::max(0, int(x) - 1); px <= std::min(w_ - 1, int(x + w) + 1); ++px) {
            float cov = clamp01(0.5f - roundBoxDistance(px + 0.5f - cx, py + 0.5f - cy, w / 2, h / 2, r));
            if (cov > 0) blend(px, py, c, cov);
        }
    }
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, const Color& c) {
    // Zero radii would divide by zero in ellipseDistance.
    if (rx <= 0 || ry <= 0) return;
    fillDistance(cx - rx, cy - ry, cx + rx, cy + ry,
                 [=](float px, float py) { return ellipseDistance(px - cx, py - cy, rx, ry); }, c);
}

void Canvas::strokeEllipse(float cx, float cy, float rx, float ry, float width, const Color& c) {
    if (rx <= 0 || ry <= 0) return;
    fillDistance(cx - rx - width, cy - ry - width, cx + rx + width, cy + ry + width,
                 [=](float px, float py) {
                     return std::fabs(ellipseDistance(px - cx, py - cy, rx, ry)) - width / 2;
                 },
                 c);
}

void Canvas::fillPolygon(const std::vector<Point>& pts, const Color& c) {
    if (pts.size() < 3) return;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const Point& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    fillDistance(x0, y0, x1, y1,
                 [&](float px, float py) {
                     float best = 1e9f;
                     bool inside = false;
                     // j trails i and starts at the last point, so the closing edge is included
                     // and callers need not repeat the first point.
                     for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                         const Point& a = pts[i];
                         const Point& b = pts[j];
                         // Even-odd crossing test. Comparing both ends with the same strict >
                         // counts a shared vertex once and skips horizontal edges, whose division
                         // would be by zero.
                         if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)
                             inside = !inside;
                         best = std::min(best, segmentDistance(px, py, a, b));
                     }
                     return inside ? -best : best;
                 },
                 c);
}

void Canvas::strokePolyline(const std::vector<Point>& pts, float width, const Color& c) {
    if (pts.size() < 2) return;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const Point& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    float hw = width / 2;
    fillDistance(x0 - hw, y0 - hw, x1 + hw, y1 + hw,
                 [&](float px, float py) {
                     float best = 1e9f;
                     // Taking the nearest segment before blending gives round joints and ends, and
                     // a translucent line does not darken where its segments overlap.
                     for (size_t i = 1; i < pts.size(); ++i)
                         best = std::min(best, segmentDistance(px, py, pts[i - 1], pts[i]));
                     return best - hw;
                 },
                 c);
}

void Canvas::fillStar(float cx, float cy, float outer, float inner, int points, float rotation, const Color& c) {
    fillPolygon(starPoints(cx, cy, outer, inner, points, rotation), c);
}

void Canvas::strokeArc(float cx, float cy, float r, float width, float fromDeg, float toDeg, const Color& c) {
    std::vector<Point> pts;
    // One segment per 4 degrees, but at least 8: an arc of 120 degrees gets 30.
    int steps = std::max(8, int(std::fabs(toDeg - fromDeg) / 4));
    for (int i = 0; i <= steps; ++i) {
        // Subtracting 90 puts 0 degrees at the top; with y pointing down, angles grow clockwise,
        // so 90 is to the right.
        float a = (fromDeg + (toDeg - fromDeg) * i / steps - 90) * kPi / 180;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    strokePolyline(pts, width, c);
}

std::vector<Point> starPoints(float cx, float cy, float outer, float inner, int points, float rotation) {
    std::vector<Point> pts;
    // Outer and inner vertices alternate, starting with an outer tip that points up at rotation 0.
    // Five points give 10 vertices, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        float a = (rotation - 90) * kPi / 180 + i * kPi / points;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

std::vector<Point> heartPoints(float cx, float cy, float size) {
    // The classic parametric heart spans about 32 × 29 units; scale it to `size` wide.
    std::vector<Point> pts;
    float k = size / 34.0f;
    for (int i = 0; i < 96; ++i) {
        float t = 2 * kPi * i / 96;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve's y runs from -17 to about 12, so adding 2.5 centres it; the subtraction flips
        // it for a canvas whose y points down.
        pts.push_back({cx + x * k, cy - (y + 2.5f) * k});
    }
    return pts;
}

}  // namespace content
