/*
 * Turns the configuration text into a ZelkoServicesConfig. Parse first requires a JSON object,
 * then sends the top level and each named part through ReadStrict, whose exception on a misfit
 * member unwinds to the single catch in Parse and discards everything read so far. ReadPart
 * instead gives nullopt for a part that is absent or not an object, so the remaining parts still
 * load.
 */
#include "sdk/ZelkoServicesConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/JsonSafe.h"
#include "state/storage/RecordJson.h"

namespace {

using Json = nlohmann::json;

template <class T>
void ReadStrict(const Json& j, T& out) {
  record_json::ReadFields(
      j, out,
      [](const char* name, const Json& value) {
        throw std::runtime_error(std::string("member ") + name + " does not fit its field: " +
                                 eng::ShortJsonForLog(value));
      },
      /*nullKeeps=*/true);
}

// A part of the configuration, when the text holds it as an object.
template <class T>
std::optional<T> ReadPart(const Json& j, const char* name) {
  auto it = j.find(name);
  if (it == j.end() || !it->is_object()) return std::nullopt;
  T part;
  ReadStrict(*it, part);
  return part;
}

struct Top {
  long long version = 0;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("version", s.version);
  }
};

struct Social {
  std::string app_id;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("app_id", s.app_id);
  }
};

}  // namespace

std::optional<ZelkoServicesConfig> ZelkoServicesConfig::Parse(const std::string& text, std::string* error) {
  // Empty text leaves before the try, so *error keeps whatever the caller had in it.
  if (text.empty()) return std::nullopt;
  try {
    Json j;
    std::string why;
    if (!eng::ParseJsonBounded(text, j, why)) throw std::runtime_error(why);
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    ZelkoServicesConfig c;
    Top top;
    ReadStrict(j, top);
    c.version = top.version;
    c.app_settings = ReadPart<AppSettings>(j, "app_settings");
    c.parameters = ReadPart<Parameters>(j, "parameters");
    c.attribution = ReadPart<Attribution>(j, "attribution");
    if (c.attribution) {
      // The two platform tokens are the first two entries; an entry of another kind is no token.
      const auto& t = j["attribution"].value("app_tokens", Json());
      // A missing app_tokens arrives here as null, and both tokens stay empty. Each entry is
      // checked on its own: ["a", 5] sets android_token to "a" and leaves ios_token empty without
      // refusing the text.
      if (t.is_array()) {
        if (t.size() > 0 && t[0].is_string()) c.attribution->android_token = t[0].get<std::string>();
        if (t.size() > 1 && t[1].is_string()) c.attribution->ios_token = t[1].get<std::string>();
      }
    }
    if (auto social = ReadPart<Social>(j, "social")) c.social_app_id = social->app_id;
    return c;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}
