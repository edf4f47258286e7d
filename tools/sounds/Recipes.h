#pragma once
// What each game sound is made of.
#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

struct Sound {
  std::string name;  // file name without ".ogg", under data/Audio
  int rate = 22050;
  bool loop = false;
  float quality = 0.f;
  Buffer samples;
};

// Every sound, levelled to one loudness (RMS dBFS below).
std::vector<Sound> AllSounds();
constexpr double kLoudnessDb = -20.0;
constexpr double kPeakDb = -1.0;

}  // namespace soundgen
