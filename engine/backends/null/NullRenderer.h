// A renderer without pixels: it counts what nodes draw so tests and benchmarks can see it, and can
// record every call in order when a test asks for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Renderer.h"

namespace eng {

class NullRenderer : public Renderer {
public:
    // One recorded call. Only the fields that matter for its kind are set.
    struct Op {
        enum class Kind {
            BeginFrame, EndFrame, Draw, PushClip, PopClip, PushLayer, BeginStencil, EndStencil, PopLayer,
            BeginTarget, EndTarget, SaveTarget
        };
        Kind kind;
        std::string texture;             // Draw: the texture's name ("" for none)
        BlendMode blend = BlendMode::Alpha;
        std::vector<Vertex> vertices;    // Draw
        Rect rect;                       // PushClip
        float alphaThreshold = 0;        // EndStencil
        bool inverted = false;           // EndStencil
    };

    explicit NullRenderer(Size windowPoints = {640, 1136}) : window_(windowPoints) {}
    ~NullRenderer() override;

    void setWindowSize(Size s) { window_ = s; }
    // Recording keeps every call with its vertices; off by default so benchmarks stay cheap.
    void setRecording(bool on) { recording_ = on; }
    // Counting (on by default) tallies draw calls and vertices. With counting and recording both
    // off the renderer keeps nothing, and the director does not visit the scene for it.
    void setCounting(bool on) { counting_ = on; }
    bool keepsNothing() const override { return !counting_ && !recording_; }
    bool keepsPixels() const override { return false; }
    const std::vector<Op>& ops() const { return ops_; }
    void clearOps() { ops_.clear(); }

    // Totals since construction or resetCounters().
    int frames() const { return frames_; }
    int drawCalls() const { return drawCalls_; }
    std::int64_t vertices() const { return vertices_; }  // summed over frames: 64 bits on 32-bit targets too
    int targetsBegun() const { return targetsBegun_; }
    int liveTargets() const { return liveTargets_; }
    int clipDepth() const { return int(clips_.size()); }
    int layerDepth() const { return layerDepth_; }
    // The fill: pixels covered by the clear, the draws (clipped to the window or target and to
    // the clip rectangles; overlaps count every time) and the layers' clears and blends, at one
    // pixel a window point. Summed over frames, and for the last frame that ended.
    double coveredPixels() const { return covered_; }
    double lastFrameCoveredPixels() const { return lastFrameCovered_; }
    void resetCounters();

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
    // No pixels to save: these report failure rather than write an empty file.
    bool saveTargetJpeg(RenderTarget* target, const std::string& path) override;
    bool readFrame(std::vector<uint8_t>& rgba, int& widthPx, int& heightPx) override;
    bool saveFramePng(const std::string& path) override;

private:
    void record(Op op);
    void cover(double pixels);
    Rect surface() const;  // the window, or the target being drawn into

    Size window_;
    bool recording_ = false;
    bool counting_ = true;
    std::vector<Op> ops_;
    int frames_ = 0, drawCalls_ = 0, targetsBegun_ = 0, liveTargets_ = 0;
    std::int64_t vertices_ = 0;
    int layerDepth_ = 0;
    std::vector<Rect> clips_;          // each already within the one below
    std::vector<Size> targetSizes_;    // the targets begun, innermost last
    double covered_ = 0, frameCovered_ = 0, lastFrameCovered_ = 0;
};

}  // namespace eng
