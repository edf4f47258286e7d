#pragma once
// The services configuration, a JSON text under the remote key "zelko_services" (default: the
// resource "zelko_services"). Only the members the facade reads are kept. Each part lists its members
// once (Fields) and is read with the strict rules of the stored records: a member of the wrong kind
// refuses the whole text; a part that is not an object is left out.
#include <optional>
#include <string>
#include <vector>

struct ZelkoServicesConfig {
  struct AppSettings {
    std::string bundle_id, support_email, privacy_url, terms_url, android_store, ios_store;
    template <class S, class V>
    static void Fields(S& s, V&& v) {
      v("bundle_id", s.bundle_id);
      v("support_email", s.support_email);
      v("privacy_url", s.privacy_url);
      v("terms_url", s.terms_url);
      v("android_store", s.android_store);
      v("ios_store", s.ios_store);
    }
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
    template <class S, class V>
    static void Fields(S& s, V&& v) {
      v("enable_keywords", s.enable_keywords);
      v("tch_020", s.tch_020);
      v("using_uuid", s.using_uuid);
      v("dma_map_rule", s.dma_map_rule);
      v("dma_country_check", s.dma_country_check);
      v("enable_errorlog", s.enable_errorlog);
      v("ads_compliance", s.ads_compliance);
      v("cdn_host", s.cdn_host);
      v("token_vaild_time", s.token_vaild_time);
    }
  };
  struct Attribution {
    std::string android_token, ios_token;  // elements 0 and 1 of app_tokens; "" when missing
    std::vector<std::string> event_tokens;
    template <class S, class V>
    static void Fields(S& s, V&& v) {
      v("event_tokens", s.event_tokens);
    }
  };
  long long version = 0;
  std::optional<AppSettings> app_settings;
  std::optional<Parameters> parameters;
  std::optional<Attribution> attribution;
  std::string social_app_id;

  // Parses the text; an empty or unreadable text gives no configuration (with the reason in *error).
  static std::optional<ZelkoServicesConfig> Parse(const std::string& text, std::string* error = nullptr);
};
