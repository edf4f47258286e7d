/*
 * Reads the two picture lists from the JSON resource and hands out entries by index, pulling an
 * index outside the list to its nearest end.
 */
#include "daily/DailyChallengeGemConfig.h"

#include "engine/Log.h"
#include "engine/Resources.h"

const std::string& DailyChallengeGemConfig::Pick(const std::vector<std::string>& list, int index) {
  static const std::string none;
  if (list.empty()) return none;
  if (index < 0) index = 0;
  return index < static_cast<int>(list.size()) ? list[index] : list.back();
}

DailyChallengeGemConfig DailyChallengeGemConfig::Load() {
  DailyChallengeGemConfig c;
  auto j = eng::Resources::LoadJson(ResourcePath);
  if (!j || !j->is_object()) return c;
  auto read = [&](const char* key, std::vector<std::string>& out) {
    auto it = j->find(key);
    if (it == j->end() || !it->is_array()) return;
    // Entries that are not strings are skipped without leaving a gap, so those after them move
    // down one index.
    for (const auto& e : *it)
      if (e.is_string()) out.push_back(e.get<std::string>());
  };
  read("Gems", c.Gems);
  read("EmptyGems", c.EmptyGems);
  if (c.Gems.empty()) eng::Log::Error(std::string(ResourcePath) + ": no gem pictures");
  return c;
}
