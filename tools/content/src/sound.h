// Short placeholder tones as WAV data.
#pragma once

#include <cstdint>
#include <vector>

#include "manifest.h"

namespace content {

constexpr int kSampleRate = 22050;

// 16-bit mono samples of the sound the row describes.
std::vector<int16_t> synthesize(const SoundSpec& spec);
// A complete RIFF/WAVE file around the samples.
std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples);

}  // namespace content
