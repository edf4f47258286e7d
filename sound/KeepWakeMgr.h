#pragma once
// Runs a keep-awake strategy every frame once opened with the remote keep-awake settings.
#include <memory>

#include "core/SingleMono.h"
#include "sound/IKeepWake.h"

struct KeepWakeConfig;

class KeepWakeMgr : public SingleMono<KeepWakeMgr> {
 public:
  // Starts a DefaultKeepWake when the settings are on and nothing runs yet.
  void Open(const KeepWakeConfig& config);
  void Open(std::unique_ptr<IKeepWake> keepWake, const KeepWakeConfig& config);
  void Close();
  // A strategy is held exactly while it runs.
  bool IsRunning() const { return _keepWake != nullptr; }
  IKeepWake* Strategy() const { return _keepWake.get(); }

  void Update(float dt) override;
  void OnDestroy() override { Close(); }

 private:
  std::unique_ptr<IKeepWake> _keepWake;
};
