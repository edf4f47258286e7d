#pragma once
// Panel identifiers and the layers panels live in. A panel's value is also the index of its template
// in the template list (config/UIData), so the values are fixed; 10, 18, 19 and 20 name no panel and
// keep their positions in the list.
#include <optional>
#include <string>
#include <string_view>

enum class EUIPanel : int {
  Main = 0,
  Game = 1,
  Success = 2,
  Setting = 3,
  Rate = 4,
  Tip = 5,
  Loading = 6,
  ATTView = 7,
  SpecifiedView = 8,
  QuitView = 9,
  ThemeView = 11,
  UnlockThemeView = 12,
  DailyChallengeView = 13,
  LevelCoinView = 14,
  ThemeHintView = 15,
  ADCoinsView = 16,
  FailedView = 17,
  BuyBoosterView = 21,
  FortuneWheelView = 22,
};

// Containers under the UI root, drawn in this order (Normal lowest, Tip on top).
enum class EUILayer : int { Normal = 0, Pop = 1, Mask = 2, Tip = 3 };

// Number of positions in the template list, reserved ones included.
inline constexpr int kUIPanelSlots = 23;

// The identifier's name ("Game", "ThemeView"); "" for a reserved or unknown value.
std::string_view EUIPanelName(EUIPanel panel);
// The panel of that name, if any.
std::optional<EUIPanel> EUIPanelFromName(std::string_view name);
bool IsReservedPanelSlot(int value);
