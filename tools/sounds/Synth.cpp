/*
 * Mixes decaying tones and filtered noise into a float buffer, then scales the result. AddTone and
 * AddNoise add to what is already there, so sounds can overlap; Level comes last, because it
 * measures the finished mix through RmsDb.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void AddTone(Buffer& out, int rate, const Tone& t, bool wrap) {
  const size_t n = out.size();
  const size_t first = static_cast<size_t>(t.start * rate);
  const size_t count = static_cast<size_t>(t.length * rate);
  std::vector<std::pair<double, double>> partials = t.partials;
  if (partials.empty()) partials.push_back({1.0, 1.0});
  double phase = 0.0;
  for (size_t i = 0; i < count; ++i) {
    size_t at = first + i;
    if (at >= n) {
      if (!wrap || n == 0) break;
      // A wrapping tone goes on from the front: with n = 100 and first = 95, i = 7 lands on 2.
      at %= n;
    }
    const double time = static_cast<double>(i) / rate;
    const double k = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
    // The glide is geometric, so pitch moves evenly: 720 to 430 Hz passes about 556 Hz halfway.
    const double f = t.freqEnd > 0.0 ? t.freq * std::pow(t.freqEnd / t.freq, k) : t.freq;
    // Summed per sample, so a changing frequency causes no jump in the wave.
    phase += 2.0 * kPi * f / rate;
    double env = time < t.attack ? time / t.attack : std::exp(-(time - t.attack) * t.decay);
    // The last 5 ms fade to zero so that a tone never ends on a step.
    const double tail = static_cast<double>(count - i) / rate;
    if (tail < 0.005) env *= tail / 0.005;
    double v = 0.0;
    for (const auto& [mult, gain] : partials) v += gain * std::sin(phase * mult);
    out[at] += static_cast<float>(v * env * t.gain);
  }
}

void AddNoise(Buffer& out, int rate, double start, double length, double decay, double gain, double cutoff,
              uint32_t seed) {
  const size_t first = static_cast<size_t>(start * rate);
  const size_t count = static_cast<size_t>(length * rate);
  const double a = 1.0 - std::exp(-2.0 * kPi * cutoff / rate);
  double low = 0.0;
  uint32_t s = seed;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    s = s * 1664525u + 1013904223u;
    // The top 24 bits of the state, mapped to [-1, 1).
    const double white = static_cast<double>(s >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    low += a * (white - low);
    const double time = static_cast<double>(i) / rate;
    out[first + i] += static_cast<float>(low * gain * std::exp(-time * decay));
  }
}

double RmsDb(const Buffer& b) {
  double sum = 0.0;
  size_t n = 0;
  for (float v : b)
    if (std::fabs(v) > 0.001f) {
      sum += static_cast<double>(v) * v;
      ++n;
    }
  // The fixed -120 for a buffer with no counted sample avoids a division by zero.
  return n ? 10.0 * std::log10(sum / static_cast<double>(n)) : -120.0;
}

void Level(Buffer& b, double rmsDb, double peakDb, bool loop) {
  if (b.empty()) return;
  double gain = std::pow(10.0, (rmsDb - RmsDb(b)) / 20.0);
  double peak = 0.0;
  for (float v : b) peak = std::max(peak, static_cast<double>(std::fabs(v)));
  const double limit = std::pow(10.0, peakDb / 20.0);
  // The peak limit wins over loudness: a peak of 0.6 with gain 2 would reach 1.2, so for -1 dBFS
  // (0.891) the gain drops to about 1.485.
  if (peak * gain > limit) gain = limit / peak;
  for (float& v : b) v = static_cast<float>(v * gain);
  if (loop) return;
  // At most half the buffer, so the two ramps cannot overlap.
  const size_t fade = std::min<size_t>(b.size() / 2, 64);
  for (size_t i = 0; i < fade; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(fade);
    b[i] *= k;
    b[b.size() - 1 - i] *= k;
  }
}

}  // namespace soundgen
