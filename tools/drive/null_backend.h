// No pixels at all: the driver's renderer with --render none, and its fallback.
#pragma once

#include "engine/backends/null/NullRenderer.h"
#include "engine/backends/null/NullTextureSource.h"
#include "tools/drive/render_backend.h"

namespace drive {

class NullBackend : public RenderBackend {
public:
    // Nobody reads the counts of the driver's null renderer: it keeps nothing, so ticks skip the
    // draw visit (the tree dump reads the nodes, not what was drawn).
    explicit NullBackend(eng::Size window) : renderer_(window) { renderer_.setCounting(false); }
    eng::Renderer& renderer() override { return renderer_; }
    eng::TextureSource& textures() override { return textures_; }
    const char* name() const override { return "none"; }
    bool hasPixels() const override { return false; }

private:
    eng::NullRenderer renderer_;
    eng::NullTextureSource textures_;
};

}  // namespace drive
