// Any bytes as a web server's whole answer to a level download, over a loopback connection: the
// request ends (never past its time-outs), its body never exceeds the cap, and an answer it calls
// successful has a status below 400.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "FuzzTarget.h"
#include "engine/net/WebRequest.h"

namespace {

int Listen(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 8) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
    std::abort();
  port = ntohs(a.sin_port);
  return fd;
}

// Answers every connection with the same bytes until told to stop.
void Serve(int fd, const std::string& answer, const std::atomic<bool>& stop) {
  while (!stop) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 10) <= 0) continue;
    const int c = accept(fd, nullptr, nullptr);
    if (c < 0) continue;
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      pollfd q{c, POLLIN, 0};
      if (poll(&q, 1, 200) <= 0) break;
      const ssize_t n = read(c, buf, sizeof buf);
      if (n <= 0) break;
      request.append(buf, static_cast<size_t>(n));
    }
    for (size_t at = 0; at < answer.size();) {
      const ssize_t n = send(c, answer.data() + at, answer.size() - at, MSG_NOSIGNAL);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    close(c);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int port = 0;
  static const int fd = [] {
    setenv("VIALYN_NET_LOOPBACK_ONLY", "1", 1);
    return Listen(port);
  }();
  const std::string answer = fuzz::Text(data, size);
  std::atomic<bool> stop{false};
  std::thread server(Serve, fd, std::cref(answer), std::cref(stop));
  eng::WebRequestDesc desc;
  desc.url = "http://127.0.0.1:" + std::to_string(port) + "/normal/mapdata.json";
  desc.limits.connectTimeoutMs = 1000;
  desc.limits.totalTimeoutMs = 1500;
  desc.limits.maxBodyBytes = 4096;
  desc.limits.maxRedirects = 2;
  const eng::WebResponse r = eng::PerformWebRequest(desc);
  stop = true;
  server.join();
  FUZZ_CHECK(r.body.size() <= desc.limits.maxBodyBytes);
  if (r.Ok()) FUZZ_CHECK(r.status > 0 && r.status < 400);
  return 0;
}
