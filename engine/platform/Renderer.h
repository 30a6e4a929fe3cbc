// What a backend must offer so that nodes can draw themselves. Every coordinate given to the
// renderer is in window points (origin bottom-left, y up); the backend maps points to pixels.
// A new backend starts from the skeleton in engine/backends/template/TemplateBackend.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/platform/Texture.h"

namespace eng {

enum class BlendMode { Alpha, Additive };

struct Vertex {
    Vec2 pos;      // window points
    Vec2 uv;       // 0..1 over the texture's texels (a trimmed picture's kept part), v = 0 at their top row
    Color4B color;  // multiplies the texel; alpha is the opacity
};

// An off-screen picture the renderer can draw into (RenderTexture, screenshots).
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual int widthPx() const = 0;
    virtual int heightPx() const = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual Size windowSizePoints() const = 0;

    // True when nothing drawn reaches anyone (no pixels, no counts, no recording): the director
    // then opens and closes the frame without visiting the scene, whose nodes would only write
    // vertices for nobody (most of a tick on the driver's null renderer).
    virtual bool keepsNothing() const { return false; }
    // False for a renderer without pixels: a picture saved from it has nothing in it, and
    // not saving one is no fault.
    virtual bool keepsPixels() const { return true; }

    virtual void beginFrame(Color4B clear) = 0;
    virtual void endFrame() = 0;

    // Triangles (count a multiple of 3). A null texture draws the vertex colours alone.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int count, BlendMode blend) = 0;

    // The sub-rectangle `srcPx` of the picture (its pixels, origin top-left) drawn on the local
    // quad (0,0)-(size) mapped to window points by `transform`; of a trimmed picture only the
    // part over its texels is drawn, where the whole picture would put it.
    void drawQuad(const Texture* texture, Rect srcPx, const Affine& transform, Size size, Color4B color,
                  BlendMode blend, bool flipX = false);

    // Scissor to a window rectangle, intersected with the enclosing clip.
    virtual void pushClipRect(Rect windowPoints) = 0;
    virtual void popClipRect() = 0;

    // Stencil layers: draws after pushLayer go into a fresh transparent window-size layer; draws
    // between beginStencil and endStencil only build a mask (texels with alpha above the
    // threshold); endStencil keeps the layer where the mask is set (or, inverted, where it is
    // not); popLayer blends the layer onto what was below.
    virtual void pushLayer() = 0;
    virtual void beginStencil() = 0;
    virtual void endStencil(float alphaThreshold, bool inverted) = 0;
    virtual void popLayer() = 0;

    // Off-screen targets. Draws between beginTarget and endTarget go into the target; its
    // coordinates are points of a window of the target's size. A begin/end pair with no draw
    // between must cost next to nothing (the game opens one every frame and draws nothing): defer
    // the clear, and if it can the target's pixels, until the first draw or save.
    virtual RenderTarget* createTarget(int widthPx, int heightPx) = 0;
    virtual void destroyTarget(RenderTarget* target) = 0;
    virtual void beginTarget(RenderTarget* target, Color4B clear) = 0;
    virtual void endTarget() = 0;
    virtual bool saveTargetJpeg(RenderTarget* target, const std::string& path) = 0;

    // The last finished frame as RGBA rows, top row first; false when the backend has no pixels.
    virtual bool readFrame(std::vector<uint8_t>& rgba, int& widthPx, int& heightPx) = 0;
    virtual bool saveFramePng(const std::string& path) = 0;
};

}  // namespace eng
