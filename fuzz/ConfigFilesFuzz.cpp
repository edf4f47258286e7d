// The configuration files the game reads from its resources, each through its own loader: the input's
// first byte picks the file, the rest is its text. Every loader answers (its built-in or empty
// values when the text does not fit) and every lookup it offers stays in bounds.
#include <filesystem>
#include <fstream>

#include "FuzzTarget.h"
#include "daily/DailyChallengeGemConfig.h"
#include "engine/Resources.h"
#include "levelfiles/AssetLoader.h"
#include "levelfiles/CDNLoader.h"
#include "state/RemoteConfigData.h"
#include "tests/state/StateReset.h"
#include "themes/ResMgr.h"
#include "themes/ThemeConfig.h"
#include "ui/UIData.h"

// Puts the input's text into a scratch resource folder as the chosen file, then clears the owning
// class's cached state where it has a reset, so the loader reads this text and not the last
// input's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  if (size < 1) return 0;
  static const char* const kFiles[] = {"ThemeConfig", "RemoteConfigData", "UIData",   "Gem",
                                       "default_cdn_config", "BallSprite", "GameSprite", "Skins"};
  // The modulo maps any byte onto the eight names: byte 10 gives index 2, UIData.
  const std::string name = kFiles[data[0] % std::size(kFiles)];
  const std::string text = fuzz::Text(data + 1, size - 1);
  static const std::string root = fuzz::Scratch("config-files");
  std::filesystem::create_directories(root + "/config");
  // The folder outlives a single input, so a file left by an earlier one would otherwise be read
  // together with this one.
  for (const char* f : kFiles) std::filesystem::remove(root + "/config/" + f + ".json");
  // The unnamed stream closes at the end of this statement, so the text is on disk before a loader
  // opens it.
  std::ofstream(root + "/config/" + name + ".json", std::ios::binary | std::ios::trunc) << text;
  eng::Resources::SetRoot(root);
  state_reset::NewDevice();

  if (name == "ThemeConfig") {
    ThemeConfig::ResetForTests();
    const ThemeConfig& c = ThemeConfig::Instance();
    (void)c.conduits.size();
  } else if (name == "RemoteConfigData") {
    const RemoteConfigData d = RemoteConfigData::Load();
    // Whatever the text holds, the number of entries must match the built-in set.
    FUZZ_CHECK(d.entries.size() == RemoteConfigData::BuiltIn().entries.size());
  } else if (name == "UIData") {
    UIData::ResetForTests();
    const size_t n = UIData::Get().Size();
    // Runs from one below the first index to one past the last: with n = 3 it asks for -1 to 3.
    // The cap of 64 bounds the loop.
    for (int i = -1; i <= static_cast<int>(n) && i < 64; ++i) (void)UIData::Get().TemplatePath(static_cast<EUIPanel>(i));
  } else if (name == "Gem") {
    const DailyChallengeGemConfig g = DailyChallengeGemConfig::Load();  // "Config/Gem": names ignore case
    for (int m = -1; m < 14; ++m) (void)g.Gem(m), (void)g.EmptyGem(m);
  } else if (name == "default_cdn_config") {
    CDNConfig config;
    std::string error;
    if (CDNConfig::Parse(text, config, error)) {
      (void)AssetLoader::FixUrlParameter(text);
      for (const auto& r : config.replace) (void)AssetLoader::FixUrlParameter(r + "a%2Fb?generation=1&x=2");
    }
    AssetLoader::InjectDefault();
    AssetLoader::InitCdnConfig();
    (void)AssetLoader::GetFixedUrl("https://storage.example/levels%2Fmap.json?alt=media&generation=3", false);
    (void)AssetLoader::GetFixedUrl(text, true);
    AssetLoader::ResetForTests();
  } else {
    // Reached for BallSprite, GameSprite and Skins; the folder then holds one of the three and
    // lacks the other two.
    ResMgr::ResetForTests();
    ResMgr& r = ResMgr::Instance();
    (void)r.BallSprite();
    FUZZ_CHECK(!r.Skins().empty());
    FUZZ_CHECK(r.GetDefaultSkin() != nullptr);
    for (int i = -1; i < 8; ++i) (void)r.Skin(i), (void)r.GetBoosterSprite(i), (void)r.GetGameSprite(i);
  }
  return 0;
}
