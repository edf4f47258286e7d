#pragma once
// The content-host configuration ("cdn_config") and its holder. The address rewrite reads
// `replace` and `main`/`fallback`; the other members are carried for the services that use them.
#include <string>
#include <vector>

struct CDNConfig {
  bool enable = false;
  std::vector<std::string> replace;  // storage address prefixes removed from an address
  std::string main;                  // base address of the content host
  std::string fallback;              // base address of the fallback host
  int retry = 0;
  int timeout = 0;

  // Reads a "cdn_config" text. False, with the reason in `error`, when it is not a JSON object or a
  // member has the wrong kind; `out` is left as it was then.
  static bool Parse(const std::string& text, CDNConfig& out, std::string& error);
};

class CDNLoader {
 public:
  // Loads the configuration in force now: the remote "cdn_config", else its registered default,
  // else the built-in text. A broken remote text is logged and the built-in one used.
  CDNLoader();
  explicit CDNLoader(CDNConfig config) : config_(std::move(config)) {}

  const CDNConfig& Config() const { return config_; }
  // Query parameters the rewrite keeps.
  std::vector<std::string> protectedParamKeys{"generation"};

 private:
  CDNConfig config_;
};
