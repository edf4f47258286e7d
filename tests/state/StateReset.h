#pragma once
// The player state's process-wide pieces put back to their first-start form, for the fuzz targets
// over stored and remote records: they build without the test tree, so its one reset
// (tests/support/TestWorld.h) is not at hand to them.
#include "analytics/AnalyticsSessionKeeper.h"
#include "analytics/BallAnalytics.h"
#include "core/CalculagraphHelper.h"
#include "core/EventMgr.h"
#include "engine/Engine.h"
#include "engine/store/PrefStore.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"

namespace state_reset {

// A new process on the same device: everything but the store is dropped.
inline void NewProcess() {
  AnalyticsSessionKeeper::ResetForTests();
  BallAnalytics::ResetForTests();
  ZelkoSDK::ResetForTests();
  GData::ResetForTests();
  ConfigMgr::ResetForTests();
  CalculagraphHelper::ResetForTests();
  EventMgr::ResetForTests();
}

// A new process on a fresh device: the engine and an empty store too.
inline void NewDevice() {
  NewProcess();
  eng::Engine::ResetForTests();
  eng::PrefStore::Get().ResetForTests();
}

}  // namespace state_reset
