#include "engine/net/WebWorker.h"

#include <cstdlib>
#include <map>

#include "engine/net/CurlApi.h"
#include "engine/net/CurlTransfer.h"
#include "engine/net/WebRequest.h"

namespace eng {

using net_detail::Curl;
using net_detail::CurlTransfer;

WebWorker& WebWorker::Get() {
  static WebWorker* worker = new WebWorker;  // never destroyed: see the header
  return *worker;
}

void WebWorker::Submit(std::shared_ptr<WebRequest> request) {
  // The web library's global start-up is not thread-safe against exit handlers: it runs here, on
  // the sender's thread, before the worker exists (a no-op after the first time).
  static const bool started = [] {
    Curl();
    // A program that leaves without Shutdown still stops the thread before the library's own exit
    // handlers run: those were registered by its start-up just now, and exit handlers run in reverse.
    std::atexit([] { Get().Shutdown(); });
    return true;
  }();
  (void)started;
  std::lock_guard<std::mutex> g(lock_);
  incoming_.push_back(std::move(request));
  ++active_;
  if (!thread_.joinable()) {
    // The thread makes its multi handle: that does not wait on the caller.
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
  } else if (multi_) {
    Curl()->multi_wakeup(static_cast<CURLM*>(multi_));
  }
  idle_.notify_one();
}

void WebWorker::Wake() {
  std::lock_guard<std::mutex> g(lock_);
  if (multi_) Curl()->multi_wakeup(static_cast<CURLM*>(multi_));
}

std::size_t WebWorker::Active() const {
  std::lock_guard<std::mutex> g(lock_);
  return active_;
}

void WebWorker::Shutdown() {
  {
    std::lock_guard<std::mutex> g(lock_);
    if (!thread_.joinable()) return;
    stop_ = true;
    if (multi_) Curl()->multi_wakeup(static_cast<CURLM*>(multi_));
  }
  idle_.notify_one();
  // Joined without lock_ held, because Run needs that lock to see stop_ and to count requests
  // down.
  thread_.join();
  std::lock_guard<std::mutex> g(lock_);
  if (multi_) Curl()->multi_cleanup(static_cast<CURLM*>(multi_));
  multi_ = nullptr;
}

void WebWorker::Run() {
  const net_detail::CurlApi* curl = Curl();
  CURLM* multi = curl ? curl->multi_init() : nullptr;
  // Every request ends here, with or without a web library: its response is final, it no longer counts.
  auto end = [this](std::shared_ptr<WebRequest> request, WebResponse response) {
    // Finish runs outside lock_, since its callback may call Submit or Wake, which take the same
    // mutex.
    request->Finish(std::move(response));
    std::lock_guard<std::mutex> g(lock_);
    --active_;
  };
  if (!multi) {
    // No web library: every request, queued now or later, ends with the reason (still on this thread).
    WebResponse failed;
    failed.error = curl ? "cannot create a transfer" : net_detail::CurlLoadError();
    for (;;) {
      std::vector<std::shared_ptr<WebRequest>> fresh;
      bool stop = false;
      {
        std::unique_lock<std::mutex> g(lock_);
        idle_.wait(g, [this] { return stop_ || !incoming_.empty(); });
        // The queue is taken even when stopping, so requests still waiting get their response
        // before the thread returns.
        fresh.swap(incoming_);
        stop = stop_;
      }
      for (auto& request : fresh) {
        WebResponse r = failed;
        if (request->AbortRequested()) r.error = "aborted";
        end(request, std::move(r));
      }
      if (stop) return;
    }
  }
  {
    std::lock_guard<std::mutex> g(lock_);
    multi_ = multi;
  }
  struct Running {
    std::shared_ptr<WebRequest> request;
    std::unique_ptr<CurlTransfer> transfer;
  };
  std::map<CURL*, Running> running;
  auto drop = [&](std::map<CURL*, Running>::iterator it, WebResponse response) {
    // The handle must leave the multi handle before erase destroys the transfer, which frees it.
    curl->multi_remove_handle(multi, it->first);
    auto request = std::move(it->second.request);
    running.erase(it);  // frees the transfer before the request is seen as done
    end(std::move(request), std::move(response));
  };

  for (;;) {
    std::vector<std::shared_ptr<WebRequest>> fresh;
    bool stop = false;
    {
      std::lock_guard<std::mutex> g(lock_);
      fresh.swap(incoming_);
      stop = stop_;
    }
    for (auto& request : fresh) {
      auto transfer = std::make_unique<CurlTransfer>(request->Desc());
      if (!transfer->Ready() || curl->multi_add_handle(multi, transfer->Handle()) != CURLM_OK) {
        end(request, transfer->Result(CURLE_FAILED_INIT));
        continue;
      }
      CURL* easy = transfer->Handle();
      running[easy] = Running{std::move(request), std::move(transfer)};
    }
    for (auto it = running.begin(); it != running.end();) {
      // Taken before drop, which erases it; other map iterators stay valid.
      auto next = std::next(it);
      if (stop || it->second.request->AbortRequested()) {
        WebResponse aborted;
        aborted.error = "aborted";
        drop(it, std::move(aborted));
      }
      it = next;
    }
    if (stop) break;

    int still = 0;
    curl->multi_perform(multi, &still);
    int left = 0;
    while (CURLMsg* msg = curl->multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = running.find(msg->easy_handle);
      if (it == running.end()) continue;
      // Read before drop, as removing the handle invalidates msg.
      WebResponse response = it->second.transfer->Result(msg->data.result);
      drop(it, std::move(response));
    }
    // Sleeps until a socket is ready, a libcurl timer is due, a wake-up comes or 1000 ms pass. A
    // wake-up sent before the poll begins makes it return at once, so a Submit or Abort during
    // this pass is not left waiting.
    curl->multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
}

}  // namespace eng
