/*
 * Stands in for a real renderer by counting and, on request, logging the calls made to it. Calls
 * update any counter or depth they have and build an Op, which is kept only while recording is on.
 * Ops stay in call order, so a test can check how clips, layers, stencils and targets nest. Render
 * targets hold just a size, and saving or reading pixels reports failure.
 */
#include "engine/backends/null/NullRenderer.h"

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

// Clears running totals only. Live targets and the clip and layer depths describe what is open
// now, so zeroing them would upset the balance with later pops and destroys.
void NullRenderer::resetCounters() {
    frames_ = drawCalls_ = targetsBegun_ = 0;
    vertices_ = 0;
}

void NullRenderer::record(Op op) {
    if (recording_) ops_.push_back(std::move(op));
}

void NullRenderer::beginFrame(Color4B) { record(simpleOp(Op::Kind::BeginFrame)); }

void NullRenderer::endFrame() {
    ++frames_;
    record(simpleOp(Op::Kind::EndFrame));
}

void NullRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int count, BlendMode blend) {
    // Empty draws add nothing; two draws of 6 vertices give 2 calls and 12 vertices.
    if (count <= 0 || vertices == nullptr) return;
    ++drawCalls_;
    vertices_ += count;
    if (!recording_) return;
    Op op = simpleOp(Op::Kind::Draw);
    op.texture = texture ? texture->name() : std::string();
    op.blend = blend;
    // A copy, so the op stays valid after the caller reuses its buffer.
    op.vertices.assign(vertices, vertices + count);
    ops_.push_back(std::move(op));
}

void NullRenderer::pushClipRect(Rect windowPoints) {
    ++clipDepth_;
    Op op = simpleOp(Op::Kind::PushClip);
    op.rect = windowPoints;
    record(std::move(op));
}

void NullRenderer::popClipRect() {
    // An unmatched pop leaves the depth at 0 but is still recorded, so the ops show it.
    if (clipDepth_ > 0) --clipDepth_;
    record(simpleOp(Op::Kind::PopClip));
}

void NullRenderer::pushLayer() {
    ++layerDepth_;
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
    record(simpleOp(Op::Kind::PopLayer));
}

RenderTarget* NullRenderer::createTarget(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return nullptr;
    // Balanced by destroyTarget, which must receive every target made here.
    ++liveTargets_;
    return new NullTarget(widthPx, heightPx);
}

void NullRenderer::destroyTarget(RenderTarget* target) {
    if (target == nullptr) return;
    --liveTargets_;
    delete target;
}

void NullRenderer::beginTarget(RenderTarget*, Color4B) {
    ++targetsBegun_;
    record(simpleOp(Op::Kind::BeginTarget));
}

void NullRenderer::endTarget() { record(simpleOp(Op::Kind::EndTarget)); }

bool NullRenderer::saveTargetJpeg(RenderTarget*, const std::string&) {
    // The attempt is recorded even though it fails.
    record(simpleOp(Op::Kind::SaveTarget));
    return false;
}

bool NullRenderer::readFrame(std::vector<uint8_t>&, int&, int&) { return false; }

bool NullRenderer::saveFramePng(const std::string&) { return false; }

}  // namespace eng
