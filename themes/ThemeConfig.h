#pragma once
// The theme asset "config/ThemeConfig": the coins-for-an-advertisement offer and what every tube
// look, background and ball colour set looks like. Loaded on first use and kept.
#include <string>
#include <vector>

#include "state/GameEnums.h"
#include "themes/ThemeRecords.h"

class ThemeConfig {
 public:
  static ThemeConfig& Instance();
  static void ResetForTests();

  int ADCoins = 0;
  int ADSeconds = 0;
  std::vector<ConduitConfig> conduits;
  std::vector<BackgroundConfig> backgrounds;
  std::vector<ColorConfig> colors;

  const ConduitConfig* GetConduitByID(const std::string& id) const;
  const BackgroundConfig* GetBackgroundByID(const std::string& id) const;
  const ColorConfig* GetColorByID(const std::string& id) const;
  // Tubes, then backgrounds, then ball sets.
  const ThemeBaseConfig* GetThemeConfigByID(const std::string& id) const;
  // Position of the id in the kind's list; -1 when absent.
  int GetThemeTypeIndex(ThemeType kind, const std::string& id) const;

  // The records of the themes in use (GData's in-use list); null when the id is unknown.
  const ConduitConfig* CurrentConduit() const;
  const BackgroundConfig* CurrentBackground() const;
  const ColorConfig* CurrentBall() const;
  // Entry i of the ball set in use ("" when out of range): ball colour n uses entry n - 1.
  std::string GetBallSkin(int i) const;

  // Hands the tube look and the ball set in use to the board, which re-reads them on the
  // re-skin events and when it builds a level.
  void PushToBoard() const;

 private:
  ThemeConfig() = default;
  void Load();
};
