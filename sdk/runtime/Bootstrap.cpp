#include "sdk/runtime/Bootstrap.h"

#include "sdk/runtime/IdentityStore.h"

namespace zelko {

void Bootstrap::Start(IdentityStore* identity) {
  identity_ = identity;
  started_ = true;
  completed_ = false;
  elapsed_ = 0;
}

bool Bootstrap::Authenticate() {
  if (!success_ || !identity_) return false;
  if (identity_->UserId().empty()) identity_->SetUserId("u" + IdentityStore::MakeUuid().substr(0, 13));
  if (identity_->InstanceId().empty()) identity_->SetInstanceId(IdentityStore::MakeUuid());
  return true;
}

void Bootstrap::Step() {
  if (pendingAuth_) {
    auto done = std::move(pendingAuth_);
    pendingAuth_ = nullptr;
    done(Authenticate());
  }
  if (pendingInstance_) {
    auto done = std::move(pendingInstance_);
    pendingInstance_ = nullptr;
    done(success_ && identity_ ? identity_->InstanceId() : std::string());
  }
  if (!started_ || completed_) return;
  if (++elapsed_ < frames_) return;
  completed_ = true;
  // The user id is issued with the bootstrap, so the start-up's default properties already know it.
  bool authed = Authenticate();
  onInitComplete.Invoke(success_);
  onUserAuthentication.Invoke(authed);
  onAnalyticsAuthentication.Invoke(authed);
}

void Bootstrap::RequestUserAuthentication(int retries, std::function<void(bool)> done) {
  (void)retries;  // the local service answers at once, so there is nothing to retry
  pendingAuth_ = std::move(done);
}

void Bootstrap::RequestInstanceId(std::function<void(const std::string&)> done) {
  pendingInstance_ = std::move(done);
}

}  // namespace zelko
