#include "levelfiles/Downloader.h"

#include "core/EventEnum.h"
#include "core/EventMgr.h"
#include "engine/JsonSafe.h"
#include "engine/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/RoutineMgr.h"

void Downloader::Init() { Instance(); }

void Downloader::Awake() {
  SingleMono::Awake();
  if (!IsTheInstance()) return;
  // Listening from creation on, not only from the first frame: a level source asks for its files
  // in the same frame it makes the downloader.
  EventMgr::Add(EventEnum::DownloadData, this, &Downloader::AddTask);
  _listening = true;
}

void Downloader::OnDestroy() {
  if (_listening) EventMgr::RemoveTarget(this);
  _listening = false;
  if (_current) _current->Abort();
  _current.reset();
}

void Downloader::AddTask(const DownloadTask& task) { _tasks.push_back(task); }

void Downloader::Update(float) {
  if (_isLoading || _tasks.empty()) return;
  StartNext();
}

void Downloader::StartNext() {
  _isLoading = true;
  DownloadTask task = std::move(_tasks.front());
  _tasks.pop_front();
  _current = eng::WebRequest::Get(task.URL);
  _current->Send();
  eng::RoutineMgr::Get().Start(Fetch(_current, std::move(task)), eng::TargetOf(*this));
}

eng::Routine Downloader::Fetch(std::shared_ptr<eng::WebRequest> request, DownloadTask task) {
  co_await eng::WaitUntil([request] { return request->IsDone(); });
  const eng::WebResponse& r = request->Response();
  Finish(std::move(task), r.error, r.Ok() ? r.body : std::string());
}

void Downloader::Finish(DownloadTask task, const std::string& error, std::string body) {
  _current.reset();
  if (error.empty()) {
    ++_done;
  } else {
    ++_failed;
    _lastError = error;
    // The address may come from a downloaded map: quoted, so it cannot break the log line.
    eng::Log::Warn("Downloader: \"" + eng::ShortForLog(task.URL, 200) + "\" failed: " + error);
  }
  task.Result = std::move(body);
  // Cleared first, so a handler that queues another request sees it start at the next frame.
  _isLoading = false;
  EventMgr::Trigger(EventEnum::DataDownloaded, task);
}
