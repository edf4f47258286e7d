#pragma once
// A headless engine (no audio device) with sounds of known lengths under a scratch resource root:
// WAV headers whose data chunk claims the length, which is all a silent player reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/EventMgr.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/store/PrefStore.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"
#include "tests/support/TestWorld.h"

class SoundFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    std::filesystem::create_directories("res/Audio");
    for (const char* name : {"ball", "btnclk", "success", "coin"}) WriteWav(std::string("res/Audio/") + name + ".wav", 0.5);
    WriteWav("res/Audio/bgm.wav", 60.0);
    eng::Resources::SetRoot("res");
  }
  void TearDown() override {
    Reset();
    eng::Resources::SetRoot(VIALYN_DATA_DIR);
  }
  static void Reset() { test_world::Reset(); }
  // `samples`: the silent samples too, for a mixer that decodes the file.
  static void WriteWav(const std::string& path, double seconds, bool samples = false) {
    const uint32_t rate = 8000, byteRate = rate * 2;
    const uint32_t data = static_cast<uint32_t>(seconds * byteRate);
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&f](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&f](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f << "RIFF";
    u32(36 + data);
    f << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(byteRate);
    u16(2);
    u16(16);
    f << "data";
    u32(data);
    if (samples) f << std::string(data, '\0');
  }
  static void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) eng::Engine::Get().RunFrame(1.f / 60.f);
  }
};
