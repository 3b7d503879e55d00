// Sine tones made and read by sox, and a measure of how purely samples hold one.
#pragma once

#include <complex>
#include <cstring>
#include <numbers>
#include <span>

#include "support/process.h"

namespace skiff {

// At half the full level. The extension of `path` gives the format; ".f32" is raw floats.
inline void WriteTone(const std::string& path, int hertz, double seconds, int rate,
                      int channels = 1) {
  OutputOf({"sox", "-n", "-r", std::to_string(rate), "-c", std::to_string(channels), path, "synth",
            std::to_string(seconds), "sine", std::to_string(hertz), "vol", "0.5"});
}

inline std::vector<float> FloatsOf(BytesView raw) {
  std::vector<float> samples(raw.size() / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
  return samples;
}

inline std::vector<float> DecodeWithSox(const std::string& path) {
  const char* type = path.ends_with(".amr") ? "amr-nb" : "wav";
  return FloatsOf(OutputOf({"sox", "-t", type, path, "-t", "f32", "-"}));
}

// The part of the first channel's energy that lies at `hertz`: 1 for that tone alone.
inline double ShareOfTone(std::span<const float> samples, int hertz, int rate,
                          size_t channels = 1) {
  const size_t frames = samples.size() / channels;
  std::complex<double> at_tone;
  double energy = 0;
  for (size_t i = 0; i < frames; ++i) {
    const double sample = samples[i * channels];
    at_tone += sample * std::polar(1.0, 2 * std::numbers::pi * hertz * double(i) / rate);
    energy += sample * sample;
  }
  return energy > 0 ? 2 * std::norm(at_tone) / double(frames) / energy : 0;
}

}  // namespace skiff
