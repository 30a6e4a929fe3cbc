/*
 * Keeps a renderer's books without drawing: calls update counters, the clip and target stacks and,
 * when recording, the list of ops. Fill is tallied through cover(), as whole-window amounts for
 * the frame clear and the layers, and through coveredArea() for draws, limited by the innermost
 * clip or else by surface(). The stacks are not emptied between frames, so callers have to pair
 * each push or begin with its pop or end.
 */
#include "engine/backends/null/NullRenderer.h"

#include <algorithm>

#include "engine/backends/null/CoveredArea.h"

namespace eng {

namespace {

class NullTarget : public RenderTarget {
public:
    NullTarget(int w, int h) : w_(w), h_(h) {}
    int widthPx() const override { return w_; }
    int heightPx() const override { return h_; }

private:
    int w_, h_;
};

NullRenderer::Op simpleOp(NullRenderer::Op::Kind kind) {
    NullRenderer::Op op{};
    op.kind = kind;
    return op;
}

}  // namespace

NullRenderer::~NullRenderer() = default;

// Live targets, open clips, begun targets and layer depth are left alone, because their closing
// calls are still to come; recorded ops stay too.
void NullRenderer::resetCounters() {
    frames_ = drawCalls_ = targetsBegun_ = 0;
    vertices_ = 0;
    covered_ = frameCovered_ = lastFrameCovered_ = 0;
}

void NullRenderer::cover(double pixels) {
    if (!counting_) return;
    covered_ += pixels;
    frameCovered_ += pixels;
}

Rect NullRenderer::surface() const {
    if (!targetSizes_.empty()) return {0, 0, targetSizes_.back().width, targetSizes_.back().height};
    return {0, 0, window_.width, window_.height};
}

void NullRenderer::record(Op op) {
    if (recording_) ops_.push_back(std::move(op));
}

void NullRenderer::beginFrame(Color4B) {
    // Fill added between two frames is dropped from the per-frame figure here but stays in the
    // running total.
    frameCovered_ = 0;
    cover(double(window_.width) * window_.height);  // the clear
    record(simpleOp(Op::Kind::BeginFrame));
}

void NullRenderer::endFrame() {
    ++frames_;
    lastFrameCovered_ = frameCovered_;
    record(simpleOp(Op::Kind::EndFrame));
}

void NullRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int count, BlendMode blend) {
    if (count <= 0 || vertices == nullptr) return;
    ++drawCalls_;
    vertices_ += count;
    // Testing counting_ here as well as in cover() spares the geometry work when the result would
    // be thrown away.
    if (counting_) cover(coveredArea(vertices, count, clips_.empty() ? surface() : clips_.back()));
    if (!recording_) return;
    Op op = simpleOp(Op::Kind::Draw);
    op.texture = texture ? texture->name() : std::string();
    op.blend = blend;
    op.vertices.assign(vertices, vertices + count);
    ops_.push_back(std::move(op));
}

void NullRenderer::pushClipRect(Rect windowPoints) {
    const Rect outer = clips_.empty() ? surface() : clips_.back();
    const float x0 = std::max(outer.minX(), windowPoints.minX()), y0 = std::max(outer.minY(), windowPoints.minY());
    const float x1 = std::min(outer.maxX(), windowPoints.maxX()), y1 = std::min(outer.maxY(), windowPoints.maxY());
    // Each entry is already cut to the one below, so the top alone gives the limit. An outer clip
    // of x 0 to 100 and a pushed one of 80 to 150 leave x 80, width 20; rectangles that do not
    // meet get size 0, for which coveredArea() returns 0.
    clips_.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
    Op op = simpleOp(Op::Kind::PushClip);
    // The op keeps the rectangle as the caller gave it, not the cut one.
    op.rect = windowPoints;
    record(std::move(op));
}

void NullRenderer::popClipRect() {
    if (!clips_.empty()) clips_.pop_back();
    record(simpleOp(Op::Kind::PopClip));
}

// A layer is a window-size picture cleared at its push and blended over what is below at its pop.
void NullRenderer::pushLayer() {
    ++layerDepth_;
    cover(double(window_.width) * window_.height);
    record(simpleOp(Op::Kind::PushLayer));
}

void NullRenderer::beginStencil() { record(simpleOp(Op::Kind::BeginStencil)); }

void NullRenderer::endStencil(float alphaThreshold, bool inverted) {
    Op op = simpleOp(Op::Kind::EndStencil);
    op.alphaThreshold = alphaThreshold;
    op.inverted = inverted;
    record(std::move(op));
}

void NullRenderer::popLayer() {
    if (layerDepth_ > 0) --layerDepth_;
    cover(double(window_.width) * window_.height);
    record(simpleOp(Op::Kind::PopLayer));
}

RenderTarget* NullRenderer::createTarget(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return nullptr;
    ++liveTargets_;
    return new NullTarget(widthPx, heightPx);
}

void NullRenderer::destroyTarget(RenderTarget* target) {
    if (target == nullptr) return;
    --liveTargets_;
    delete target;
}

void NullRenderer::beginTarget(RenderTarget* target, Color4B) {
    ++targetsBegun_;
    // A null target still pushes an entry, with the window's size, so that the matching
    // endTarget() does not pop an outer target.
    targetSizes_.push_back(target ? Size(float(target->widthPx()), float(target->heightPx())) : window_);
    record(simpleOp(Op::Kind::BeginTarget));
}

void NullRenderer::endTarget() {
    if (!targetSizes_.empty()) targetSizes_.pop_back();
    record(simpleOp(Op::Kind::EndTarget));
}

bool NullRenderer::saveTargetJpeg(RenderTarget*, const std::string&) {
    record(simpleOp(Op::Kind::SaveTarget));
    return false;
}

bool NullRenderer::readFrame(std::vector<uint8_t>&, int&, int&) { return false; }

bool NullRenderer::saveFramePng(const std::string&) { return false; }

}  // namespace eng
