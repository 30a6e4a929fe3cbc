// The area that triangles cover inside a rectangle: what a rasteriser fills for them, counted
// from the geometry alone (each triangle clipped to the rectangle; overlaps count every time, as
// each is filled again).
#pragma once

#include "engine/math/Geometry.h"
#include "engine/platform/Renderer.h"

namespace eng {

// `count` vertices, three a triangle; in the units of the vertices' positions, squared.
double coveredArea(const Vertex* vertices, int count, Rect clip);

}  // namespace eng
