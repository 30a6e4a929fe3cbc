// The soft round particle the preset emitters draw with: white, opaque at the centre and fading
// smoothly to nothing at the rim, made in code so an emitter needs no content file. Particles
// drawn without a texture would be hard-edged squares.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/Texture.h"

namespace eng {

// The texture cache's name for it (not a file name).
inline constexpr const char* kSoftParticleTexture = "(soft particle)";
inline constexpr int kSoftParticleSizePx = 64;

// sizePx × sizePx straight-alpha RGBA texels, top row first.
std::vector<uint8_t> softParticlePixels(int sizePx);

// Made once per texture source and kept in the texture cache.
TexturePtr softParticleTexture();

}  // namespace eng
