/*
 * Turns the services JSON text into a typed configuration. Parse checks the text as a whole first,
 * then fills each section separately through Read, so a missing section does not prevent the
 * others from being read. Any exception on the way discards the partly filled result.
 */
#include "sdk/ZelkoServicesConfig.h"

#include <nlohmann/json.hpp>

#include "engine/JsonSafe.h"

namespace {
template <class T>
void Read(const nlohmann::json& j, const char* name, T& field) {
  eng::ReadMember(j, name, field);
}
}  // namespace

std::optional<ZelkoServicesConfig> ZelkoServicesConfig::Parse(const std::string& text, std::string* error) {
  // Empty text counts as no configuration rather than a failure, so *error is left untouched.
  if (text.empty()) return std::nullopt;
  try {
    nlohmann::json j;
    std::string why;
    if (!eng::ParseJsonBounded(text, j, why)) throw std::runtime_error(why);
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    ZelkoServicesConfig c;
    Read(j, "version", c.version);
    // A section that is absent or not an object leaves its optional empty, while an empty object
    // still sets it. Readers must test the optional before using its members.
    if (auto it = j.find("app_settings"); it != j.end() && it->is_object()) {
      AppSettings a;
      Read(*it, "bundle_id", a.bundle_id);
      Read(*it, "support_email", a.support_email);
      Read(*it, "privacy_url", a.privacy_url);
      Read(*it, "terms_url", a.terms_url);
      Read(*it, "android_store", a.android_store);
      Read(*it, "ios_store", a.ios_store);
      c.app_settings = a;
    }
    if (auto it = j.find("parameters"); it != j.end() && it->is_object()) {
      Parameters p;
      Read(*it, "enable_keywords", p.enable_keywords);
      Read(*it, "tch_020", p.tch_020);
      Read(*it, "using_uuid", p.using_uuid);
      Read(*it, "dma_map_rule", p.dma_map_rule);
      Read(*it, "dma_country_check", p.dma_country_check);
      Read(*it, "enable_errorlog", p.enable_errorlog);
      Read(*it, "ads_compliance", p.ads_compliance);
      Read(*it, "cdn_host", p.cdn_host);
      Read(*it, "token_vaild_time", p.token_vaild_time);
      c.parameters = p;
    }
    if (auto it = j.find("attribution"); it != j.end() && it->is_object()) {
      Attribution a;
      // Each position is checked on its own because the array may be short or mixed: ["a", 5]
      // gives android_token "a" and leaves ios_token empty.
      if (auto t = it->find("app_tokens"); t != it->end() && t->is_array()) {
        if (t->size() > 0 && (*t)[0].is_string()) a.android_token = (*t)[0].get<std::string>();
        if (t->size() > 1 && (*t)[1].is_string()) a.ios_token = (*t)[1].get<std::string>();
      }
      Read(*it, "event_tokens", a.event_tokens);
      c.attribution = a;
    }
    if (auto it = j.find("social"); it != j.end() && it->is_object()) Read(*it, "app_id", c.social_app_id);
    return c;
  } catch (const std::exception& e) {
    // The reason is written only when the caller passed a string for it.
    if (error) *error = e.what();
    return std::nullopt;
  }
}
