/*
 * Computes a round white falloff in memory and registers it under a fixed name in the texture
 * cache, so emitters share one texture while the cache holds it.
 */
#include "engine/nodes/ParticleTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/TextureCache.h"

namespace eng {

std::vector<uint8_t> softParticlePixels(int sizePx) {
    const int n = std::max(sizePx, 1);
    std::vector<uint8_t> rgba(size_t(n) * size_t(n) * 4);
    const float radius = float(n) / 2;
    uint8_t* out = rgba.data();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x, out += 4) {
            // Sampling at texel centres keeps the disc symmetric: at n = 2 each offset is ±0.5, so
            // falloff is 0.5 and alpha 64.
            float dx = (float(x) + 0.5f - radius) / radius, dy = (float(y) + 0.5f - radius) / radius;
            // (1 − d²)²: flat at the centre, no visible edge at the rim.
            float falloff = std::max(0.0f, 1 - (dx * dx + dy * dy));
            out[0] = out[1] = out[2] = 255;
            out[3] = uint8_t(std::lround(falloff * falloff * 255));
        }
    return rgba;
}

TexturePtr softParticleTexture() {
    TextureCache& cache = TextureCache::instance();
    // Looked up first, so the pixels are computed only on a miss.
    if (TexturePtr cached = cache.textureForName(kSoftParticleTexture)) return cached;
    return cache.addTexture(kSoftParticleTexture, kSoftParticleSizePx, kSoftParticleSizePx,
                            softParticlePixels(kSoftParticleSizePx));
}

}  // namespace eng
