// Triangles made safe for SDL's software rasteriser. It maps texels in 32-bit fixed point, which
// overflows when a triangle's area (in pixels) times the picture's size (in texels) passes about
// 10^9: it then reads outside the picture and crashes, as a large sky picture scaled over the
// screen did. So triangles are cut to the target and split until each is well below that product.
// Pixels come out the same: the pieces interpolate exactly what the whole triangle would.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace eng::sdl {

// A triangle's pixel area times the picture's larger side stays at or below this.
constexpr double kMaxAreaTimesTexels = double(1 << 28);

// Appends to `out` the parts of the `count` triangles at `in` (a list, three vertices each) that
// lie inside `bounds`, as a list of triangles; position, colour and texture coordinate are
// interpolated along the cut edges. A triangle wholly inside is copied as it is.
void clipTriangles(const SDL_Vertex* in, int count, const SDL_FRect& bounds, std::vector<SDL_Vertex>& out);

// Splits each triangle of `in` (halving its edges) until its area times `texels` is at most
// kMaxAreaTimesTexels, appending the pieces to `out`. `texels` 0 (no picture) copies as it is.
void splitLargeTriangles(const std::vector<SDL_Vertex>& in, int texels, std::vector<SDL_Vertex>& out);

}  // namespace eng::sdl
