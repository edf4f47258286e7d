#pragma once
// The advertising-consent flow. On desktop there is no dialog: it answers with a result code after
// a short delay (a negative delay never answers, for checks of the waiting path).
#include <functional>
#include <string>

namespace zelko {

class ConsentFlow {
 public:
  static constexpr int kResultNotRequired = 0;
  void SetDelay(float seconds) { delay_ = seconds; }
  void Start(std::function<void(int)> onComplete, const std::string& deviceId, int debugGeography,
             const std::string& dmaMapRule, bool countryCheck);
  bool Started() const { return started_; }
  const std::string& DmaMapRule() const { return dmaMapRule_; }
  void Step(float dt);

 private:
  float delay_ = 0.3f;
  float timer_ = 0;
  bool started_ = false, done_ = false;
  std::string dmaMapRule_;
  std::function<void(int)> onComplete_;
};

}  // namespace zelko
