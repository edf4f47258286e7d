#pragma once
// The level controller under the real game screen, built from the shipped templates, with a fresh
// player, fake rewarded ads and remote settings set per test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/BallAnalytics.h"
#include "board/PoolMgr.h"
#include "board/TubeData.h"
#include "core/CalculagraphHelper.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/store/PrefStore.h"
#include "engine/tween/TweenMgr.h"
#include "level/GameMgr.h"
#include "level/LevelHooks.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"
#include "state/storage/UserData.h"
#include "ui/LocalizedText.h"
#include "ui/PopSceneManager.h"
#include "ui/UIData.h"
#include "ui/UIMgr.h"
#include "ui/coins/CoinAreaMgr.h"
#include "tests/support/TestWorld.h"

class ScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    eng::Engine::Get().SetScreenSize(1080, 1920);
    GData::Instance().InitLocalData(true);
    LevelHooks::Localize = [](const std::string& key) { return LocalizedText::Lookup(key); };
    LevelHooks::Toast = [this](const std::string& key) { toasts.push_back(key); };
    LevelHooks::OpenBuyBooster = [](BoosterType type, int count) {
      UIMgr::Get().Open(EUIPanel::BuyBoosterView, nlohmann::json::array({static_cast<int>(type), count}));
    };
    LevelHooks::IsRewardAdReady = [this] { return adReady; };
    LevelHooks::ShowRewardAd = [this](const std::string& placement, std::function<void()> paid,
                                      std::function<void(const std::string&)>) {
      ads.push_back(placement);
      if (paid) paid();
    };
    Remote("luckycoins_config", R"({"enable":false})");
  }
  void TearDown() override { Reset(); }
  static void Reset() { test_world::Reset(); }
  static void Remote(const std::string& key, const std::string& json) {
    ZelkoSDK::Runtime().remote.SetOverride(key, json);
  }
  // The game screen on the stored level N (creating it starts the level).
  void Start(int level) {
    GData::Instance().SetNormalLevel(level);
    mgr = GameMgr::Create(&eng::Engine::Get().Root());
    UIMgr::Get().Display(EUIPanel::Game);
    Run(0.1);
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) eng::Engine::Get().RunFrame(1.f / 60.f);
  }
  eng::Node* Node(const std::string& path) const { return eng::Engine::Get().Root().Find("UIRoot/" + path); }
  bool Active(const std::string& path) const {
    eng::Node* n = Node(path);
    return n != nullptr && n->ActiveInHierarchy();
  }
  // A tap on a button as the player makes it: refused when something covers it.
  bool Press(const std::string& path) {
    eng::Node* n = Node(path);
    auto* b = n ? n->GetComponent<eng::Button>() : nullptr;
    return b != nullptr && b->IsReachable() && b->Click();
  }
  // Every registered panel but the main and game screens, in turn, each shown as the game shows it
  // (the toast and the loading cover through their own calls, settings displayed, the rest opened);
  // `shown` runs while it is up and closes it or not.
  template <class F> static void ShowEveryOtherPanel(F&& shown) {
    UIMgr& ui = UIMgr::Get();
    for (int t = 0; t < kUIPanelSlots; ++t) {
      const auto type = static_cast<EUIPanel>(t);
      if (!PanelRegistry::Has(type) || type == EUIPanel::Main || type == EUIPanel::Game) continue;
      if (type == EUIPanel::Tip) ui.ShowToast("70001");
      else if (type == EUIPanel::Loading) ui.BeginLoading(), ui.EndLoading();
      else if (type == EUIPanel::Setting) ui.Display(type, nlohmann::json::array());
      else ui.Open(type, nlohmann::json::array());
      shown(type);
    }
  }
  void Pour(int a, int b) {
    for (int i : {a, b}) mgr->GetTube(i)->SceneObject()->GetComponent<eng::BoxCollider2D>()->Press();
    Run(0.8);
  }

  GameMgr* mgr = nullptr;
  bool adReady = true;
  std::vector<std::string> toasts;
  std::vector<std::string> ads;
};
