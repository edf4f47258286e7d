#include "engine/net/WebRequest.h"

#include "engine/Device.h"
#include "engine/net/CurlTransfer.h"
#include "engine/net/WebWorker.h"

namespace eng {

namespace {
// With the device offline nothing is sent: the request ends at once as a transfer that failed.
WebResponse Offline() {
  WebResponse r;
  r.error = "no network";
  return r;
}
}  // namespace

WebLimits& WebLimits::Defaults() {
  static WebLimits limits;
  return limits;
}

WebResponse PerformWebRequest(const WebRequestDesc& desc) {
  if (!Device::IsInternetReachable()) return Offline();
  net_detail::CurlTransfer transfer(desc);
  if (!transfer.Ready()) return transfer.Result(CURLE_FAILED_INIT);
  return transfer.Result(net_detail::Curl()->easy_perform(transfer.Handle()));  // ready: the library is loaded
}

std::shared_ptr<WebRequest> WebRequest::Create(WebRequestDesc desc) {
  return std::make_shared<WebRequest>(std::move(desc));
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
  WebRequestDesc desc;
  desc.url = url;
  return Create(std::move(desc));
}

void WebRequest::Send() {
  if (sent_.exchange(true)) return;
  if (!Device::IsInternetReachable()) {
    Finish(Offline());
    return;
  }
  WebWorker::Get().Submit(shared_from_this());
}

void WebRequest::Abort() {
  if (abort_.exchange(true)) return;
  // Claiming sent_ here makes a later Send return early, so an ended request is never queued.
  if (!sent_.exchange(true)) {  // never sent: nothing to stop, it just ends
    WebResponse aborted;
    aborted.error = "aborted";
    Finish(std::move(aborted));
    return;
  }
  WebWorker::Get().Wake();
}

void WebRequest::Finish(WebResponse response) {
  response_ = std::move(response);
  if (onWorkerDone_) onWorkerDone_(response_);
  // Pairs with the acquire load in IsDone: a poller that sees true also sees the finished
  // response_.
  done_.store(true, std::memory_order_release);
}

}  // namespace eng
