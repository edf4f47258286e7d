// The panel templates the prefab generator writes are the committed ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(PanelPrefabs, TheCommittedTemplatesAreWhatTheGeneratorWrites) {
  if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3 to run the generator";
  const fs::path repo = fs::path(VIALYN_DATA_DIR).parent_path();
  const fs::path data = repo / "data";
  // The generator writes into the tree it sits in: a copy of it runs in an empty copy of data/'s folders.
  const fs::path tree = fs::absolute("prefab-tree");
  fs::remove_all(tree);
  fs::create_directories(tree / "tools");
  fs::copy(repo / "tools/art", tree / "tools/art", fs::copy_options::recursive);
  for (const auto& e : fs::recursive_directory_iterator(data))
    if (e.is_directory()) fs::create_directories(tree / "data" / fs::relative(e.path(), data));
  const fs::path tool = tree / "tools/art/make-panel-prefabs.py";
  ASSERT_EQ(std::system(("python3 " + tool.string()).c_str()), 0);
  size_t made = 0;
  for (const auto& e : fs::recursive_directory_iterator(tree / "data")) {
    if (!e.is_regular_file()) continue;
    ++made;
    const fs::path rel = fs::relative(e.path(), tree / "data");
    EXPECT_EQ(Slurp(e.path()), Slurp(data / rel)) << rel << " is stale: run tools/art/make-panel-prefabs.py";
  }
  EXPECT_GT(made, 0u) << "the generator wrote nothing";
}

}  // namespace
