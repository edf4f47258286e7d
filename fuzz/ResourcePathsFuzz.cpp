// Resource paths: whatever the path, the file found lies under the data root.
#include <filesystem>

#include "FuzzTarget.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  static const fs::path root = fs::weakly_canonical(eng::Resources::Root());
  auto file = eng::Resources::Resolve(fuzz::Text(data, size));
  if (!file) return 0;
  const fs::path found = fs::weakly_canonical(*file);
  const auto rel = found.lexically_relative(root);
  FUZZ_CHECK(!rel.empty() && *rel.begin() != "..");
  return 0;
}
