#pragma once
// The libcurl calls the game makes, reached through one table. On desktop Linux the library is opened
// at the first web request, on the thread that makes it (the worker's, for queued requests), so the
// dozens of libraries it pulls in cost nothing at start-up. A build that links libcurl directly
// (VIALYN_CURL_LINKED) fills the table with the linked functions instead.
#include <curl/curl.h>

#include <string>
#include <type_traits>

namespace eng::net_detail {

#define VIALYN_CURL_CALLS(X)                                                          \
  X(global_init, CURLcode (*)(long))                                             \
  X(easy_init, CURL* (*)())                                                      \
  X(easy_setopt, CURLcode (*)(CURL*, CURLoption, ...))                           \
  X(easy_getinfo, CURLcode (*)(CURL*, CURLINFO, ...))                            \
  X(easy_perform, CURLcode (*)(CURL*))                                           \
  X(easy_cleanup, void (*)(CURL*))                                               \
  X(easy_strerror, const char* (*)(CURLcode))                                    \
  X(slist_append, curl_slist* (*)(curl_slist*, const char*))                     \
  X(slist_free_all, void (*)(curl_slist*))                                       \
  X(multi_init, CURLM* (*)())                                                    \
  X(multi_add_handle, CURLMcode (*)(CURLM*, CURL*))                              \
  X(multi_remove_handle, CURLMcode (*)(CURLM*, CURL*))                           \
  X(multi_perform, CURLMcode (*)(CURLM*, int*))                                  \
  X(multi_info_read, CURLMsg* (*)(CURLM*, int*))                                 \
  X(multi_poll, CURLMcode (*)(CURLM*, curl_waitfd*, unsigned int, int, int*))    \
  X(multi_wakeup, CURLMcode (*)(CURLM*))                                         \
  X(multi_cleanup, CURLMcode (*)(CURLM*))

// Fields drop the "curl_" prefix: libcurl defines some of its names as checking macros.
struct CurlApi {
#define VIALYN_CURL_FIELD(name, type) std::type_identity_t<type> name = nullptr;
  VIALYN_CURL_CALLS(VIALYN_CURL_FIELD)
#undef VIALYN_CURL_FIELD
};

// The table with curl_global_init done, or null when libcurl cannot be loaded (CurlLoadError says why).
// Loaded once per process; safe to call from any thread.
const CurlApi* Curl();
const std::string& CurlLoadError();

}  // namespace eng::net_detail
