/*
 * Reads the remote switch for keyword tagging. Enabled fetches the text and Parse judges it; any
 * failure counts as off.
 */
#include "analytics/KeywordsConfig.h"

#include <nlohmann/json.hpp>

#include "engine/JsonSafe.h"
#include "sdk/ZelkoSDK.h"

bool KeywordsConfig::Parse(const std::string& text, std::string& error) {
  // An empty text means off with no error set, so a missing setting is not reported to the crash
  // service.
  if (text.empty()) return false;
  nlohmann::json j;
  if (!eng::ParseJsonBounded(text, j, error)) return false;
  KeywordsConfig c;
  try {
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    eng::ReadMember(j, "enable", c.enable);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return c.enable;
}

bool KeywordsConfig::Enabled() {
  std::string error;
  const bool on = Parse(ZelkoSDK::Runtime().remote.GetString(kKey, ""), error);
  // Parse returns false both for "off" and for a failure; only the error text tells them apart.
  if (!error.empty()) ZelkoSDK::Runtime().crash.Exception(std::string("KeywordsConfig: ") + error);
  return on;
}
