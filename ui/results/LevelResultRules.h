#pragma once
// The arithmetic of the level result screens, apart from their pictures: the level-coins pointer
// and its multiplier bands, the bomb continue price, which special levels are bomb levels, the
// theme-unlock fill and the success titles.
#include <string>
#include <vector>

#include "state/ConfigRecords.h"

namespace LevelResultRules {

// Coins of one level-coins reward before the multiplier.
constexpr int LevelCoinsBase = 40;
// The pointer runs from -PointerReach to +PointerReach in PointerHalfPeriod seconds and back.
constexpr float PointerReach = 390.f;
constexpr float PointerHalfPeriod = 0.8f;

// Pointer x after `seconds` of swinging (starting at -PointerReach).
float PointerX(double seconds);
// |x| <= 75: 5; <= 195: 4; <= 298: 3; beyond: 2.
int MultiplierAt(float x);

// Price of the next coin continue of a bomb level after `coinContinues` bought: 150, 200, 250, 250...
int BombContinueCost(int coinContinues);

// Whether special level n is a bomb level (the level controller arms a bomb on exactly these).
bool IsBoomLevel(const BoomConfig& config, int n);

// The theme-unlock bar: fill before (`after` false) and after the win's animation, for the player's
// normal level, the theme's unlock level and the level at which the previous theme unlocked.
float ThemeFill(int level, int unlockLevel, int previousUnlockLevel, bool after);

// The title keys the success panel picks from, by the number of tubes of the level.
const std::vector<std::string>& SuccessTitleKeys(int tubeCount);

// "{0}/{1}" with two numbers.
std::string Ratio(int a, int b);

}  // namespace LevelResultRules
