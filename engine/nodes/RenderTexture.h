// RenderTexture: an off-screen picture of its own pixel size that nodes can be drawn into and
// that can be saved as a JPEG in the writable directory. Between begin and end, visit nodes with
// renderer() to draw them into it. It is not itself shown in the scene.
//
// Its target is made on the first begin, through the director's renderer; a begin/end with
// nothing drawn between costs the backend next to nothing (it defers the clear, and the SDL
// backend makes the target's pixels only at the first draw into it or its save).
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Renderer.h"

namespace eng {

class RenderTexture : public Node {
public:
    RenderTexture(int widthPx, int heightPx);
    ~RenderTexture() override;

    const char* typeName() const override { return "RenderTexture"; }

    // Starts drawing into the target, cleared to `clear`. False when there is no renderer.
    bool begin(Color4B clear = {0, 0, 0, 0});
    void end();
    bool isDrawing() const { return drawing_; }
    // The renderer to visit nodes with between begin and end; null when there is none.
    Renderer* renderer() const { return renderer_; }

    // Saves the target as a JPEG named `fileName` in the writable directory. False, with a log
    // line, when there is nothing to save or the backend cannot write it.
    bool saveToFile(const std::string& fileName);

    int widthPx() const { return width_; }
    int heightPx() const { return height_; }

private:
    bool ensureTarget();

    int width_, height_;
    Renderer* renderer_ = nullptr;  // the one that made target_
    RenderTarget* target_ = nullptr;
    bool drawing_ = false;
};

}  // namespace eng
