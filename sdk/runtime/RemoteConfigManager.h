#pragma once
// The local remote-configuration service. What the "server" holds comes from an override file
// (a JSON object of key -> value, each value a JSON text or a string) and from values set by the
// script; a fetch re-reads them on a worker thread and activates the result on the main thread.
// Reads answer the active value, then the registered default, then the caller's default.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace zelko {

class RemoteConfigManager {
 public:
  using Values = std::map<std::string, std::string>;
  using ValueChanged = std::function<void(const std::string& key, const std::string& value)>;
  using Post = std::function<void(std::function<void()>)>;

  RemoteConfigManager() = default;
  ~RemoteConfigManager();
  RemoteConfigManager(const RemoteConfigManager&) = delete;
  RemoteConfigManager& operator=(const RemoteConfigManager&) = delete;

  // Where fetch results are handed to the main thread (the facade's main-thread queue).
  void SetPost(Post post) { post_ = std::move(post); }

  // The override file: read at once (its values count as already fetched) and again at each fetch.
  // A file that cannot be read or is not a JSON object is reported and ignored; answers false then.
  bool SetOverrideFile(const std::string& path);
  // A value set by the script: active at once, listeners called.
  void SetOverride(const std::string& key, const std::string& value);

  void Initialise(const Values& defaults, double updateIntervalHours, bool debug);
  bool IsInitialised() const { return initialised_; }
  void RegisterDefault(const std::string& key, const std::string& value);

  // Starts a fetch; the completion arrives through the posted action and calls onFetchCompleted.
  void FetchAll(bool immediately);
  std::function<void(bool)> onFetchCompleted;
  // Tests: waits for the worker of the fetch in flight (the result still arrives through Post).
  void WaitForFetch();
  bool FetchInFlight() const { return fetching_; }

  std::string GetString(const std::string& key, const std::string& def) const;
  bool HasValue(const std::string& key) const;  // active or default
  Values AllValues() const;                     // defaults overlaid with the active values
  std::string StaticValue(const std::string& key) const;  // the built-in default only

  int AddListener(const std::string& key, ValueChanged handler);
  void RemoveListener(const std::string& key, int id);

  // Reads an override file into values; empty optional text in *error on failure.
  static bool ReadOverrideFile(const std::string& path, Values& out, std::string& error);

 private:
  void Activate(const Values& fetched, bool notifyAll);
  void Notify(const std::string& key, const std::string& value);

  Values defaults_;
  Values active_;
  Values scriptValues_;
  std::string overridePath_;
  bool initialised_ = false;
  bool fetching_ = false;
  Post post_;
  std::thread worker_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  struct Listener {
    int id;
    std::string key;
    ValueChanged fn;
  };
  std::vector<Listener> listeners_;
  int nextListener_ = 0;
};

}  // namespace zelko
