/*
 * Prepares triangle lists in two independent passes, both appending to the caller's vector.
 * Clipping cuts each triangle by the rectangle's four sides in turn and turns the remaining convex
 * polygon back into triangles; splitting quarters a triangle until its area is small enough for
 * the picture's size. Both make their new corners with the same interpolation, which carries
 * colour and texture coordinate along with position.
 */
#include "engine/backends/sdl/SoftwareGeometry.h"

#include <array>
#include <cmath>

namespace eng::sdl {
namespace {

// A triangle cut by four half-planes has at most seven corners.
using Polygon = std::array<SDL_Vertex, 9>;

SDL_Vertex lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    // Rounds to the nearest step instead of truncating: halfway from 10 to 15 is 12.5, stored as
    // 13. With t in 0..1 the result stays within a byte.
    auto mixByte = [t](Uint8 x, Uint8 y) { return Uint8(std::lround(x + (float(y) - float(x)) * t)); };
    return SDL_Vertex{{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
                      {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
                       mixByte(a.color.a, b.color.a)},
                      {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// One side of the rectangle: the coordinate (0 = x, 1 = y), the limit and whether inside is below it.
struct Edge {
    int axis;
    float limit;
    bool keepBelow;
    // Positive inside, negative outside; zero, on the side itself, counts as inside.
    float distance(const SDL_Vertex& v) const {
        const float c = axis == 0 ? v.position.x : v.position.y;
        return keepBelow ? limit - c : c - limit;
    }
};

// Walks the polygon's edges, keeping each inside corner and adding a point where an edge crosses
// the side. With the limit at 100 and x going from 80 to 120, the distances are 20 and -20, so t
// is 0.5 and the new corner lies at 100. Differing signs mean the divisor is never zero. `in` and
// `out` must be different arrays.
int cut(const Polygon& in, int n, const Edge& e, Polygon& out) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const SDL_Vertex& a = in[size_t(i)];
        const SDL_Vertex& b = in[size_t((i + 1) % n)];
        const float da = e.distance(a), db = e.distance(b);
        if (da >= 0) out[size_t(m++)] = a;
        if ((da >= 0) != (db >= 0)) out[size_t(m++)] = lerp(a, b, da / (da - db));
    }
    return m;
}

double area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::fabs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     double(c.position.x - a.position.x) * (b.position.y - a.position.y)) / 2;
}

// The edge midpoints give four triangles of a quarter of the area each, so the recursion ends for
// finite positions and a positive limit.
void split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double maxArea, std::vector<SDL_Vertex>& out) {
    if (area(a, b, c) <= maxArea) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const SDL_Vertex ab = lerp(a, b, 0.5f), bc = lerp(b, c, 0.5f), ca = lerp(c, a, 0.5f);
    split(a, ab, ca, maxArea, out);
    split(ab, b, bc, maxArea, out);
    split(ca, bc, c, maxArea, out);
    split(ab, bc, ca, maxArea, out);
}

bool inside(const SDL_Vertex& v, const SDL_FRect& r) {
    return v.position.x >= r.x && v.position.x <= r.x + r.w && v.position.y >= r.y && v.position.y <= r.y + r.h;
}

}  // namespace

void clipTriangles(const SDL_Vertex* in, int count, const SDL_FRect& bounds, std::vector<SDL_Vertex>& out) {
    const Edge edges[] = {{0, bounds.x, false}, {0, bounds.x + bounds.w, true}, {1, bounds.y, false},
                          {1, bounds.y + bounds.h, true}};
    for (int t = 0; t + 2 < count; t += 3) {
        const SDL_Vertex* tri = in + t;
        if (inside(tri[0], bounds) && inside(tri[1], bounds) && inside(tri[2], bounds)) {
            out.insert(out.end(), tri, tri + 3);
            continue;
        }
        // The two arrays take turns: each side's result is the input of the next. Fewer than three
        // corners means nothing is left, and the loop below then adds nothing.
        Polygon a{}, b{};
        a[0] = tri[0], a[1] = tri[1], a[2] = tri[2];
        int n = 3;
        for (const Edge& e : edges) {
            n = cut(a, n, e, b);
            a = b;
            if (n < 3) break;
        }
        // A fan around the first corner, which works because the cut polygon is convex: five
        // corners give 0-1-2, 0-2-3 and 0-3-4.
        for (int i = 1; i + 1 < n; ++i) {
            out.push_back(a[0]);
            out.push_back(a[size_t(i)]);
            out.push_back(a[size_t(i + 1)]);
        }
    }
}

// `in` and `out` must be different vectors, since appending may move the storage being read.
void splitLargeTriangles(const std::vector<SDL_Vertex>& in, int texels, std::vector<SDL_Vertex>& out) {
    if (texels <= 0) {
        out.insert(out.end(), in.begin(), in.end());
        return;
    }
    // For 4096 texels the limit is 65536 pixels: half of a 1920 x 1080 screen, 1036800 pixels, is
    // quartered twice into 16 pieces of 64800.
    const double maxArea = kMaxAreaTimesTexels / texels;
    for (size_t t = 0; t + 2 < in.size(); t += 3) split(in[t], in[t + 1], in[t + 2], maxArea, out);
}

}  // namespace eng::sdl
