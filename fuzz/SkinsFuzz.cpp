// Skin files, ball-colour files and colour texts.
#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "board/SkinConfig.h"
#include "engine/JsonSafe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  (void)ParseSkinColor(text);
  nlohmann::json j;
  std::string error;
  if (!eng::ParseJsonBounded(text, j, error)) return 0;
  // An unreadable file is the catalogue's error path (it keeps the built-in skin).
  try {
    (void)SkinConfig::FromJson(j);
  } catch (const nlohmann::json::exception&) {
  }
  try {
    const SkinBallColors colors = SkinBallColors::FromJson(j);
    for (int i = -3; i < 20; ++i) (void)colors.ColorOf(i);
  } catch (const nlohmann::json::exception&) {
  }
  return 0;
}
