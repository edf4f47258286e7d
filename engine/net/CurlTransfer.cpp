#include "engine/net/CurlTransfer.h"

#include <cstdlib>

namespace eng::net_detail {

CurlTransfer::CurlTransfer(const WebRequestDesc& desc)
    : url_(desc.url), postBody_(desc.body), maxBody_(desc.limits.maxBodyBytes) {
  api_ = Curl();
  if (!api_) {
    setupError_ = CurlLoadError();
    return;
  }
  easy_ = api_->easy_init();
  if (!easy_) {
    setupError_ = "cannot create a transfer";
    return;
  }
  const WebLimits& l = desc.limits;
  bool ok = true;
  auto set = [&](CURLoption opt, auto value) { ok = ok && api_->easy_setopt(easy_, opt, value) == CURLE_OK; };
  set(CURLOPT_URL, url_.c_str());
  set(CURLOPT_ERRORBUFFER, errorBuffer_);
  set(CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for name look-ups
  // Only web addresses, also after a redirect: a downloaded map must not reach file:// or others.
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, static_cast<long>(l.maxRedirects));
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(l.connectTimeoutMs));
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(l.totalTimeoutMs));
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(l.maxBodyBytes));
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  // Test runs (VIALYN_NET_LOOPBACK_ONLY set): whatever host an address or a redirect names, the
  // connection goes to the loopback address on the same port, with no name look-up and no proxy,
  // so no test can reach another machine by accident.
  if (const char* loopback = std::getenv("VIALYN_NET_LOOPBACK_ONLY"); loopback && *loopback) {
    connectTo_ = api_->slist_append(nullptr, "::127.0.0.1:");
    set(CURLOPT_CONNECT_TO, connectTo_);
    set(CURLOPT_NOPROXY, "*");
  }
  set(CURLOPT_ACCEPT_ENCODING, "");  // any encoding libcurl can decode; the cap applies to the decoded body
  set(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(this));
  if (desc.method == "POST") {
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDS, postBody_.c_str());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody_.size()));
  } else {
    set(CURLOPT_HTTPGET, 1L);
  }
  if (!desc.userAgent.empty()) set(CURLOPT_USERAGENT, desc.userAgent.c_str());
  auto add = [this](const std::string& name, const std::string& value) {
    // libcurl sends "Name;" for an empty value; a header line never carries line breaks.
    std::string line = name + (value.empty() ? ";" : ": " + value);
    if (line.find_first_of("\r\n") != std::string::npos) return;
    headers_ = api_->slist_append(headers_, line.c_str());
  };
  if (!desc.contentType.empty()) add("Content-Type", desc.contentType);
  if (!desc.accept.empty()) add("Accept", desc.accept);
  if (!desc.connection.empty()) add("Connection", desc.connection);
  for (const auto& [name, value] : desc.headers) add(name, value);
  if (headers_) set(CURLOPT_HTTPHEADER, headers_);
  ready_ = ok;
  if (!ok) setupError_ = "unsupported request options";
}

CurlTransfer::~CurlTransfer() {
  if (easy_) api_->easy_cleanup(easy_);
  if (headers_) api_->slist_free_all(headers_);
  if (connectTo_) api_->slist_free_all(connectTo_);
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* t = static_cast<CurlTransfer*>(self);
  const size_t n = size * count;
  if (n > t->maxBody_ - t->body_.size()) {
    t->overflow_ = true;
    return 0;  // stops the transfer with a write error
  }
  t->body_.append(data, n);
  return n;
}

WebResponse CurlTransfer::Result(CURLcode code) const {
  WebResponse r;
  if (!ready_) {
    r.error = setupError_;
    return r;
  }
  if (easy_) api_->easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &r.status);
  r.body = body_;
  if (overflow_ || code == CURLE_FILESIZE_EXCEEDED) {
    r.error = "response body larger than " + std::to_string(maxBody_) + " bytes";
  } else if (code != CURLE_OK) {
    r.error = errorBuffer_[0] ? std::string(errorBuffer_) : std::string(api_->easy_strerror(code));
  } else if (r.status >= 400) {
    r.error = "HTTP status " + std::to_string(r.status);
  }
  return r;
}

}  // namespace eng::net_detail
