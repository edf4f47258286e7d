/*
 * Puts the game's singletons back to their starting state by calling each one's own reset in a
 * fixed order: downloads and asset loading first, then the engine, then the game's own managers.
 * NewProcess leaves the preference store alone; Reset runs NewProcess and then empties the store
 * too. A singleton missing from the list carries its state into the next test of the same process.
 */
#include "tests/support/TestWorld.h"

#include "analytics/ADRevenueData.h"
#include "analytics/AdKeywordsManager.h"
#include "analytics/AnalyticsSessionKeeper.h"
#include "analytics/BallAnalytics.h"
#include "board/PoolMgr.h"
#include "board/SkinCatalog.h"
#include "core/CalculagraphHelper.h"
#include "core/EventMgr.h"
#include "core/TimerMgr.h"
#include "daily/FortuneWheel.h"
#include "daily/PlayerGlobalData.h"
#include "level/LevelHooks.h"
#include "levelfiles/AssetLoader.h"
#include "levelfiles/DailyChallengeLevelMgr.h"
#include "levelfiles/Downloader.h"
#include "levelfiles/HttpTool.h"
#include "levelfiles/LevelMgr.h"
#include "levelfiles/SpecifiedLevelMgr.h"
#include "sdk/ZelkoSDK.h"
#include "engine/store/PrefStore.h"
#include "sound/VibrationController.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"
#include "themes/ResMgr.h"
#include "themes/TableMgr.h"
#include "themes/TableReader.h"
#include "themes/ThemeConfig.h"
#include "themes/ThemeTimer.h"
#include "ui/PopSceneManager.h"
#include "ui/UIData.h"
#include "ui/UIMgr.h"
#include "ui/coins/CoinAreaMgr.h"
#include "ui/localization/LocalizationHelper.h"

namespace test_world {
namespace detail {
// Defined in TestWorldEngine.cpp and declared here instead of in the header, so fixtures see just
// the public resets. The signature must match that definition or the link fails.
void ResetEngineKeepingStore();
}  // namespace detail

void NewProcess() {
  // Downloads in flight finish or stop before the scene and the level sources they report to go.
  Downloader::ResetForTests();
  HttpTool::ResetForTests();
  AssetLoader::ResetForTests();
  // Leaves PrefStore untouched, which lets a test save something, call NewProcess and check what a
  // restarted game reads back.
  detail::ResetEngineKeepingStore();
  EventMgr::ResetForTests();
  GData::ResetForTests();
  PoolMgr::Reset();
  UIMgr::ResetForTests();
  UIData::ResetForTests();
  PopSceneManager::ResetForTests();
  CoinAreaMgr::ResetForTests();
  CalculagraphHelper::ResetForTests();
  TimerMgr::ResetForTests();
  LevelHooks::ResetForTests();
  ZelkoSDK::ResetForTests();
  ConfigMgr::ResetForTests();
  BallAnalytics::ResetForTests();
  AnalyticsSessionKeeper::ResetForTests();
  ADRevenueData::ResetForTests();
  AdKeywordsManager::ResetForTests();
  LevelMgr::ResetForTests();
  SpecifiedLevelMgr::ResetForTests();
  DailyChallengeLevelMgr::ResetForTests();
  PlayerGlobalData::ResetForTests();
  FortuneWheel::ResetForTests();
  TableMgr::ResetForTests();
  TableReader::ClearResoource();
  ThemeConfig::ResetForTests();
  ThemeTimer::ResetForTests();
  SkinCatalog::ResetForTests();
  ResMgr::ResetForTests();
  LocalizationHelper::ResetForTests();
  VibrationController::ResetForTests();
}

void Reset() {
  NewProcess();
  // Runs after the other resets, so a value written to the store during one of them would be
  // dropped as well.
  eng::PrefStore::Get().ResetForTests();
}

}  // namespace test_world
