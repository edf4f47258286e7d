/*
 * Holds the result screens' calculations as functions of their arguments alone, so the same input
 * gives the same answer.
 */
#include "ui/results/LevelResultRules.h"

#include <algorithm>
#include <cmath>

#include "state/LevelCycle.h"
#include "ui/localization/TranslationDefine.h"

namespace LevelResultRules {

float PointerX(double seconds) {
  const double period = 2.0 * PointerHalfPeriod;
  double t = std::fmod(seconds, period);
  // std::fmod keeps the sign of its first argument, so negative times are shifted into the period.
  if (t < 0) t += period;
  // Rises from 0 to 1 and falls back: 0.4 s gives x = 0, 0.8 s gives 390, and 1.2 s is 0 again on
  // the return.
  const double u = t < PointerHalfPeriod ? t / PointerHalfPeriod : 2.0 - t / PointerHalfPeriod;
  return static_cast<float>(-PointerReach + 2.0 * PointerReach * u);
}

int MultiplierAt(float x) {
  const float a = std::fabs(x);
  if (a <= 75.f) return 5;
  if (a <= 195.f) return 4;
  if (a <= 298.f) return 3;
  return 2;
}

int BombContinueCost(int coinContinues) { return std::min(150 + 50 * std::max(0, coinContinues), 250); }

bool IsBoomLevel(const BoomConfig& c, int n) { return OnLevelCycle(n, c.start, c.offset); }

float ThemeFill(int level, int unlockLevel, int p, bool after) {
  const int shown = after ? level : level - 1;
  if (level <= 200 || unlockLevel - p <= 0) {
    if (unlockLevel <= 0) return 1.f;
    return std::clamp(static_cast<float>(shown) / static_cast<float>(unlockLevel), 0.f, 1.f);
  }
  // Measures from the previous unlock: level 250 between 240 and 260 fills 9/20 before the win and
  // 10/20 after.
  return std::clamp(static_cast<float>(shown - p) / static_cast<float>(unlockLevel - p), 0.f, 1.f);
}

const std::vector<std::string>& SuccessTitleKeys(int tubeCount) {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<std::string> few(TranslationDefine::SuccessTitlesFewTubes.begin(),
                                            TranslationDefine::SuccessTitlesFewTubes.end());
  static const std::vector<std::string> many(TranslationDefine::SuccessTitlesManyTubes.begin(),
                                             TranslationDefine::SuccessTitlesManyTubes.end());
  return tubeCount <= 9 ? few : many;
}

std::string Ratio(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

}  // namespace LevelResultRules
