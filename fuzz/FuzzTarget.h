#pragma once
// Shared by every fuzz target: the libFuzzer entry point, a hard stop for a broken property, and the
// quiet logs (a fuzzer runs millions of inputs; their error lines are expected and not read).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A property the code promises and the input broke: stop as a crash, so the fuzzer keeps the input.
#define FUZZ_CHECK(cond)                                                       \
  do {                                                                         \
    if (!(cond)) {                                                             \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                            \
    }                                                                          \
  } while (0)

namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Silences the engine's and the services' log lines once per process.
void Quiet();

// The shipped data folder (the game's resources), for targets that read them beside the input.
const std::string& ShippedData();

// A folder of this process's own under the temporary folder, emptied on each call.
std::string Scratch(const std::string& name);

// Whether a script would only spend time: a `frames` or `wait` line past `most`, or a line naming any
// of `alwaysLong`. Such inputs test the clock, not the commands.
bool ScriptRunsLong(const std::string& text, double most, const std::vector<std::string>& alwaysLong = {});

// Splits an input at the unit separator (0x1F) into at most `parts` texts; missing ones are empty.
std::vector<std::string> Split(const std::string& text, std::size_t parts);

}  // namespace fuzz
