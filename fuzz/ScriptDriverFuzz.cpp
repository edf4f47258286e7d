// The script driver on any text, with its built-in commands and a command taking the rest of the
// line. Inputs that would only run many frames are skipped: they test time, not the driver.
#include <cstdlib>
#include <sstream>

#include "FuzzTarget.h"
#include "engine/Engine.h"
#include "engine/script/ScriptDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const std::string text = fuzz::Text(data, size);
  if (fuzz::ScriptRunsLong(text, 120.0)) return 0;
  eng::Engine::ResetForTests();
  eng::ScriptDriver::ResetForTests();
  auto& d = eng::ScriptDriver::Get();
  d.AddCommand("echo", "KEY TEXT", [](const std::vector<std::string>& a) {
    if (a[0] == "fail") throw eng::ScriptError("echo: " + a[1]);
    (void)eng::ScriptDriver::ParseInt(a[0], "a number");
  });
  d.AddCommand("nums", "X Y [Z]", [](const std::vector<std::string>& a) {
    for (const auto& s : a) (void)eng::ScriptDriver::ParseFloat(s, "a number");
  });
  std::istringstream in(text);
  std::ostringstream out, err;
  const int code = d.Run(in, "fuzz", out, err);
  FUZZ_CHECK(code == 0 || !err.str().empty());
  // Error lines stay short whatever the input held.
  FUZZ_CHECK(err.str().size() < 4096);
  return 0;
}
