#pragma once
// The one network thread: runs every sent WebRequest side by side on a libcurl multi handle, so a
// stalled server delays only its own request. Started on the first request, after the web library
// has been started on the sending thread (the main loop's); stopped (transfers aborted, thread
// joined) by Shutdown, which the program calls before it returns from main. The worker is never
// destroyed: joining it from a static's destructor would run while exit() tears down the web
// library's own state under it.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class WebRequest;

class WebWorker {
 public:
  static WebWorker& Get();

  void Submit(std::shared_ptr<WebRequest> request);
  // Makes the worker look at its requests now (an abort was asked for).
  void Wake();
  // Requests sent and not yet ended.
  std::size_t Active() const;
  // Aborts everything under way and joins the thread; a later Submit starts it again.
  void Shutdown();

 private:
  WebWorker() = default;
  ~WebWorker() = default;
  void Run();

  mutable std::mutex lock_;
  std::vector<std::shared_ptr<WebRequest>> incoming_;
  std::size_t active_ = 0;
  bool stop_ = false;
  void* multi_ = nullptr;  // CURLM*, made and owned by the thread while it runs
  std::condition_variable idle_;  // wakes the thread when it has no web library to wait on
  std::thread thread_;
};

}  // namespace eng
