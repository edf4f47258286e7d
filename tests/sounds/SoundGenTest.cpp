// The shipped sounds are the generator's output, and the music loops without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/sounds/OggWriter.h"
#include "tools/sounds/Recipes.h"
#include "engine/AudioClip.h"

namespace {

// A file that can't be opened yields an empty string, which the caller checks before comparing.
std::string Shipped(const std::string& name) {
  std::ifstream in(std::string(VIALYN_DATA_DIR) + "/Audio/" + name + ".ogg", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(SoundGenerator, ReproducesEveryShippedSoundByteForByteAtOneLoudness) {
  const auto sounds = soundgen::AllSounds();
  ASSERT_GE(sounds.size(), 7u);
  for (const auto& s : sounds) {
    SCOPED_TRACE(s.name);
    const std::string shipped = Shipped(s.name);
    ASSERT_FALSE(shipped.empty()) << "data/Audio/" << s.name << ".ogg is missing";
    // Compared as a bool so that a mismatch prints the hint instead of two binary files.
    EXPECT_TRUE(soundgen::EncodeOgg(s.samples, s.rate, s.quality) == shipped)
        << "regenerate with: build/bin/vialyn-sounds data/Audio";
    EXPECT_NEAR(soundgen::RmsDb(s.samples), soundgen::kLoudnessDb, 2.0);
    EXPECT_NEAR(eng::AudioClip::LengthOf(shipped), static_cast<double>(s.samples.size()) / s.rate, 0.01);
  }
}

TEST(SoundGenerator, TheMusicIsAMinuteLongLoopWhoseEndFlowsIntoItsStart) {
  const auto sounds = soundgen::AllSounds();
  const auto it = std::find_if(sounds.begin(), sounds.end(), [](const auto& s) { return s.name == "bgm"; });
  // Must be fatal: the next line dereferences the iterator.
  ASSERT_NE(it, sounds.end());
  const auto& b = it->samples;
  EXPECT_GE(static_cast<double>(b.size()) / it->rate, 60.0);
  // The step across the seam is no larger than the ordinary steps between neighbouring samples.
  float typical = 0.f;
  // Despite its name, typical ends as the largest step between neighbouring samples. The jump from
  // the last sample back to the first may be at most half of that.
  for (size_t i = 1; i < b.size(); ++i) typical = std::max(typical, std::fabs(b[i] - b[i - 1]));
  EXPECT_LE(std::fabs(b.front() - b.back()), typical * 0.5f);
  // A track faded to zero at both ends would pass the step check as well, so the last sample must
  // also be non-zero.
  EXPECT_GT(std::fabs(b.back()), 0.f) << "the music is still sounding at the seam, not faded to silence";
}

}  // namespace
