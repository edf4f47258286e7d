/*
 * Swaps both log sinks for empty functions on the first call; a static flag makes later calls
 * return at once.
 */
#include "FuzzTarget.h"

#include "engine/Log.h"
#include "sdk/ZelkoLog.h"

namespace fuzz {

void Quiet() {
  static bool done = false;
  if (done) return;
  done = true;
  eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
  zelko::SetLogSink([](zelko::LogLevel, const std::string&) {});
}

}  // namespace fuzz
