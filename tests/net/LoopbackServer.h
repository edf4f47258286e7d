#pragma once
// A cpp-httplib server on a free loopback port, run on its own thread for one test. Handlers that
// stall (never answer, trickle bytes) watch Stopping() so that the test ends at once.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class LoopbackServer {
 public:
  // One request per connection: a connection kept open would hold Stop() for the keep-alive time.
  LoopbackServer() { server_.set_keep_alive_max_count(1); }
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& Http() { return server_; }

  // Binds a free port and starts serving; call after the handlers are set.
  void Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The socket listens from the bind on: clients may connect before the thread runs.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  void Stop() {
    stopping_ = true;
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }
  int Port() const { return port_; }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  bool Stopping() const { return stopping_; }

  // Sleeps up to `ms`, waking early when the server stops. False once it stops.
  bool Nap(int ms) const {
    for (int i = 0; i < ms / 5 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !stopping_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
};
