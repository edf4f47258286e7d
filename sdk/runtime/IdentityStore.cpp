#include "sdk/runtime/IdentityStore.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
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

bool IsUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return false;
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    static const uint32_t lowest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < lowest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

// An id is text the reports carry; one that is not UTF-8 is damaged and is made anew, as a damaged
// first-open time is stamped anew.
std::string ReadId(eng::PrefStore& store, const char* key) {
  std::string id = store.GetString(key);
  if (IsUtf8(id)) return id;
  LogError(std::string("--- Stored ") + key + " is not valid UTF-8; made anew");
  return "";
}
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
  newUser_ = store.GetString(kUuidKey).empty();
  uuid_ = ReadId(store, kUuidKey);
  if (uuid_.empty()) {
    uuid_ = MakeUuid();
    store.SetString(kUuidKey, uuid_);
  }
  deviceId_ = ReadId(store, kDeviceKey);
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
  userId_ = ReadId(store, kUserKey);
  instanceId_ = ReadId(store, kInstanceKey);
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
