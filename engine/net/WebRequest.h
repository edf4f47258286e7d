#pragma once
// Web requests over libcurl. A request is described by plain data, run on the engine's network
// worker thread, and polled from the main loop:
//
//   auto req = eng::WebRequest::Get("https://host/levels/map.json");
//   req->Send();
//   co_await eng::WaitUntil([req] { return req->IsDone(); });   // inside a routine
//   if (req->Response().Ok()) use(req->Response().body);
//
// Every request is bounded: a connect time-out, a total time-out, a cap on the body size, and at
// most a few redirects, to http or https only (no other scheme is ever fetched). HTTPS checks the
// server certificate and host name against the system's trusted roots.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct WebLimits {
  int connectTimeoutMs = 10'000;
  int totalTimeoutMs = 60'000;
  std::size_t maxBodyBytes = 16u << 20;  // 16 MiB
  int maxRedirects = 5;

  // What every new request starts from; tests shorten the time-outs here.
  static WebLimits& Defaults();
};

struct WebRequestDesc {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  std::string body;  // POST only
  // Headers with a request field of their own; empty ones are not sent.
  std::string contentType;
  std::string accept;
  std::string userAgent;
  std::string connection;
  std::vector<std::pair<std::string, std::string>> headers;  // any other header, as given
  WebLimits limits = WebLimits::Defaults();
};

struct WebResponse {
  long status = 0;     // HTTP status, 0 when no answer came
  std::string body;    // what arrived (possibly part of a body when the transfer failed)
  std::string error;   // empty on success; a transport failure or an HTTP status of 400 and above
  bool Ok() const { return error.empty(); }
};

// Runs a request to its end on the calling thread (any thread); an error at once without network.
WebResponse PerformWebRequest(const WebRequestDesc& desc);

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static std::shared_ptr<WebRequest> Create(WebRequestDesc desc);
  static std::shared_ptr<WebRequest> Get(const std::string& url);

  // Hands the request to the worker (once; later calls do nothing). While the device has no
  // network it ends at once with an error instead.
  void Send();
  // Stops the transfer; the request ends with the error "aborted" unless it had already ended.
  void Abort();
  // Any thread; true once Response() is final.
  bool IsDone() const { return done_.load(std::memory_order_acquire); }
  // Valid once IsDone().
  const WebResponse& Response() const { return response_; }
  const WebRequestDesc& Desc() const { return desc_; }

  // Called on the worker thread once the response is final, before IsDone() turns true.
  // Set it before Send.
  void SetOnWorkerDone(std::function<void(const WebResponse&)> fn) { onWorkerDone_ = std::move(fn); }

  bool AbortRequested() const { return abort_.load(std::memory_order_acquire); }
  // The worker's side: the response is final.
  void Finish(WebResponse response);

  explicit WebRequest(WebRequestDesc desc) : desc_(std::move(desc)) {}

 private:
  WebRequestDesc desc_;
  WebResponse response_;
  std::function<void(const WebResponse&)> onWorkerDone_;
  std::atomic<bool> sent_{false};
  std::atomic<bool> abort_{false};
  std::atomic<bool> done_{false};
};

}  // namespace eng
