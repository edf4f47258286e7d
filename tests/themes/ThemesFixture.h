#pragma once
// A fresh player with a theme table of the test's own, registered as "Theme" before the catalogue
// is built; the shipped theme asset supplies the looks.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "analytics/BallAnalytics.h"
#include "board/PoolMgr.h"
#include "board/SkinCatalog.h"
#include "core/EventMgr.h"
#include "engine/Engine.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/store/PrefStore.h"
#include "engine/tween/TweenMgr.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"
#include "engine/Templates.h"
#include "themes/ResMgr.h"
#include "themes/TableMgr.h"
#include "themes/TableReader.h"
#include "themes/ThemeConfig.h"
#include "tests/support/TestWorld.h"

class ThemesFixture : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override { ResetAll(); }

  static void ResetAll() { test_world::Reset(); }

  // A player on `level` with the table `rows` (title row first) as the theme table.
  static void StartPlayer(int level, const std::string& rows) {
    auto& g = GData::Instance();
    g.InitLocalData();
    g.SetNormalLevel(level);
    std::ofstream("Theme.tsv") << rows;
    TableReader::LoadResouceTable("Theme.tsv", "Theme", nullptr, true);
    TableMgr::GetInstance().InitThemeList();
  }

  static void SetRemote(const std::string& key, const std::string& json) {
    ZelkoSDK::Runtime().remote.SetOverride(key, json);
  }
};
