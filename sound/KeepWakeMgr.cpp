#include "sound/KeepWakeMgr.h"

#include "sound/DefaultKeepWake.h"
#include "state/ConfigRecords.h"

void KeepWakeMgr::Open(const KeepWakeConfig& config) { Open(std::make_unique<DefaultKeepWake>(), config); }

void KeepWakeMgr::Open(std::unique_ptr<IKeepWake> keepWake, const KeepWakeConfig& config) {
  if (!config.enable || _isRunning || !keepWake) return;
  _keepWake = std::move(keepWake);
  _keepWake->Start(config.keep_wake_time, config.interval_time);
  _isRunning = true;
}

void KeepWakeMgr::Close() {
  if (!_isRunning) return;
  _keepWake->Close();
  _keepWake.reset();
  _isRunning = false;
}

void KeepWakeMgr::Update(float) {
  if (_isRunning) _keepWake->UpdateState();
}
