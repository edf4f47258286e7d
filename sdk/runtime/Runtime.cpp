/*
 * Sets up the services from the options once, then advances the frame-driven ones in a fixed order
 * on each step.
 */
#include "sdk/runtime/Runtime.h"

namespace zelko {

Runtime::Runtime(const RuntimeOptions& options) : options_(options) {
  analytics.Open(options.dataDir);
  crash.Open(options.dataDir);
  bootstrap.Configure(options.bootstrapSuccess, options.bootstrapFrames);
  bootstrap.SetIdentity(&identity);
  ads.SetMode(options.ads);
  consent.SetDelay(options.consentDelay);
  web.SetHeadless(options.headless);
  identity.Load();
  if (!options.remoteConfigFile.empty()) remote.SetOverrideFile(options.remoteConfigFile);
  ads.onShowChanged = [this](bool showing) {
    if (showing) overlay.Show();
    else overlay.Hide();
  };
}

void Runtime::Step(float dt) {
  bootstrap.Step();
  consent.Step(dt);
  ads.Step(dt);
  // Refreshed after ads.Step, so a show change reported during that step has already reached the
  // overlay in this frame.
  overlay.Refresh();
  deviceInfo.Step();
  if (options_.awaitFetchEachFrame) remote.WaitForFetch();
}

}  // namespace zelko
