#pragma once
// Keeps asking until the analytics layer knows the user id and the analytics-service instance id,
// then goes away. Made once after the facade has started (AnalyticsSessionKeeper::Create()).
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SessionTask {
 public:
  std::function<bool()> start;
  std::function<bool()> finished;
  std::function<void()> update;
  bool Start() { return start ? start() : false; }
  bool Finished() { return finished ? finished() : false; }
  void Update() {
    if (update) update();
  }
};

class AnalyticsSessionKeeper {
 public:
  static constexpr float kFirstWait = 3.f;
  static constexpr float kPollWait = 0.5f;
  static constexpr double kRetryGap = 3.0;

  // Makes the keeper (one at a time) and hooks it to the frame loop.
  static AnalyticsSessionKeeper* Create();
  static AnalyticsSessionKeeper* Current();
  static void ResetForTests();
  // Whether the device can reach the network; the keeper only waits without it.
  static inline std::function<bool()> HasNetwork;

  size_t TasksLeft() const { return tasks_.size(); }
  // One frame of the keeper's routine (the frame hook calls it).
  void Step(float dt);
  ~AnalyticsSessionKeeper();

 private:
  AnalyticsSessionKeeper();
  void Destroy();
  std::vector<std::shared_ptr<SessionTask>> tasks_;
  float wait_ = kFirstWait;
  double time_ = 0;
  double lastUserTry_ = -1e9, lastIdTry_ = -1e9;
  bool userInFlight_ = false, idInFlight_ = false;
  int hook_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
