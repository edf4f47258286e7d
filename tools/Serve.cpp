// vialyn-levels serve: publishes a host folder over HTTP for the game (studios, tests).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "tools/Commands.h"
#include "tools/HostFolder.h"

namespace levels {

namespace {
// The handler only sets this flag; the wait loop in RunServe polls it and does the shutdown on its
// own thread.
std::atomic<bool> interrupted{false};
void OnSignal(int) { interrupted = true; }
}  // namespace

int RunServe(const Args& args, std::ostream& out, std::ostream& err) {
  Options o = Options::Parse(args, {"port", "bind", "seconds", "remote-config-out"}, {});
  const int port = static_cast<int>(o.Int("port", 8080, 0, 65535));
  const double seconds = o.Real("seconds", 0, 0, 7 * 24 * 3600.0);
  const std::string bind = o.Get("bind", "127.0.0.1");
  // An error already left by Parse, Int or Real wins over the usage text. DIR is read from index
  // 1, so args must still carry one word ahead of it.
  if (o.error.empty() && o.positional.size() != 2)
    o.error = "usage: vialyn-levels serve DIR [--port N] [--bind ADDR] [--seconds S] [--remote-config-out FILE]";
  const std::filesystem::path dir = o.positional.size() > 1 ? o.positional[1] : "";
  if (o.error.empty() && !std::filesystem::is_directory(dir)) o.error = "no folder " + dir.string();
  if (!o.error.empty()) {
    err << o.error << "\n";
    return kExitBadInput;
  }

  httplib::Server server;
  // Static files only; the mount point refuses paths that climb out of the folder.
  if (!server.set_mount_point("/", dir.string())) {
    err << "cannot serve " << dir << "\n";
    return kExitBadInput;
  }
  server.set_logger([&err](const httplib::Request& req, const httplib::Response& res) {
    err << req.method << " " << req.path << " " << res.status << "\n";
  });
  // Port 0 lets the system pick a free port. Binding comes before listening so that the real
  // number is known for the base address below.
  const int bound = port == 0 ? server.bind_to_any_port(bind) : (server.bind_to_port(bind, port) ? port : -1);
  if (bound <= 0) {
    err << "cannot listen on " << bind << ":" << port << "\n";
    return kExitFailed;
  }
  const std::string base = "http://" + bind + ":" + std::to_string(bound) + "/";
  // Written before the "serving" line is printed, so whoever waits for that line finds the file
  // complete.
  if (o.Has("remote-config-out")) {
    std::string error;
    if (!WriteText(o.Get("remote-config-out"), HostRemoteConfig(dir, base), error)) {
      err << error << "\n";
      return kExitFailed;
    }
  }
  out << "serving " << dir.string() << " at " << base << std::endl;

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // listen_after_bind blocks until the server stops, hence its own thread.
  std::thread listener([&server] { server.listen_after_bind(); });
  const auto start = std::chrono::steady_clock::now();
  // With seconds at 0, the default, only a signal ends the loop; otherwise the limit is noticed
  // within about one 50 ms sleep.
  while (!interrupted &&
         (seconds <= 0 || std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // stop makes the listener's call return, so it must precede join, and join must finish before
  // server, which the thread holds by reference, is destroyed.
  server.stop();
  listener.join();
  return kExitOk;
}

}  // namespace levels
