// The services configuration text.
#include "FuzzTarget.h"
#include "sdk/ZelkoServicesConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto config = ZelkoServicesConfig::Parse(fuzz::Text(data, size), &error);
  // A refusal must come with a message; only empty input may be refused without one.
  if (!config) FUZZ_CHECK(size == 0 || !error.empty());
  return 0;
}
