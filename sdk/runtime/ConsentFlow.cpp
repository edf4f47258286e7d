/*
 * Keeps the callback given to Start and calls it from Step once the summed frame times reach the
 * delay.
 */
#include "sdk/runtime/ConsentFlow.h"

namespace zelko {

void ConsentFlow::Start(std::function<void(int)> onComplete, const std::string& deviceId, int debugGeography,
                        const std::string& dmaMapRule, bool countryCheck) {
  (void)deviceId;
  (void)debugGeography;
  (void)countryCheck;
  started_ = true;
  done_ = false;
  timer_ = 0;
  dmaMapRule_ = dmaMapRule;
  onComplete_ = std::move(onComplete);
}

void ConsentFlow::Step(float dt) {
  if (!started_ || done_ || delay_ < 0) return;
  timer_ += dt;
  if (timer_ < delay_) return;
  // Marked done, and the callback moved out, before the call, so the callback may itself call
  // Start again.
  done_ = true;
  if (auto done = std::move(onComplete_)) done(kResultNotRequired);
}

}  // namespace zelko
