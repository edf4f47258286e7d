#pragma once
// A theme's state for the player, recomputed from the owned and in-use lists on demand.
enum class ThemeState { Selected = 0, LockLevel = 1, LockCoin = 2, LockAd = 3, Unlock = 4 };

const char* ThemeStateName(ThemeState state);
