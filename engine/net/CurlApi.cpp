/*
 * Fills a table of libcurl function pointers, from the linked library or by looking the names up
 * in a shared one, then runs global_init. Curl and CurlLoadError both go through Library, so
 * whichever is called first triggers the load, and later calls reuse its outcome, even a failure.
 */
#include "engine/net/CurlApi.h"

#include <mutex>

#if !defined(VIALYN_CURL_LINKED)
#include <dlfcn.h>
#endif

namespace eng::net_detail {

namespace {
struct Loaded {
  CurlApi api;
  bool ok = false;
  std::string error;
};

Loaded Load() {
  Loaded l;
#if defined(VIALYN_CURL_LINKED)
#define VIALYN_CURL_LINK(name, type) l.api.name = &::curl_##name;
  VIALYN_CURL_CALLS(VIALYN_CURL_LINK)
#undef VIALYN_CURL_LINK
#else
  void* lib = nullptr;
  for (const char* soname : {"libcurl.so.4", "libcurl.so"})
    if ((lib = dlopen(soname, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
  if (!lib) {
    const char* why = dlerror();
    l.error = std::string("the web library libcurl cannot be loaded: ") + (why ? why : "not found");
    return l;
  }
// Expands once per entry of VIALYN_CURL_CALLS; the first name not found ends Load with that name
// in the error.
#define VIALYN_CURL_FIND(name, type)                                                \
  if (void* sym = dlsym(lib, "curl_" #name)) {                                              \
    l.api.name = reinterpret_cast<type>(sym);                                       \
  } else {                                                                          \
    l.error = "the web library libcurl lacks curl_" #name ": a newer libcurl is needed"; \
    return l;                                                                       \
  }
  VIALYN_CURL_CALLS(VIALYN_CURL_FIND)
#undef VIALYN_CURL_FIND
#endif
  if (l.api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    l.error = "the web library libcurl failed to start";
    return l;
  }
  // Set last, so Curl never hands out a half-filled or uninitialised table.
  l.ok = true;
  return l;
}

const Loaded& Library() {
  static std::once_flag once;
  static Loaded loaded;
  // Threads arriving during the first load wait here until loaded is complete.
  std::call_once(once, [] { loaded = Load(); });
  return loaded;
}
}  // namespace

const CurlApi* Curl() {
  const Loaded& l = Library();
  return l.ok ? &l.api : nullptr;
}

const std::string& CurlLoadError() { return Library().error; }

}  // namespace eng::net_detail
