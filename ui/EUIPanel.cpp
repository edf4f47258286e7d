/*
 * Converts between panel values and names through one table indexed by the enum's value, so the
 * table's order must follow the enum. Reserved positions hold empty names.
 */
#include "ui/EUIPanel.h"

#include <array>

namespace {
constexpr std::array<std::string_view, kUIPanelSlots> kNames = {
    "Main",          "Game",           "Success",        "Setting",         "Rate",
    "Tip",           "Loading",        "ATTView",        "SpecifiedView",   "QuitView",
    "",              "ThemeView",      "UnlockThemeView", "DailyChallengeView", "LevelCoinView",
    "ThemeHintView", "ADCoinsView",    "FailedView",     "",                "",
    "",              "BuyBoosterView", "FortuneWheelView",
};
}  // namespace

std::string_view EUIPanelName(EUIPanel panel) {
  int v = static_cast<int>(panel);
  // The range check covers values cast from arbitrary integers: 23 gives an empty name, as does
  // reserved slot 10.
  return v >= 0 && v < kUIPanelSlots ? kNames[static_cast<size_t>(v)] : std::string_view{};
}

std::optional<EUIPanel> EUIPanelFromName(std::string_view name) {
  // Without this, an empty name would match slot 10 and return a reserved value.
  if (name.empty()) return std::nullopt;
  for (int v = 0; v < kUIPanelSlots; ++v)
    if (kNames[static_cast<size_t>(v)] == name) return static_cast<EUIPanel>(v);
  return std::nullopt;
}

bool IsReservedPanelSlot(int value) { return value == 10 || value == 18 || value == 19 || value == 20; }
