// The driver's renderer when the SDL backend is not built: no pixels at all.
#include "engine/backends/null/NullRenderer.h"
#include "engine/backends/null/NullTextureSource.h"
#include "engine/platform/Log.h"
#include "tools/drive/render_backend.h"

namespace drive {

namespace {

class NullBackend : public RenderBackend {
public:
    explicit NullBackend(eng::Size window) : renderer_(window) {}
    eng::Renderer& renderer() override { return renderer_; }
    eng::TextureSource& textures() override { return textures_; }
    const char* name() const override { return "none"; }

private:
    eng::NullRenderer renderer_;
    eng::NullTextureSource textures_;
};

}  // namespace

std::unique_ptr<RenderBackend> makeRenderBackend(RenderMode mode, eng::Size window) {
    if (mode != RenderMode::None) eng::logInfo("drive", "this build has no SDL backend: rendering nothing");
    return std::make_unique<NullBackend>(window);
}

}  // namespace drive
