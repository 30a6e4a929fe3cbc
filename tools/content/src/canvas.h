// A small RGBA raster with anti-aliased shapes, enough to draw recognisable placeholders.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace content {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;  // 0..1, not premultiplied

    static Color hex(const std::string& rrggbb, float alpha = 1.0f);
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color mix(const Color& other, float t) const;
    Color lighter(float t) const { return mix({1, 1, 1, a}, t); }
    Color darker(float t) const { return mix({0, 0, 0, a}, t); }
};

struct Point {
    float x, y;
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<uint8_t>& rgba() const { return px_; }

    // Composites `c` over the pixel with the given coverage (0..1).
    void blend(int x, int y, const Color& c, float coverage);
    // Composites a whole RGBA8 image (e.g. rendered text) at (x, y), tinted by `tint`.
    void blendImage(int x, int y, int w, int h, const uint8_t* rgba, int pitch, const Color& tint);

    // Every shape is a signed distance (negative inside) evaluated over its bounding box.
    using Distance = std::function<float(float x, float y)>;
    void fillDistance(float x0, float y0, float x1, float y1, const Distance& d, const Color& c);

    void fill(const Color& c);
    void verticalGradient(float y0, float y1, const Color& top, const Color& bottom);
    void fillRect(float x, float y, float w, float h, const Color& c);
    void fillRoundRect(float x, float y, float w, float h, float radius, const Color& c);
    void strokeRoundRect(float x, float y, float w, float h, float radius, float width, const Color& c);
    void gradientRoundRect(float x, float y, float w, float h, float radius, const Color& top, const Color& bottom);
    void fillEllipse(float cx, float cy, float rx, float ry, const Color& c);
    void strokeEllipse(float cx, float cy, float rx, float ry, float width, const Color& c);
    void fillPolygon(const std::vector<Point>& pts, const Color& c);
    void strokePolyline(const std::vector<Point>& pts, float width, const Color& c);
    void fillStar(float cx, float cy, float outer, float inner, int points, float rotation, const Color& c);
    void strokeArc(float cx, float cy, float r, float width, float fromDeg, float toDeg, const Color& c);

private:
    int w_, h_;
    std::vector<uint8_t> px_;
};

// Polygon helpers shared by the drawing routines.
std::vector<Point> starPoints(float cx, float cy, float outer, float inner, int points, float rotation);
std::vector<Point> heartPoints(float cx, float cy, float size);

}  // namespace content
