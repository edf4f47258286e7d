/*
 * Answers configuration lookups from active values first, then registered defaults, then the
 * caller's fallback. A fetch reads the override file on a worker thread, lays the script's values
 * over it and posts the result to the main thread, where Activate merges it and tells listeners
 * about changes. The maps are used without a lock, so calls belong on the main thread, and post_
 * must be set before Initialise for its fetch to run.
 */
#include "sdk/runtime/RemoteConfigManager.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/JsonSafe.h"
#include "sdk/ZelkoLog.h"

namespace zelko {

RemoteConfigManager::~RemoteConfigManager() {
  *alive_ = false;
  // Destroying a joinable std::thread would end the program. A result still queued after this
  // finds the alive flag gone and returns before touching the object.
  if (worker_.joinable()) worker_.join();
}

// On failure only error is set and out stays as it was.
bool RemoteConfigManager::ReadOverrideFile(const std::string& path, Values& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  // Read up to one byte past the bound, so an oversized file is refused without reading it whole.
  std::string text;
  char chunk[1 << 16];
  while (text.size() <= eng::kJsonTextMaxBytes) {
    // With 10 bytes of room left this asks for 11, enough to show that the file is too long.
    const std::size_t want = std::min(sizeof chunk, eng::kJsonTextMaxBytes + 1 - text.size());
    in.read(chunk, static_cast<std::streamsize>(want));
    // The byte count is tested, not the stream state, because the last short read sets the fail
    // state yet still delivers bytes.
    if (in.gcount() <= 0) break;
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  nlohmann::json j;
  std::string why;
  if (!eng::ParseJsonBounded(text, j, why)) {
    error = path + " is not readable JSON: " + why;
    return false;
  }
  if (!j.is_object()) {
    error = path + " is not a JSON object of key -> value";
    return false;
  }
  // Strings are stored without quotes and other values as JSON text: "on" gives on, 5 gives 5,
  // true gives true.
  for (auto& [key, value] : j.items()) out[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return true;
}

bool RemoteConfigManager::SetOverrideFile(const std::string& path) {
  Values values;
  std::string error;
  if (!ReadOverrideFile(path, values, error)) {
    LogError("--- Remote config override ignored: " + error);
    return false;
  }
  overridePath_ = path;
  // Written without calling Notify, unlike SetOverride. The kept path makes later fetches read the
  // file again.
  for (auto& [k, v] : values) active_[k] = v;
  return true;
}

void RemoteConfigManager::SetOverride(const std::string& key, const std::string& value) {
  // Kept apart from active_ so that a later fetch can lay it over the file's values again.
  scriptValues_[key] = value;
  auto it = active_.find(key);
  // Must be worked out before the write below, after which the values would always match.
  bool changed = it == active_.end() || it->second != value;
  active_[key] = value;
  if (changed) Notify(key, value);
}

void RemoteConfigManager::Initialise(const Values& defaults, double updateIntervalHours, bool debug) {
  (void)debug;
  (void)updateIntervalHours;  // the local service fetches when asked, never on a schedule
  for (auto& [k, v] : defaults) defaults_[k] = v;
  initialised_ = true;
  FetchAll(true);
}

void RemoteConfigManager::RegisterDefault(const std::string& key, const std::string& value) { defaults_[key] = value; }

void RemoteConfigManager::FetchAll(bool immediately) {
  (void)immediately;  // the local service has no throttle to skip
  // A call made during a fetch is dropped, not queued.
  if (fetching_) return;
  // Without a way back to the main thread the result could never land, and the fetch would stay in
  // flight for good, turning every later fetch away.
  if (!post_) {
    LogWarning("--- Remote fetch skipped: the main-thread queue is not set up yet");
    return;
  }
  fetching_ = true;
  // A finished thread stays joinable, and assigning over it would end the program.
  if (worker_.joinable()) worker_.join();
  // The worker sees only copies: the file path and the script's values as they are now.
  std::string path = overridePath_;
  Values script = scriptValues_;
  Post post = post_;
  std::weak_ptr<bool> alive = alive_;
  worker_ = std::thread([this, path, script, post, alive]() {
    Values fetched;
    bool ok = true;
    if (!path.empty()) {
      std::string error;
      ok = ReadOverrideFile(path, fetched, error);
      // A failed read still delivers the script's values, with ok false for the completion
      // callback.
      if (!ok) fetched.clear();
    }
    for (auto& [k, v] : script) fetched[k] = v;
    auto finish = [this, fetched, ok, alive]() {
      auto a = alive.lock();
      if (!a || !*a) return;
      // Cleared before the callbacks run, so a listener can start another fetch.
      fetching_ = false;
      Activate(fetched, false);
      if (onFetchCompleted) onFetchCompleted(ok);
    };
    post(finish);
  });
}

// Waits for the worker only; the values land when the main thread runs the posted step.
void RemoteConfigManager::WaitForFetch() {
  if (worker_.joinable()) worker_.join();
}

// Merges only: keys absent from the fetch keep their active value.
void RemoteConfigManager::Activate(const Values& fetched, bool notifyAll) {
  for (auto& [k, v] : fetched) {
    auto it = active_.find(k);
    bool changed = it == active_.end() || it->second != v;
    active_[k] = v;
    if (changed || notifyAll) Notify(k, v);
  }
}

void RemoteConfigManager::Notify(const std::string& key, const std::string& value) {
  // Walking a copy lets a handler add or remove listeners; one removed during the round is still
  // called in it.
  auto copy = listeners_;
  for (auto& l : copy)
    if (l.key == key) l.fn(key, value);
}

// A stored empty string counts as a value and hides the fallback.
std::string RemoteConfigManager::GetString(const std::string& key, const std::string& def) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return def;
}

bool RemoteConfigManager::HasValue(const std::string& key) const {
  return active_.count(key) > 0 || defaults_.count(key) > 0;
}

RemoteConfigManager::Values RemoteConfigManager::AllValues() const {
  Values all = defaults_;
  for (auto& [k, v] : active_) all[k] = v;
  return all;
}

// Looks at the defaults alone, ignoring fetched and overridden values.
std::string RemoteConfigManager::StaticValue(const std::string& key) const {
  auto it = defaults_.find(key);
  return it == defaults_.end() ? std::string() : it->second;
}

int RemoteConfigManager::AddListener(const std::string& key, ValueChanged handler) {
  listeners_.push_back({++nextListener_, key, std::move(handler)});
  return nextListener_;
}

void RemoteConfigManager::RemoveListener(const std::string& key, int id) {
  // Both id and key must match, otherwise nothing is removed.
  std::erase_if(listeners_, [&](const Listener& l) { return l.id == id && l.key == key; });
}

}  // namespace zelko
