/*
 * Draws nodes into an off-screen target and writes it out as a JPEG. The target is made on demand:
 * begin and saveToFile both go through ensureTarget, which ties it to the director's current
 * renderer. begin and end bracket the drawing, and drawing_ makes a repeated call to either change
 * nothing.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"

namespace eng {

namespace {
constexpr const char* kTag = "RenderTexture";
}

RenderTexture::RenderTexture(int widthPx, int heightPx) : width_(widthPx), height_(heightPx) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({float(widthPx), float(heightPx)});
}

RenderTexture::~RenderTexture() {
    if (drawing_) end();
    if (target_ != nullptr && renderer_ == Director::instance().getRenderer()) renderer_->destroyTarget(target_);
    // A target of a renderer that is gone went with it.
}

bool RenderTexture::ensureTarget() {
    Renderer* current = Director::instance().getRenderer();
    if (current == nullptr) return false;
    if (current != renderer_) {
        // The renderer changed: the old target belongs to the old one.
        renderer_ = current;
        target_ = nullptr;
    }
    // A creation that gave null is tried again on the next call.
    if (target_ == nullptr) target_ = renderer_->createTarget(width_, height_);
    return target_ != nullptr;
}

bool RenderTexture::begin(Color4B clear) {
    // A nested begin keeps what is drawn so far and ignores its `clear`; the first end closes
    // both.
    if (drawing_) return true;
    if (!ensureTarget()) return false;
    renderer_->beginTarget(target_, clear);
    drawing_ = true;
    return true;
}

void RenderTexture::end() {
    if (!drawing_) return;
    renderer_->endTarget();
    drawing_ = false;
}

bool RenderTexture::saveToFile(const std::string& fileName) {
    // Saving closes an open drawing, so drawing more afterwards needs a new begin.
    if (drawing_) end();
    if (!ensureTarget()) {
        logError(kTag, "cannot save %s: no renderer", fileName.c_str());
        return false;
    }
    std::string path = FileUtils::instance().getWritablePath() + fileName;
    // Must follow ensureTarget, which sets renderer_; before the first begin it is still null.
    if (!renderer_->keepsPixels()) {
        logDebug(kTag, "%s not saved: the renderer keeps no pixels", path.c_str());
        return false;
    }
    if (!renderer_->saveTargetJpeg(target_, path)) {
        logWarn(kTag, "could not save %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
