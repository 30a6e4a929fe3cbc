#include "engine/backends/null/CoveredArea.h"

#include <cmath>

namespace eng {

namespace {

// A triangle clipped by four half-planes has at most 3 + 4 corners.
struct Polygon {
    Vec2 p[8];
    int n = 0;
};

// Keeps the part of `in` where inside(point) holds; `cut` finds the crossing on an edge.
template <typename Inside, typename Cut>
Polygon clipBy(const Polygon& in, Inside inside, Cut cut) {
    Polygon out;
    for (int i = 0; i < in.n; ++i) {
        const Vec2 a = in.p[i], b = in.p[(i + 1) % in.n];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.p[out.n++] = a;
        if (ia != ib) out.p[out.n++] = cut(a, b);
    }
    return out;
}

double area(const Polygon& poly) {
    double twice = 0;
    for (int i = 0; i < poly.n; ++i) {
        const Vec2 a = poly.p[i], b = poly.p[(i + 1) % poly.n];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::fabs(twice) / 2;
}

Vec2 atX(Vec2 a, Vec2 b, float x) { return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }
Vec2 atY(Vec2 a, Vec2 b, float y) { return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }

}  // namespace

double coveredArea(const Vertex* vertices, int count, Rect clip) {
    const float left = clip.origin.x, right = clip.origin.x + clip.size.width;
    const float bottom = clip.origin.y, top = clip.origin.y + clip.size.height;
    if (vertices == nullptr || right <= left || top <= bottom) return 0;
    double total = 0;
    for (int t = 0; t + 2 < count; t += 3) {
        Polygon poly;
        for (int k = 0; k < 3; ++k) poly.p[poly.n++] = vertices[t + k].pos;
        poly = clipBy(poly, [&](Vec2 v) { return v.x >= left; }, [&](Vec2 a, Vec2 b) { return atX(a, b, left); });
        poly = clipBy(poly, [&](Vec2 v) { return v.x <= right; }, [&](Vec2 a, Vec2 b) { return atX(a, b, right); });
        poly = clipBy(poly, [&](Vec2 v) { return v.y >= bottom; }, [&](Vec2 a, Vec2 b) { return atY(a, b, bottom); });
        poly = clipBy(poly, [&](Vec2 v) { return v.y <= top; }, [&](Vec2 a, Vec2 b) { return atY(a, b, top); });
        if (poly.n >= 3) total += area(poly);
    }
    return total;
}

}  // namespace eng
