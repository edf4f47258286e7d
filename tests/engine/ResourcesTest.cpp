// Resource paths, the data folder, logging switch and the seeded generator.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/DataRoot.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/Resources.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
// Exercises the engine's shared services against real files and folders under the working
// directory. The fixture builds a small res-root tree through Write and points Resources at it, so
// each fixture test starts from the same files. The log sink, the resource root and the data
// folder are state shared by the whole process, which is why the tests that set them put them
// back.
void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

struct ResourceFixture : ::testing::Test {
  fs::path root = fs::absolute("res-root");
  void SetUp() override {
    // TearDown leaves the tree on disk, so a link or file made by an earlier test would still be
    // here; creating the same link twice throws.
    fs::remove_all(root);
    Write(root / "config/Theme.tsv", "id\ttype\n");
    Write(root / "config/Theme.json", "{\"wins\": true}");  // json is tried before tsv
    Write(root / "data/mapdata.json", "{\"stages\": [1, 2]}");
    // Where case matters on disk this is a second folder beside config, so finding config/Gem
    // means looking past the folder whose name matches exactly.
    Write(root / "Config/Gem.txt", "gem");
    Write(root / "broken.json", "{not json");
    Write(root / "plain", "exact name");
    // A hex escape takes in every hex digit that follows, so the text after the mark must not
    // start with a digit or a letter from a to f; the h of hello ends it.
    Write(root / "bom.txt", "\xEF\xBB\xBFhello");
    // Really exists next to the root, so ../outside is refused for leaving the root and not for
    // want of a file.
    Write(root.parent_path() / "outside.txt", "secret");
    Resources::SetRoot(root.string());
  }
  void TearDown() override { Resources::ResetForTests(); }
};
}  // namespace

TEST_F(ResourceFixture, PathsResolveByTheSuffixOrderAndIgnoringCase) {
  struct Case {
    const char* path;
    const char* file;  // relative to the root, "" = not found
  } cases[] = {
      {"config/Theme", "config/Theme.json"},
      {"data/mapdata", "data/mapdata.json"},
      {"config/Gem", "Config/Gem.txt"},
      {"CONFIG/gem", "Config/Gem.txt"},
      {"plain", "plain"},
      {"config/Missing", ""},
      {"../outside", ""},
      {"config/../../outside", ""},
      {"/etc/passwd", ""},
      {"", ""},
  };
  for (auto& c : cases) {
    auto got = Resources::Resolve(c.path);
    if (*c.file == 0) {
      EXPECT_FALSE(got.has_value()) << c.path << " -> " << got.value_or("");
    } else {
      ASSERT_TRUE(got.has_value()) << c.path;
      EXPECT_EQ(fs::path(*got), root / c.file) << c.path;
    }
  }
}

// A link in the data counts as what it points to (a build tree links its data in); a dangling one is nothing.
TEST_F(ResourceFixture, LinksCountAsWhatTheyPointTo) {
  fs::create_directory_symlink(root / "data", root / "linked");
  fs::create_symlink(root / "plain", root / "alias.txt");
  fs::create_symlink(root / "nowhere", root / "dangling.txt");
  // The answer keeps the name of the link, linked/mapdata.json, and is not rewritten to
  // data/mapdata.json.
  EXPECT_EQ(fs::path(Resources::Resolve("linked/mapdata").value_or("")), root / "linked/mapdata.json");
  EXPECT_EQ(fs::path(Resources::Resolve("alias").value_or("")), root / "alias.txt");
  EXPECT_FALSE(Resources::Resolve("dangling"));
  EXPECT_FALSE(Resources::Resolve("linked"));
}

// Folder listings are kept between lookups; a file added or removed later must still be seen.
TEST_F(ResourceFixture, LookupsSeeFilesAddedAndRemovedAfterTheFirst) {
  // Folders last changed long ago, as shipped data is: their listings are kept.
  for (auto dir : {root, root / "config"}) fs::last_write_time(dir, fs::file_time_type::clock::now() - std::chrono::hours(1));
  // This miss must come first: it makes the lookup happen before Later.txt exists, so a stale
  // listing would show up in the next load.
  EXPECT_FALSE(Resources::Resolve("config/Later"));
  Write(root / "config/Later.txt", "later");
  EXPECT_EQ(Resources::LoadText("config/Later"), "later");
  fs::remove(root / "config/Theme.json");
  auto theme = Resources::Resolve("config/Theme");
  ASSERT_TRUE(theme);
  EXPECT_EQ(fs::path(*theme), root / "config/Theme.tsv");
  fs::create_directories(root / "CONFIG");
  Write(root / "CONFIG/Other.txt", "other");
  EXPECT_EQ(Resources::LoadText("config/Other"), "other");
}

TEST_F(ResourceFixture, TextAndJsonLoadOrReportNothing) {
  EXPECT_EQ(Resources::LoadText("bom"), "hello");
  auto j = Resources::LoadJson("data/mapdata");
  ASSERT_TRUE(j);
  EXPECT_EQ((*j)["stages"].size(), 2u);
  int errors = 0;
  Log::SetSink([&](LogLevel l, std::string_view) { errors += l == LogLevel::Error; });
  EXPECT_FALSE(Resources::LoadJson("broken"));
  EXPECT_FALSE(Resources::LoadJson("nothing/here"));
  EXPECT_FALSE(Resources::LoadTexture("nothing/here"));
  // The sink holds a reference to the local errors, so it has to go before the test returns.
  Log::SetSink({});
  // One error each: text that does not parse, a missing json, a missing texture.
  EXPECT_EQ(errors, 3);
}

// The built-in data is found from the binary's folder alone: under the install prefix, or data/ beside
// bin/ in a build tree; the installed place first, and nothing when neither exists.
TEST(DataRoot, FoundFromTheBinarysFolderInstalledOrInABuildTree) {
  const fs::path base = fs::absolute("data-root");
  // Paths compare element by element as written, so any .. in the relative part is folded away
  // first.
  const fs::path installed = (base / "bin" / VIALYN_INSTALL_DATA_REL).lexically_normal();
  const fs::path built = base / "data";
  struct Case {
    bool install, build;
    fs::path want;
  };
  for (const Case& c : {Case{true, false, installed}, Case{false, true, built}, Case{true, true, installed},
                        Case{false, false, {}}}) {
    // Clears the folders of the previous case; otherwise the last case, which expects an empty
    // path, would find both.
    fs::remove_all(base);
    fs::create_directories(base / "bin");
    if (c.install) fs::create_directories(installed);
    if (c.build) fs::create_directories(built);
    EXPECT_EQ(DataRootNear(base / "bin"), c.want) << c.install << c.build;
  }
  EXPECT_EQ(DataRootNear({}), fs::path());
}

TEST(Paths, DataFolderIsCreatedWhereAsked) {
  fs::path dir = fs::absolute("user-data/nested");
  fs::remove_all("user-data");
  ASSERT_TRUE(Paths::SetDataDir(dir.string()));
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_EQ(Paths::InDataDir("maps"), dir.string() + "/maps");
  Paths::ResetForTests();
}

TEST(LogSwitch, InfoAndWarningsFollowTheSwitchErrorsAlwaysShow) {
  std::vector<std::string> seen;
  Log::SetSink([&](LogLevel, std::string_view m) { seen.emplace_back(m); });
  Log::SetEnabled(false);
  Log::Info("i");
  Log::Warn("w");
  Log::Error("e");
  Log::SetEnabled(true);
  Log::Info("i2");
  Log::SetSink({});
  EXPECT_EQ(seen, (std::vector<std::string>{"e", "i2"}));
}

TEST(SeededRandom, SameSeedSameSequenceAndRangesStayInBounds) {
  Random& r = Random::Get();
  r.Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(r.Range(0, 1000));
  r.Seed(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(r.Range(0, 1000), first[static_cast<size_t>(i)]);

  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
    float f = r.Value01();
    ASSERT_GE(f, 0.f);
    ASSERT_LT(f, 1.f);
  }
  // The upper end is excluded, so Range(-3, 4) can give -3 to 3, seven values; 2000 draws are
  // ample to meet them all.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(r.Range(5, 5), 5);  // empty range
}
