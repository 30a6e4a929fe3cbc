// The texture cache's built-in source is the null backend's: installed as the engine library
// loads, so every program and test that sets no backend of its own reads sizes without pixels,
// and the cache needs to know no backend.
#include <memory>

#include "engine/backends/null/NullTextureSource.h"
#include "engine/resources/TextureCache.h"

namespace eng {
namespace {

[[maybe_unused]] const bool installed = [] {
    TextureCache::instance().setBuiltInSource(std::make_unique<NullTextureSource>());
    return true;
}();

}  // namespace
}  // namespace eng
