/*
 * Turns the caller's arguments into a request description and sends it down one of two paths.
 * Engine-request calls start a routine that waits for the response and calls back with it. Worker
 * calls pack the outcome into a descriptor on the worker thread, and Update later runs its handler
 * on the main thread. The two threads meet in the shared Queues, whose lists are guarded by its
 * lock, with hasResults as the cheap signal that something waits.
 */
#include "levelfiles/HttpTool.h"

#include <utility>

#include "engine/routine/RoutineMgr.h"

void HttpDesc::Fill(bool success, std::string param, Handler onSuccess, Handler onFail) {
  bSuccess = success;
  Param = std::move(param);
  SuccessFunc = std::move(onSuccess);
  FailFunc = std::move(onFail);
  isUse = true;
}

void HttpDesc::Excute() const {
  const Handler& h = bSuccess ? SuccessFunc : FailFunc;
  if (h) h(Param);
}

void HttpTool::BuildHeaders(eng::WebRequestDesc& req, const Headers& headers) {
  for (const auto& [name, value] : headers) {
    // Names match exactly, case included: "Content-Type" sets the field, while "content-type" is
    // added as a plain header.
    if (name == cfg_Header_ContentType) req.contentType = value;
    else if (name == cfg_Header_Accept) req.accept = value;
    else if (name == cfg_UserAgent) req.userAgent = value;
    else if (name == cfg_Connection) req.connection = value;
    else req.headers.emplace_back(name, value);
  }
}

namespace {

eng::WebRequestDesc Describe(const std::string& method, const std::string& url, const std::string& data = "",
                             const HttpTool::Headers* headers = nullptr) {
  eng::WebRequestDesc desc;
  desc.method = method;
  desc.url = url;
  desc.body = data;
  if (headers) HttpTool::BuildHeaders(desc, *headers);
  return desc;
}

}  // namespace

// ---------------------------------------------------------------- engine-request helpers

void HttpTool::Get(const std::string& url, OnResponse onSuccess, OnText onFail) {
  Send(Describe("GET", url), std::move(onSuccess), std::move(onFail));
}

void HttpTool::Post(const std::string& url, const std::string& data, OnResponse onSuccess, OnText onFail,
                    const Headers* headers) {
  Send(Describe("POST", url, data, headers), std::move(onSuccess), std::move(onFail));
}

void HttpTool::Send(eng::WebRequestDesc desc, OnResponse onSuccess, OnText onFail) {
  HttpTool& tool = Instance();
  auto request = eng::WebRequest::Create(std::move(desc));
  request->Send();
  eng::RoutineMgr::Get().Start(tool.Run(request, std::move(onSuccess), std::move(onFail)), eng::TargetOf(tool));
}

eng::Routine HttpTool::Run(std::shared_ptr<eng::WebRequest> request, OnResponse onSuccess, OnText onFail) {
  // The routine's own reference to the request keeps the response alive while r refers to it
  // below.
  co_await eng::WaitUntil([request] { return request->IsDone(); });
  const eng::WebResponse& r = request->Response();
  if (r.Ok()) {
    if (onSuccess) onSuccess(r);
  } else if (onFail) {
    onFail(r.error);
  }
}

// ---------------------------------------------------------------- worker-thread helpers

void HttpTool::ThreadGet(const std::string& url, OnText onSuccess, OnText onFail) {
  SendOnWorker(Describe("GET", url), std::move(onSuccess), std::move(onFail));
}

void HttpTool::ThreadPost(const std::string& url, const std::string& data, OnText onSuccess, OnText onFail,
                          const Headers* headers) {
  SendOnWorker(Describe("POST", url, data, headers), std::move(onSuccess), std::move(onFail));
}

void HttpTool::SendOnWorker(eng::WebRequestDesc desc, OnText onSuccess, OnText onFail) {
  // The callback captures the queues rather than the tool, so a late response still finds a live
  // lock and lists.
  std::shared_ptr<Queues> queues = Instance()._queues;
  auto request = eng::WebRequest::Create(std::move(desc));
  // Runs on the worker thread: a free descriptor is taken, filled and queued, all under the lock.
  request->SetOnWorkerDone([queues, onSuccess = std::move(onSuccess), onFail = std::move(onFail)](
                               const eng::WebResponse& r) {
    std::lock_guard<std::mutex> g(queues->cfg_LockObj);
    std::shared_ptr<HttpDesc> slot;
    // The cache grows to the busiest moment: with 5 free descriptors and 7 results before a drain,
    // 2 are created here and all 7 go back afterwards.
    if (queues->m_DataCache.empty()) {
      slot = std::make_shared<HttpDesc>();
    } else {
      slot = std::move(queues->m_DataCache.front());
      queues->m_DataCache.pop_front();
    }
    slot->Fill(r.Ok(), r.Ok() ? r.body : r.error, onSuccess, onFail);
    queues->m_CallBackList.push_back(std::move(slot));
    queues->hasResults.store(true, std::memory_order_release);
  });
  // Sent only once the callback is attached, so a quick answer cannot slip past it.
  request->Send();
}

void HttpTool::Update(float) {
  if (!_queues->hasResults.load(std::memory_order_acquire)) return;
  // Taken out under the lock, handled outside it: a handler may start another request.
  std::deque<std::shared_ptr<HttpDesc>> ready;
  {
    std::lock_guard<std::mutex> g(_queues->cfg_LockObj);
    ready.swap(_queues->m_CallBackList);
    // Cleared under the same lock as the swap. Cleared after unlocking, it could wipe the signal
    // of a result queued in between, which would then sit until another one arrived.
    _queues->hasResults.store(false, std::memory_order_relaxed);
  }
  for (auto& desc : ready) {
    desc->Excute();
    *desc = HttpDesc{};
    // Locked per descriptor, after its handler has returned. The reset just before has already
    // released whatever the handlers captured, so a cached descriptor keeps nothing alive.
    std::lock_guard<std::mutex> g(_queues->cfg_LockObj);
    _queues->m_DataCache.push_back(std::move(desc));
  }
}

void HttpTool::InitDataCache() {
  std::lock_guard<std::mutex> g(_queues->cfg_LockObj);
  // Adds to what is already there: a second call on an untouched cache leaves 10 free descriptors,
  // not 5.
  for (int i = 0; i < cfg_CacheCount; ++i) _queues->m_DataCache.push_back(std::make_shared<HttpDesc>());
}

std::size_t HttpTool::CacheSize() const {
  std::lock_guard<std::mutex> g(_queues->cfg_LockObj);
  return _queues->m_DataCache.size();
}

std::size_t HttpTool::PendingResults() const {
  std::lock_guard<std::mutex> g(_queues->cfg_LockObj);
  return _queues->m_CallBackList.size();
}
