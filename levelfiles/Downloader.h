#pragma once
// Fetches the files the level sources ask for: "download_data" queues a DownloadTask, the
// requests run one at a time in arrival order, and each ends by raising "data_downloaded" with the
// same task, its Result holding the body, or empty when the request failed for any reason (no
// answer, time-out, a body over the cap, an error status, a refused redirect). No retry, no
// de-duplication: the level sources check what arrives and ask again when they need to.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "core/SingleMono.h"
#include "engine/routine/Routine.h"
#include "levelfiles/DownloadTask.h"

namespace eng {
class WebRequest;
}

class Downloader : public SingleMono<Downloader> {
 public:
  // Makes sure the downloader exists and listens.
  static void Init();

  void AddTask(const DownloadTask& task);

  std::size_t Queued() const { return _tasks.size(); }
  bool IsLoading() const { return _isLoading; }
  int Done() const { return _done; }
  int Failed() const { return _failed; }
  const std::string& LastError() const { return _lastError; }

  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void StartNext();
  eng::Routine Fetch(std::shared_ptr<eng::WebRequest> request, DownloadTask task);
  void Finish(DownloadTask task, const std::string& error, std::string body);

  std::deque<DownloadTask> _tasks;
  bool _isLoading = false;
  bool _listening = false;
  std::shared_ptr<eng::WebRequest> _current;
  int _done = 0;
  int _failed = 0;
  std::string _lastError;
};
