// SdlRenderer: the engine's Renderer on an SDL_Renderer (OpenGL ES 2 / OpenGL, software as a last
// resort).
//
// Destinations. Every draw goes to the top of a stack of destinations: the window, a render
// target (RenderTexture) or a stencil layer. Switching the SDL target and clearing are deferred
// until something is drawn, so an empty begin/end of a target costs nothing.
//
// Colour. Pictures are straight (non-premultiplied) alpha and are blended with SDL's alpha and
// additive modes. A layer starts transparent black, so what is drawn into it ends up
// premultiplied; it is therefore composited with (1, 1 − src alpha).
//
// Stencil. The stencil's draws are recorded until endStencil names the threshold, then replayed
// with each picture replaced by its binarised copy (white where alpha is above the threshold).
// Inverted, they go straight onto the layer with a blend that multiplies it by one minus their
// alpha; otherwise into a mask target that then multiplies the layer by its alpha. Without
// custom blend modes (software renderer) the cut is done on the CPU.
#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/FrameFence.h"
#include "engine/backends/sdl/SdlTexture.h"
#include "engine/platform/Renderer.h"

namespace eng::sdl {

class SdlRenderer : public Renderer {
public:
    // Does not own `renderer`. `presents` is false offscreen: the back buffer is then kept after
    // each frame so that it can be read back.
    SdlRenderer(SDL_Renderer* renderer, Size windowPoints, bool presents);
    ~SdlRenderer() override;

    SDL_Renderer* sdl() const { return renderer_; }
    const RenderContextPtr& context() const { return context_; }
    // Window pixels per point.
    float scale() const;
    void setWindowSize(Size points) { window_ = points; }
    // True when layers are cut and composited on the GPU (custom blend modes work).
    bool hasCustomBlending() const { return customBlend_; }
    // Blocks until every queued draw has reached the pixels (benchmarks).
    void finish();
    // Windowed only: keep the pixels of the next finished frame for readFrame.
    void requestFrameCapture() { captureNext_ = true; }
    // Render targets whose pixels exist: one is made at its first draw or save, not at creation.
    int targetsWithPixels() const;

    // A lost drawing context, in three steps. `contextLost` (before the SDL renderer goes) frees
    // what this renderer made and makes every texture of its context forget its SDL objects;
    // `attach` takes the SDL renderer made in its place; `restoreContext` then makes the state SDL
    // keeps again (the render targets' pixels are lost: they are made again, transparent, when next
    // drawn into or saved)
    // (SdlTextureSource::reloadTextures calls it before it makes its textures again).
    void contextLost();
    void attach(SDL_Renderer* renderer);
    void restoreContext();

    Size windowSizePoints() const override { return window_; }
    void beginFrame(Color4B clear) override;
    void endFrame() override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int count, BlendMode blend) override;
    void pushClipRect(Rect windowPoints) override;
    void popClipRect() override;
    void pushLayer() override;
    void beginStencil() override;
    void endStencil(float alphaThreshold, bool inverted) override;
    void popLayer() override;
    RenderTarget* createTarget(int widthPx, int heightPx) override;
    void destroyTarget(RenderTarget* target) override;
    void beginTarget(RenderTarget* target, Color4B clear) override;
    void endTarget() override;
    bool saveTargetJpeg(RenderTarget* target, const std::string& path) override;
    bool readFrame(std::vector<uint8_t>& rgba, int& widthPx, int& heightPx) override;
    bool saveFramePng(const std::string& path) override;

private:
    struct Target;
    enum class Kind { Window, Target, Layer };
    struct Destination {
        Kind kind = Kind::Window;
        SDL_Texture* texture = nullptr;  // null: the window (or a target not made yet)
        Target* target = nullptr;  // Kind::Target
        int widthPx = 0, heightPx = 0;
        float scale = 1;         // pixels per point
        float heightPoints = 0;  // for the y flip
        std::vector<SDL_Rect> clips;  // each already intersected with the one below
        bool clearPending = false;
        Color4B clear;
        bool drawn = false;
    };
    struct StencilDraw {
        const Texture* texture;
        int first, count;
    };
    struct PooledTexture {
        SDL_Texture* texture;
        int widthPx, heightPx;
        bool inUse;
    };

    Destination& top() { return dests_.back(); }
    Destination windowDestination() const;
    // Makes the top destination SDL's target, with its clip and pending clear; false when its
    // target's texture cannot be made (nothing is then drawn).
    bool bind();
    bool makeTexture(Destination& d);
    bool isBound(const Destination& d) const;  // SDL draws into it now
    void applyClip(const Destination& d);
    bool clippedAway() const;
    void toSdlVertices(const Vertex* vertices, int count);
    void probeContext();  // blend support and the frame fence of the current SDL renderer
    SDL_Texture* acquire(int widthPx, int heightPx);
    void release(SDL_Texture* texture);
    void cutLayerOnCpu(SDL_Texture* layer, SDL_Texture* mask, int widthPx, int heightPx, bool inverted);
    bool readTop(std::vector<uint8_t>& rgba, int& widthPx, int& heightPx);
    // SDL_RenderGeometry into the bound target of `widthPx` × `heightPx`, cut to it first where
    // the renderer needs that (clipsGeometry_).
    void renderGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, int widthPx, int heightPx);

    SDL_Renderer* renderer_;
    RenderContextPtr context_;
    Size window_;
    bool presents_;
    std::unique_ptr<FrameFence> fence_;  // offscreen: keeps the GPU's queue at one frame
    bool customBlend_ = false;
    bool clipsGeometry_ = false;  // the software renderer: see SoftwareGeometry.h
    std::vector<SDL_Vertex> clipped_, split_;
    bool captureNext_ = false;
    std::vector<uint8_t> captured_;
    int capturedW_ = 0, capturedH_ = 0;

    std::vector<Destination> dests_;
    SDL_Texture* bound_ = nullptr;
    bool boundValid_ = false;
    std::vector<SDL_Vertex> sdlVertices_;

    bool recording_ = false;  // between beginStencil and endStencil
    int ignoredLayers_ = 0;   // layers opened inside a stencil are flattened into it
    std::vector<SDL_Vertex> stencilVertices_;
    std::vector<StencilDraw> stencilDraws_;

    std::vector<PooledTexture> pool_;
    std::vector<RenderTarget*> targets_;  // every target made and not destroyed
    std::unordered_map<Target*, Color4B> pendingClears_;  // targets ended before their first draw
};

}  // namespace eng::sdl
