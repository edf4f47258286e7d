/*
 * Owns at most one strategy and passes Start, the per-frame update and Close on to it.
 */
#include "sound/KeepWakeMgr.h"

#include "sound/DefaultKeepWake.h"
#include "state/ConfigRecords.h"

void KeepWakeMgr::Open(const KeepWakeConfig& config) { Open(std::make_unique<DefaultKeepWake>(), config); }

void KeepWakeMgr::Open(std::unique_ptr<IKeepWake> keepWake, const KeepWakeConfig& config) {
  // While one runs, another Open is dropped, so new settings need a Close first.
  if (!config.enable || IsRunning() || !keepWake) return;
  _keepWake = std::move(keepWake);
  _keepWake->Start(config.keep_wake_time, config.interval_time);
}

void KeepWakeMgr::Close() {
  if (!IsRunning()) return;
  _keepWake->Close();
  _keepWake.reset();
}

void KeepWakeMgr::Update(float) {
  if (IsRunning()) _keepWake->UpdateState();
}
