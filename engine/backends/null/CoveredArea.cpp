/*
 * Sums the area of triangles inside a rectangle, trying the cheapest answer first. If the box
 * around all vertices lies within the rectangle, plain triangle areas are added; otherwise each
 * triangle is skipped, added whole or cut, depending on its own box. A triangle to be cut passes
 * through clipBy() once per side, each result feeding the next, and area() measures what remains.
 */
#include "engine/backends/null/CoveredArea.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// A triangle clipped by four half-planes has at most 3 + 4 corners.
struct Polygon {
    // clipBy() writes here without checking the index, so starting with more corners or adding
    // cuts may need a larger array.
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
        // Inside corners are kept, and an edge that changes sides adds its crossing. Cut at left =
        // 0, the triangle (-1,0), (1,0), (1,2) becomes (0,0), (1,0), (1,2), (0,1).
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
    // The sign of the sum depends on the winding, so dropping it lets triangles of either
    // direction count alike.
    return std::fabs(twice) / 2;
}

double twiceArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::fabs((double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y));
}

// Used only for an edge whose ends lie on different sides of the line, so the divisor is not zero.
Vec2 atX(Vec2 a, Vec2 b, float x) { return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }
Vec2 atY(Vec2 a, Vec2 b, float y) { return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }

}  // namespace

double coveredArea(const Vertex* vertices, int count, Rect clip) {
    const float left = clip.origin.x, right = clip.origin.x + clip.size.width;
    const float bottom = clip.origin.y, top = clip.origin.y + clip.size.height;
    if (vertices == nullptr || right <= left || top <= bottom) return 0;
    double total = 0;
    float minX = vertices[0].pos.x, maxX = minX, minY = vertices[0].pos.y, maxY = minY;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, vertices[i].pos.x), maxX = std::max(maxX, vertices[i].pos.x);
        minY = std::min(minY, vertices[i].pos.y), maxY = std::max(maxY, vertices[i].pos.y);
    }
    if (minX >= left && maxX <= right && minY >= bottom && maxY <= top) {  // most draws: nothing to cut
        for (int t = 0; t + 2 < count; t += 3)
            total += twiceArea(vertices[t].pos, vertices[t + 1].pos, vertices[t + 2].pos);
        return total / 2;
    }
    for (int t = 0; t + 2 < count; t += 3) {
        const Vec2 a = vertices[t].pos, b = vertices[t + 1].pos, c = vertices[t + 2].pos;
        const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
        const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
        // A triangle that merely touches a side has no area inside, so equality also skips it.
        if (x1 <= left || x0 >= right || y1 <= bottom || y0 >= top) continue;
        if (x0 >= left && x1 <= right && y0 >= bottom && y1 <= top) {
            total += twiceArea(a, b, c) / 2;
            continue;
        }
        Polygon poly;
        for (const Vec2& v : {a, b, c}) poly.p[poly.n++] = v;
        poly = clipBy(poly, [&](Vec2 v) { return v.x >= left; }, [&](Vec2 p, Vec2 q) { return atX(p, q, left); });
        poly = clipBy(poly, [&](Vec2 v) { return v.x <= right; }, [&](Vec2 p, Vec2 q) { return atX(p, q, right); });
        poly = clipBy(poly, [&](Vec2 v) { return v.y >= bottom; }, [&](Vec2 p, Vec2 q) { return atY(p, q, bottom); });
        poly = clipBy(poly, [&](Vec2 v) { return v.y <= top; }, [&](Vec2 p, Vec2 q) { return atY(p, q, top); });
        if (poly.n >= 3) total += area(poly);
    }
    return total;
}

}  // namespace eng
