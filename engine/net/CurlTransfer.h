#pragma once
// One libcurl easy handle set up from a request description, with the body collected under its
// cap. Shared by the blocking call and the worker's multi loop, so both apply the same limits.
#include "engine/net/CurlApi.h"

#include <string>

#include "engine/net/WebRequest.h"

namespace eng::net_detail {

class CurlTransfer {
 public:
  explicit CurlTransfer(const WebRequestDesc& desc);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* Handle() const { return easy_; }
  // False when the handle could not be made or set up; Result() then tells why.
  bool Ready() const { return ready_; }
  // The response for a transfer that ended with `code`.
  WebResponse Result(CURLcode code) const;

 private:
  static size_t OnBody(char* data, size_t size, size_t count, void* self);

  const CurlApi* api_ = nullptr;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  curl_slist* connectTo_ = nullptr;
  std::string url_, postBody_;
  std::size_t maxBody_ = 0;
  std::string body_;
  bool overflow_ = false;
  bool ready_ = false;
  std::string setupError_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace eng::net_detail
