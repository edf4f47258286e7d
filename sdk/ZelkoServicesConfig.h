#pragma once
// The services configuration, a JSON text under the remote key "zelko_services" (default: the
// resource "zelko_services"). Only the members the facade reads are kept.
#include <optional>
#include <string>
#include <vector>

struct ZelkoServicesConfig {
  struct AppSettings {
    std::string bundle_id, support_email, privacy_url, terms_url, android_store, ios_store;
  };
  struct Parameters {
    bool enable_keywords = false;
    double tch_020 = 0;
    bool using_uuid = false;
    std::string dma_map_rule;
    bool dma_country_check = false;
    bool enable_errorlog = false;
    bool ads_compliance = false;
    std::string cdn_host;
    int token_vaild_time = 604800;
  };
  struct Attribution {
    std::string android_token, ios_token;  // elements 0 and 1 of app_tokens; "" when missing
    std::vector<std::string> event_tokens;
  };
  long long version = 0;
  std::optional<AppSettings> app_settings;
  std::optional<Parameters> parameters;
  std::optional<Attribution> attribution;
  std::string social_app_id;

  // Parses the text; an empty or unreadable text gives no configuration (with the reason in *error).
  static std::optional<ZelkoServicesConfig> Parse(const std::string& text, std::string* error = nullptr);
};
