#include <gtest/gtest.h>

#include "levelfiles/AssetLoader.h"
#include "sdk/ZelkoSDK.h"
#include "tests/support/TestWorld.h"

namespace {

class AssetLoaderTest : public ::testing::Test {
 protected:
  void TearDown() override { test_world::Reset(); }
  static void UseConfig(const std::string& text) {
    ZelkoSDK::Runtime().remote.SetOverride(AssetLoader::kConfigKey, text);
    AssetLoader::InitCdnConfig();
  }
};

TEST_F(AssetLoaderTest, CleaningKeepsOnlyProtectedParametersAndRestoresSlashes) {
  const std::vector<std::string> keep = {"generation"};
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"a/b?generation=7&alt=media", "a/b?generation=7"},
      {"a%2Fb?alt=media&token=t", "a/b"},
      {"a%2Fb%2Fc.json", "a/b/c.json"},
      {"a?generation", "a"},                        // a parameter needs "=" to be kept
      {"a?x=1&generation=2&generation=3", "a?generation=2&generation=3"},
      {"a?generation=1?alt=media", "a?generation=1"},  // only the part up to a second "?" is the query
      {"a?", "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(AssetLoader::FixUrlParameter(c.in, keep), c.out) << c.in;
}

TEST_F(AssetLoaderTest, AStorageAddressIsRewrittenOntoTheContentHost) {
  UseConfig(R"({"enable":true,"replace":["https://store.test/o/","https://other.test/"],
               "main":"https://cdn.test/","fallback":"https://backup.test/"})");
  EXPECT_EQ(AssetLoader::GetFixedUrl("https://store.test/o/levels%2Fmain.json?alt=media", false),
            "https://cdn.test/levels/main.json");
  EXPECT_EQ(AssetLoader::GetFixedUrl("https://store.test/o/levels%2Fmain.json?generation=5", true),
            "https://backup.test/levels/main.json?generation=5");
  // No listed prefix: the cleaned address is put after the host as it is.
  EXPECT_EQ(AssetLoader::GetFixedUrl("levels%2Fx.json?alt=media", false), "https://cdn.test/levels/x.json");
  // Only the first listed prefix that occurs is removed, every occurrence of it.
  EXPECT_EQ(AssetLoader::GetFixedUrl("https://other.test/https://other.test/a", false), "https://cdn.test/a");
}

TEST_F(AssetLoaderTest, TheKeptLoaderReadsTheConfigurationOnceUntilItIsReloaded) {
  UseConfig(R"({"replace":[],"main":"https://one.test/"})");
  EXPECT_EQ(AssetLoader::GetFixedUrl("x", false), "https://one.test/x");
  ZelkoSDK::Runtime().remote.SetOverride(AssetLoader::kConfigKey, R"({"main":"https://two.test/"})");
  EXPECT_EQ(AssetLoader::GetFixedUrl("x", false), "https://one.test/x");
  AssetLoader::InitCdnConfig();
  EXPECT_EQ(AssetLoader::GetFixedUrl("x", false), "https://two.test/x");
  // A broken remote text falls back to the built-in configuration.
  UseConfig(R"({"main": 5})");
  EXPECT_EQ(AssetLoader::Loader().Config().main, "https://cdn.example.com/vialyn/");
}

}  // namespace
