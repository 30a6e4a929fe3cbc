/*
 * Turns a sound description into 16-bit samples and packs samples into the bytes of a WAV file.
 * synthesize either shapes filtered noise or plays the listed notes through oscillator, each for
 * an equal slice of the duration. wavFile puts kSampleRate in the header, so samples made at
 * another rate would play at the wrong speed.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr double kPi = 3.14159265358979;

// Phase counts cycles, not radians, and only its fraction matters. The triangle starts at 1, falls
// to -1 at p = 0.5 and climbs back; an unknown wave name gives a sine.
double oscillator(const std::string& wave, double phase) {
    double p = phase - std::floor(phase);
    if (wave == "square") return p < 0.5 ? 0.6 : -0.6;
    if (wave == "triangle") return 4 * std::fabs(p - 0.5) - 1;
    return std::sin(2 * kPi * p);
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

}  // namespace

std::vector<int16_t> synthesize(const SoundSpec& spec) {
    size_t total = size_t(spec.seconds * kSampleRate);
    std::vector<int16_t> out(total, 0);
    const double amplitude = spec.kind == "music" ? 0.25 : 0.4;
    if (spec.wave == "noise") {
        // A firework: noise with a fast attack and a long decay, darkened by a one-pole filter.
        uint32_t seed = 12345;
        double low = 0;
        for (size_t i = 0; i < total; ++i) {
            seed = seed * 1664525u + 1013904223u;
            double white = (seed >> 8) / 8388608.0 - 1.0;
            low += 0.25 * (white - low);
            double t = double(i) / kSampleRate;
            double env = std::min(1.0, t / 0.005) * std::exp(-t * 6.0 / spec.seconds);
            out[i] = int16_t(std::clamp(low * env * amplitude * 2.5, -1.0, 1.0) * 32767);
        }
        return out;
    }
    size_t per = std::max<size_t>(1, total / spec.notes.size());
    double phase = 0;
    for (size_t i = 0; i < total; ++i) {
        // The division can leave samples over: 11 samples for 3 notes make slices of 3, and
        // samples 9 and 10 stay on the last note instead of indexing past it.
        size_t n = std::min(spec.notes.size() - 1, i / per);
        double hz = spec.notes[n];
        double t = double(i % per) / kSampleRate, len = double(per) / kSampleRate;
        // Short fades at both ends of each note keep it free of clicks, also when looped.
        double env = std::min({1.0, t / 0.004, (len - t) / 0.01});
        // The phase runs on across notes, so a new pitch does not make the wave jump. A note of 0
        // Hz is a rest.
        phase += hz / kSampleRate;
        double v = hz > 0 ? oscillator(spec.wave, phase) * env * amplitude : 0;
        out[i] = int16_t(std::clamp(v, -1.0, 1.0) * 32767);
    }
    return out;
}

std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out;
    uint32_t data = uint32_t(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the first 8 of the 44 header bytes, hence 36.
    put32(out, 36 + data);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, data);
    for (int16_t s : samples) put16(out, uint16_t(s));
    return out;
}

}  // namespace content
