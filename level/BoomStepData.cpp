/*
 * Parses two comma-separated budget tables, then turns a level's full budget into a series of
 * shrinking grants. GetDefaultStep picks and stores the full budget and hands over to
 * GetPlaySteps, which counts the grants, so the lookup itself uses up the first one. The lookup
 * leaves that count alone; only Reset sets it back to zero.
 */
#include "level/BoomStepData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include "engine/Log.h"

namespace {

// One table entry: `count` decimal numbers joined by hyphens, nothing else.
bool ParseEntry(const std::string& entry, size_t count, std::vector<int>& out) {
  out.clear();
  size_t pos = 0;
  // The test includes the end position so that a trailing hyphen, as in "3-", yields an empty last
  // number and is refused.
  while (pos <= entry.size()) {
    size_t end = entry.find('-', pos);
    if (end == std::string::npos) end = entry.size();
    const char* first = entry.data() + pos;
    const char* last = entry.data() + end;
    int v = 0;
    auto [ptr, ec] = std::from_chars(first, last, v);
    // The whole piece must be a number in int range: "12x" stops early and is refused. A minus
    // sign cannot occur, as it reads as a separator.
    if (first == last || ec != std::errc() || ptr != last) return false;
    out.push_back(v);
    pos = end + 1;
  }
  return out.size() == count;
}

template <class F>
void ForEachEntry(const std::string& text, size_t count, const char* table, F add) {
  std::stringstream in(text);
  std::string entry;
  std::vector<int> v;
  while (std::getline(in, entry, ',')) {
    // Spaces inside an entry go too, so "1 2-30" is read as 12-30.
    entry.erase(std::remove_if(entry.begin(), entry.end(), [](unsigned char c) { return std::isspace(c); }),
                entry.end());
    if (entry.empty()) continue;
    if (ParseEntry(entry, count, v)) add(v);
    else eng::Log::Error(std::string("BoomStepData: bad ") + table + " entry '" + entry + "' skipped");
  }
}

}  // namespace

BoomStepData::BoomStepData(const std::string& guide_step, const std::string& step) {
  ForEachEntry(guide_step, 2, "guide_step", [this](const std::vector<int>& v) { GuideSteps.push_back({v[0], v[1]}); });
  ForEachEntry(step, 3, "step", [this](const std::vector<int>& v) { BoomSteps.push_back({v[0], v[1], v[2]}); });
  if (GuideSteps.empty() && BoomSteps.empty()) eng::Log::Error("BoomStepData: both step tables are empty");
}

int BoomStepData::GetPlaySteps() {
  // The cap sets the floor. A full budget of 40 grants 40, 40, 35, 30, 25, then 20 from there on;
  // one of 30 ends at 15.
  _playTimes = std::min(_playTimes, _maxStep >= 35 ? 5 : 4);
  const int budget = _maxStep - std::max(0, 5 * _playTimes - 5);
  CurrentStep = budget;
  ++_playTimes;
  return budget;
}

int BoomStepData::GetDefaultStep(int level, int colors, int sections) {
  int budget = 0;
  auto guide = std::find_if(GuideSteps.begin(), GuideSteps.end(), [level](const auto& g) { return g.Level == level; });
  auto table = std::find_if(BoomSteps.begin(), BoomSteps.end(),
                            [&](const auto& s) { return s.Color == colors && s.Section == sections; });
  // A guide entry for the level wins over the table by colours and capacity.
  if (guide != GuideSteps.end()) {
    budget = guide->Step;
  } else if (table != BoomSteps.end()) {
    budget = table->Step;
  } else {
    budget = BoomSteps.empty() ? 0 : BoomSteps.back().Step;
    eng::Log::Error("BoomStepData: no step entry for " + std::to_string(colors) + " colours and capacity " +
                    std::to_string(sections) + "; using " + std::to_string(budget));
  }
  CurrentStep = budget;
  _maxStep = budget;
  return GetPlaySteps();
}
