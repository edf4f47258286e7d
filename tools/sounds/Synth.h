#pragma once
// Plain sample arithmetic for the sound generator: mono float buffers, tones with envelopes,
// seeded noise, and levelling to one loudness. Everything is deterministic.
#include <cstdint>
#include <vector>

namespace soundgen {

using Buffer = std::vector<float>;

struct Tone {
  double start = 0.0;     // seconds
  double length = 0.2;    // seconds until the tail has died away
  double freq = 440.0;    // Hz at the start
  double freqEnd = 0.0;   // Hz at the end (0: steady)
  double attack = 0.005;  // seconds
  double decay = 8.0;     // exponential decay rate per second after the attack
  double gain = 1.0;
  // Partials as (multiple of freq, relative gain); empty: a pure sine.
  std::vector<std::pair<double, double>> partials;
};

// Adds a tone; with `wrap` the samples past the end continue from the start (seamless loops).
void AddTone(Buffer& out, int rate, const Tone& t, bool wrap = false);
// Adds band-limited noise (a one-pole low pass over seeded white noise) with an exponential decay.
void AddNoise(Buffer& out, int rate, double start, double length, double decay, double gain, double cutoff,
              uint32_t seed);
// Scales to the given RMS (dBFS, measured over the samples above -60 dBFS) and keeps peaks below
// `peakDb`, with short fades at both ends (none for loops).
void Level(Buffer& b, double rmsDb, double peakDb, bool loop);
double RmsDb(const Buffer& b);

}  // namespace soundgen
