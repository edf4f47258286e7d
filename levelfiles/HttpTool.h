#pragma once
// A general GET/POST helper for any part of the game (the level downloads do not use it).
//
// Engine-request helpers run as routines across frames and call back with the response:
//   HttpTool::Get(url, [](const eng::WebResponse& r) { ... }, [](const std::string& error) { ... });
// Worker-thread helpers do the network work on the worker thread and hand the body (or the error
// text) to the main thread through a locked queue, drained once per frame:
//   HttpTool::ThreadGet(url, [](const std::string& body) { ... }, [](const std::string& error) { ... });
// Result descriptors are reused; absent handlers are skipped.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <atomic>
#include <mutex>
#include <string>

#include "core/SingleMono.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"

// One pending result of a worker-thread helper.
struct HttpDesc {
  using Handler = std::function<void(const std::string&)>;
  std::string Param;
  bool bSuccess = true;
  Handler SuccessFunc;
  Handler FailFunc;
  bool isUse = false;

  void Fill(bool success, std::string param, Handler onSuccess, Handler onFail);
  // Calls the handler of the outcome with Param.
  void Excute() const;
};

class HttpTool : public SingleMono<HttpTool> {
 public:
  static constexpr const char* cfg_Header_ContentType = "Content-Type";
  static constexpr const char* cfg_Header_Accept = "Accept";
  static constexpr const char* cfg_UserAgent = "UserAgent";
  static constexpr const char* cfg_Connection = "Connection";
  static constexpr int cfg_CacheCount = 5;

  using Headers = std::map<std::string, std::string>;
  using OnResponse = std::function<void(const eng::WebResponse&)>;
  using OnText = std::function<void(const std::string&)>;

  // ---- engine-request helpers (routines on the main loop) ----
  static void Get(const std::string& url, OnResponse onSuccess, OnText onFail);
  template <class T>
  static void Get(const std::string& url, T t, std::function<void(const eng::WebResponse&, const T&)> onSuccess,
                  OnText onFail) {
    Get(url, [t, s = std::move(onSuccess)](const eng::WebResponse& r) { if (s) s(r, t); }, std::move(onFail));
  }
  static void Post(const std::string& url, const std::string& data, OnResponse onSuccess, OnText onFail,
                   const Headers* headers = nullptr);

  // ---- worker-thread helpers (results delivered on the main thread) ----
  static void ThreadGet(const std::string& url, OnText onSuccess, OnText onFail);
  static void ThreadPost(const std::string& url, const std::string& data, OnText onSuccess, OnText onFail,
                         const Headers* headers = nullptr);

  // The header map onto a request: the four mapped names set their own fields, any other name is
  // added as a plain header.
  static void BuildHeaders(eng::WebRequestDesc& req, const Headers& headers);

  // Puts cfg_CacheCount free descriptors into the cache.
  void InitDataCache();
  std::size_t CacheSize() const;
  std::size_t PendingResults() const;

  void Update(float dt) override;

 private:
  // Shared with the worker thread, which may outlive this component.
  struct Queues {
    std::mutex cfg_LockObj;
    std::atomic<bool> hasResults{false};  // m_CallBackList is not empty: lets an idle frame skip the lock
    std::deque<std::shared_ptr<HttpDesc>> m_CallBackList;
    std::deque<std::shared_ptr<HttpDesc>> m_DataCache;
  };

  static void Send(eng::WebRequestDesc desc, OnResponse onSuccess, OnText onFail);
  static void SendOnWorker(eng::WebRequestDesc desc, OnText onSuccess, OnText onFail);
  eng::Routine Run(std::shared_ptr<eng::WebRequest> request, OnResponse onSuccess, OnText onFail);

  std::shared_ptr<Queues> _queues = std::make_shared<Queues>();
};
