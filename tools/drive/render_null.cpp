// The driver's renderer when the SDL backend is not built: no pixels at all.
#include "engine/platform/Log.h"
#include "tools/drive/null_backend.h"
#include "tools/drive/render_backend.h"

namespace drive {

std::unique_ptr<RenderBackend> makeRenderBackend(RenderMode mode, eng::Size window) {
    if (mode != RenderMode::None) eng::logInfo("drive", "this build has no SDL backend: rendering nothing");
    return std::make_unique<NullBackend>(window);
}

}  // namespace drive
