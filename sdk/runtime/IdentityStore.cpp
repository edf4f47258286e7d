#include "sdk/runtime/IdentityStore.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <random>

#include "engine/store/PrefStore.h"
#include "sdk/ZelkoLog.h"

namespace zelko {
namespace {
constexpr const char* kUuidKey = "zelko.identity.uuid";
constexpr const char* kDeviceKey = "zelko.identity.device_id";
constexpr const char* kUserKey = "zelko.identity.user_id";
constexpr const char* kInstanceKey = "zelko.identity.instance_id";
constexpr const char* kFirstOpenKey = "zelko.identity.first_open";
}  // namespace

// Identity must differ between installations, so it comes from the system's entropy, not from the
// game's seeded generator.
std::string IdentityStore::MakeUuid() {
  std::random_device rd;
  unsigned char b[16];
  for (auto& c : b) c = static_cast<unsigned char>(rd() & 0xff);
  b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
  char s[37];
  std::snprintf(s, sizeof s, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return s;
}

void IdentityStore::Load() {
  auto& store = eng::PrefStore::Get();
  uuid_ = store.GetString(kUuidKey);
  newUser_ = uuid_.empty();
  if (uuid_.empty()) {
    uuid_ = MakeUuid();
    store.SetString(kUuidKey, uuid_);
  }
  deviceId_ = store.GetString(kDeviceKey);
  if (deviceId_.empty()) {
    deviceId_ = MakeUuid();
    deviceId_.erase(std::remove(deviceId_.begin(), deviceId_.end(), '-'), deviceId_.end());
    store.SetString(kDeviceKey, deviceId_);
  }
  // Millisecond stamps do not fit the store's 32-bit ints, so the first-open time is kept as text.
  // A text that does not read back whole is stamped anew: a damaged value must not stop the start.
  const std::string first = store.GetString(kFirstOpenKey);
  const char* end = first.data() + first.size();
  const auto read = std::from_chars(first.data(), end, firstOpen_);
  if (first.empty() || read.ec != std::errc() || read.ptr != end) {
    if (!first.empty()) LogError("--- Stored first-open time \"" + first + "\" is unreadable; stamped again");
    using namespace std::chrono;
    firstOpen_ = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    store.SetString(kFirstOpenKey, std::to_string(firstOpen_));
  }
  userId_ = store.GetString(kUserKey);
  instanceId_ = store.GetString(kInstanceKey);
  store.Save();
}

void IdentityStore::SetUserId(const std::string& id) {
  userId_ = id;
  eng::PrefStore::Get().SetString(kUserKey, id);
  eng::PrefStore::Get().Save();
}

void IdentityStore::SetInstanceId(const std::string& id) {
  instanceId_ = id;
  eng::PrefStore::Get().SetString(kInstanceKey, id);
  eng::PrefStore::Get().Save();
}

}  // namespace zelko
