// What the driver draws with: the SDL backend off screen when it is built, else no pixels.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Geometry.h"
#include "tools/drive/options.h"

namespace eng {
class Renderer;
class TextureSource;
}  // namespace eng

namespace drive {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual eng::Renderer& renderer() = 0;
    virtual eng::TextureSource& textures() = 0;
    virtual const char* name() const = 0;
    // False for the null renderer, whose screenshots are never saved.
    virtual bool hasPixels() const { return true; }
};

// Falls back to no pixels (with a warning) when the asked-for mode cannot be had.
std::unique_ptr<RenderBackend> makeRenderBackend(RenderMode mode, eng::Size window);

}  // namespace drive
