#pragma once
// The analytics-service bootstrap: completes a few frames after it starts (the outcome can be set),
// issuing and storing a user id and an analytics-service instance id when it succeeds.
#include <functional>
#include <string>

#include "sdk/Multicast.h"

namespace zelko {

class IdentityStore;

class Bootstrap {
 public:
  void Configure(bool success, int frames) {
    success_ = success;
    frames_ = frames;
  }
  // Where issued ids are kept; set by the runtime when it is made.
  void SetIdentity(IdentityStore* identity) { identity_ = identity; }
  void Start(IdentityStore* identity);
  bool Started() const { return started_; }
  bool Completed() const { return completed_; }
  // One frame of the bootstrap's own work.
  void Step();

  Multicast<bool> onInitComplete;
  Multicast<bool> onUserAuthentication;
  Multicast<bool> onAnalyticsAuthentication;

  // Authentication on request (the session keeper retries with it); answers on a later Step.
  void RequestUserAuthentication(int retries, std::function<void(bool)> done);
  void RequestInstanceId(std::function<void(const std::string&)> done);

 private:
  bool Authenticate();
  IdentityStore* identity_ = nullptr;
  bool success_ = true;
  int frames_ = 3;
  int elapsed_ = 0;
  bool started_ = false;
  bool completed_ = false;
  std::function<void(bool)> pendingAuth_;
  std::function<void(const std::string&)> pendingInstance_;
};

}  // namespace zelko
