// The engine's web request on its own: certificate checks, schemes, and requests side by side.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "LoopbackServer.h"
#include "engine/Device.h"
#include "engine/net/WebRequest.h"

namespace {

namespace fs = std::filesystem;

// Sends requests through the engine's web request and checks what comes back, mostly against
// servers on the loopback address: LoopbackServer for plain HTTP, and a TLS server built inside
// the certificate test. Start sends a request and returns at once; Wait polls it until it is done.
// Being separate, they let a test keep one request pending while another finishes. Wait gives up
// after five seconds with a recorded failure and still returns the response, so the caller's own
// checks run too. Device reachability is shared by the whole process, so the test that turns it
// off turns it on again.
eng::WebResponse Wait(const std::shared_ptr<eng::WebRequest>& r) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!r->IsDone() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(r->IsDone());
  return r->Response();
}

// Returns without waiting for an answer. The caller keeps the shared pointer to poll, abort or
// pass to Wait.
std::shared_ptr<eng::WebRequest> Start(const std::string& url) {
  auto r = eng::WebRequest::Get(url);
  r->Send();
  return r;
}

// A key and a certificate signed by itself for 127.0.0.1, as PEM files.
void WriteSelfSigned(const fs::path& certFile, const fs::path& keyFile) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from now for 3600 seconds, so the dates give no reason to refuse the certificate; only
  // its signer does.
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  // This is the certificate's own name object, not a copy: the entry added below changes the
  // certificate directly, and nothing here has to free it.
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Using the subject as issuer as well is what makes the certificate self-signed.
  X509_set_issuer_name(cert, name);
  // Signing comes after every field is set, because the signature covers them; a later change
  // would make it invalid.
  X509_sign(cert, key, EVP_sha256());
  BIO* out = BIO_new_file(certFile.c_str(), "w");
  PEM_write_bio_X509(out, cert);
  // Freeing the BIO flushes and closes the file, which must happen before the server reads it.
  BIO_free(out);
  out = BIO_new_file(keyFile.c_str(), "w");
  // With no cipher given, the key is written unencrypted and the server can load it without a
  // password.
  PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
  BIO_free(out);
  X509_free(cert);
  EVP_PKEY_free(key);
}

TEST(WebRequest, AServerWhoseCertificateNoTrustedAuthoritySignedIsRefused) {
  WriteSelfSigned("cert.pem", "key.pem");
  httplib::SSLServer server("cert.pem", "key.pem");
  // Stops here if the certificate or key did not load; a server that never worked would also give
  // a failed request.
  ASSERT_TRUE(server.is_valid());
  server.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread t([&] { server.listen_after_bind(); });
  const auto r = Wait(Start("https://127.0.0.1:" + std::to_string(port) + "/"));
  server.stop();
  // The thread must be joined before it goes out of scope, or its destructor would terminate the
  // program.
  t.join();
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(r.body, "");
  // The message has to mention the certificate, so a refused connection or a time-out cannot pass
  // for the refusal meant here.
  EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
}

TEST(WebRequest, OnlyWebAddressesAreFetched) {
  // The file really exists, so an empty body below cannot be explained by a missing file.
  std::ofstream("local.txt") << "local file";
  for (const std::string& url : {"file://" + (fs::current_path() / "local.txt").string(), std::string("ftp://127.0.0.1/x"),
                                std::string("gopher://127.0.0.1/")}) {
    const auto r = Wait(Start(url));
    EXPECT_FALSE(r.Ok()) << url;
    EXPECT_EQ(r.body, "") << url;
  }
}

TEST(WebRequest, AStalledRequestHoldsUpNoOther) {
  LoopbackServer server;
  server.Http().Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
    // Holds the answer back for up to three seconds, but ends early once the server's destructor
    // begins to stop it.
    server.Nap(3000);
    res.set_content("late", "text/plain");
  });
  server.Http().Get("/quick", [](const httplib::Request&, httplib::Response& res) { res.set_content("q", "text/plain"); });
  server.Start();
  auto stalled = Start(server.Base() + "stall");
  const auto begin = std::chrono::steady_clock::now();
  const auto quick = Wait(Start(server.Base() + "quick"));
  EXPECT_EQ(quick.body, "q");
  // One second is well under the three-second stall: were requests handled one after the other,
  // the quick one would miss this limit.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(1000));
  EXPECT_FALSE(stalled->IsDone());
  stalled->Abort();
  // An abort still completes the request, so Wait returns with its error set.
  EXPECT_EQ(Wait(stalled).error, "aborted");
}

TEST(WebRequest, WithTheDeviceOfflineNoRequestLeaves) {
  LoopbackServer server;
  // Counted on the server's thread and read on the test's, hence atomic.
  std::atomic<int> seen{0};
  server.Http().Get("/x", [&](const httplib::Request&, httplib::Response& res) {
    ++seen;
    res.set_content("x", "text/plain");
  });
  server.Start();
  eng::WebRequestDesc desc;
  desc.url = server.Base() + "x";
  eng::Device::SetInternetReachable(false);
  const eng::WebResponse sent = Wait(Start(desc.url));
  // The direct call is checked besides the sent request, since each has to respect the offline
  // state.
  const eng::WebResponse performed = eng::PerformWebRequest(desc);
  eng::Device::SetInternetReachable(true);
  EXPECT_EQ(sent.error, "no network");
  EXPECT_EQ(performed.error, "no network");
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(Wait(Start(desc.url)).body, "x") << "back online, requests go out again";
  // Exactly one: the two offline requests were refused for good, not held back until the device
  // was online.
  EXPECT_EQ(seen, 1);
}

// The guard of test runs: any host name ends at the loopback address, looked up nowhere.
TEST(WebRequest, InTestRunsEveryHostNameReachesTheLoopbackOnly) {
  setenv("VIALYN_NET_LOOPBACK_ONLY", "1", 1);
  LoopbackServer server;
  server.Http().Get("/x", [](const httplib::Request& req, httplib::Response& res) {
    // Echoing the Host header shows that the request kept the original name and port although it
    // connected to the loopback server.
    res.set_content(req.get_header_value("Host"), "text/plain");
  });
  server.Start();
  const std::string hostPort = "cdn.example.com:" + std::to_string(server.Port());
  const auto r = Wait(Start("http://" + hostPort + "/x"));
  EXPECT_EQ(r.body, hostPort) << r.error;
}

// The web library's global start-up runs on the thread that sends the first request, before the
// network thread exists: a program quitting a moment later never finds that thread inside it.
TEST(WebRequest, TheWebLibraryIsStartedByTheFirstSenderBeforeSendReturns) {
  // RTLD_NOLOAD yields a handle only if the library is already in the process and never loads it.
  // If it is there before the first send, the check below would prove nothing.
  if (dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) || dlopen("libcurl.so", RTLD_NOW | RTLD_NOLOAD))
    GTEST_SKIP() << "the web library is linked into this build";
  LoopbackServer server;
  server.Http().Get("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
  server.Start();
  const auto r = Start("http://127.0.0.1:" + std::to_string(server.Port()) + "/x");
  // Checked before Wait, so that the library must be present by the time Send has returned.
  EXPECT_TRUE(dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) || dlopen("libcurl.so", RTLD_NOW | RTLD_NOLOAD));
  EXPECT_EQ(Wait(r).body, "x");
}

}  // namespace
