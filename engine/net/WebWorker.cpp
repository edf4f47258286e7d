#include "engine/net/WebWorker.h"

#include <curl/curl.h>

#include <map>

#include "engine/net/CurlTransfer.h"
#include "engine/net/WebRequest.h"

namespace eng {

using net_detail::CurlTransfer;

WebWorker& WebWorker::Get() {
  static WebWorker worker;
  return worker;
}

WebWorker::~WebWorker() { Shutdown(); }

void WebWorker::Submit(std::shared_ptr<WebRequest> request) {
  std::lock_guard<std::mutex> g(lock_);
  incoming_.push_back(std::move(request));
  ++active_;
  if (!thread_.joinable()) {
    net_detail::EnsureCurlGlobal();
    multi_ = curl_multi_init();
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
  } else {
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
  }
}

void WebWorker::Wake() {
  std::lock_guard<std::mutex> g(lock_);
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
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
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
  }
  thread_.join();
  std::lock_guard<std::mutex> g(lock_);
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
  multi_ = nullptr;
}

void WebWorker::Run() {
  auto* multi = static_cast<CURLM*>(multi_);
  struct Running {
    std::shared_ptr<WebRequest> request;
    std::unique_ptr<CurlTransfer> transfer;
  };
  std::map<CURL*, Running> running;

  auto end = [&](std::shared_ptr<WebRequest> request, WebResponse response) {
    request->Finish(std::move(response));
    std::lock_guard<std::mutex> g(lock_);
    --active_;
  };
  auto drop = [&](std::map<CURL*, Running>::iterator it, WebResponse response) {
    curl_multi_remove_handle(multi, it->first);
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
      if (!transfer->Ready() || curl_multi_add_handle(multi, transfer->Handle()) != CURLM_OK) {
        end(request, transfer->Result(CURLE_FAILED_INIT));
        continue;
      }
      CURL* easy = transfer->Handle();
      running[easy] = Running{std::move(request), std::move(transfer)};
    }
    for (auto it = running.begin(); it != running.end();) {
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
    curl_multi_perform(multi, &still);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = running.find(msg->easy_handle);
      if (it == running.end()) continue;
      WebResponse response = it->second.transfer->Result(msg->data.result);
      drop(it, std::move(response));
    }
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
}

}  // namespace eng
