#pragma once
// Small enumerations shared across the game's layers.

// The game mode; held by GData::Mode, never stored.
enum class E_GameMode { None = -1, Normal = 0, Specified = 1, Boom = 2, DailyChallenge = 3 };

// Why coins or boosters are granted; selects the currency record sent to analytics.
enum class GetRewardType { LevelSuccess = 0, UseCoin = 1, WatchAD = 2, Free = 3, Fortune = 5, LuckyCoin = 6 };

// The three kinds of theme: tube look ("TUBE_n"), background ("THEME_n"), ball colour set ("BALL_n").
enum class ThemeType { Conduit = 0, Background = 1, Color = 2 };

// Outcome of the last theme-unlock pop-up.
enum class UnlockThemeState { None = 0, Skip = 1, Claim = 2 };

// "Normal", "Specified", ... (the names the script's dump shows).
const char* GameModeName(E_GameMode mode);

// Prefix of a level's name in analytics and currency records: "main_", "S_" or "D_".
const char* LevelFixOf(E_GameMode mode);
// Category of a level in analytics: "main", "special", "bomb_special" or "daily".
const char* LevelCategoryOf(E_GameMode mode);
