#pragma once
// The month's trophy pictures (resource "Config/Gem"): one gem per month of the year, full, and the
// dim form shown under it while the month fills up.
#include <string>
#include <vector>

struct DailyChallengeGemConfig {
  static constexpr const char* ResourcePath = "Config/Gem";

  std::vector<std::string> Gems;       // picture paths, entry m - 1 for month m
  std::vector<std::string> EmptyGems;  // the same gems unfilled

  // Entry `index`; past the end the last entry, an empty list no picture ("").
  static const std::string& Pick(const std::vector<std::string>& list, int index);
  const std::string& Gem(int index) const { return Pick(Gems, index); }
  const std::string& EmptyGem(int index) const { return Pick(EmptyGems, index); }

  // Reads the resource; a missing or unreadable one gives no pictures (logged).
  static DailyChallengeGemConfig Load();
};
