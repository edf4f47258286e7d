/*
 * Builds the theme catalogue from the loaded table and answers questions about unlocking, prices
 * and the theme in use. Loading fills themeList in row order, and entries that belong to the level
 * track also go into freeThemeList, sorted by level, and into a lookup by level.
 * UpdateToBeUnlockedElement moves a cursor along the sorted track, and the getters for the next
 * and previous theme read from that cursor. Purchase hints rely on each theme's stored state, so
 * RefreshStates has to run after ownership or use changes.
 */
#include "themes/TableMgr.h"

#include <algorithm>
#include <cstdint>

#include "analytics/BallAnalytics.h"
#include "core/EventMgr.h"
#include "core/SafeMath.h"
#include "core/GEvent.h"
#include "engine/Log.h"
#include "engine/routine/RoutineMgr.h"
#include "state/GData.h"
#include "themes/TableReader.h"
#include "themes/ThemeConfig.h"

namespace {
bool Owns(const std::string& id) {
  const auto& owned = GData::Instance().UnlockThmeList();
  return std::find(owned.begin(), owned.end(), id) != owned.end();
}
}  // namespace

void TableMgr::LoadTable(const std::string& name) {
  TableReader::LoadResouceTable(cfg_ExcelBasePath + name, name, nullptr, false);
  // Built straight after the load, so the catalogue is ready before any callback runs.
  if (name == cfg_ThemeName) InitThemeList();
}

void TableMgr::DoLoadTables(const std::function<void()>& callBack) {
  for (const auto& name : TableNameList) LoadTable(name);
  if (callBack) callBack();
}

eng::Routine TableMgr::LoadTables(std::function<void()> callBack) {
  // A copy, because the coroutine is suspended between tables and the public list could change
  // meanwhile.
  const std::vector<std::string> names = TableNameList;
  for (const auto& name : names) {
    LoadTable(name);
    // Also waits after the last table, so the callback runs one frame after the final load.
    co_await eng::NextFrame();
  }
  if (callBack) callBack();
}

void TableMgr::InitThemeList() {
  // An empty list doubles as the "not built" mark, so a call made before the table is loaded does
  // no harm and a later one builds it.
  if (!themeList.empty()) return;
  const int rows = TableReader::GetTableTotleRowNum(cfg_ThemeName);
  for (int r = 0; r < rows; ++r) {
    auto e = std::make_shared<ThemeElement>(TableReader::GetStringFromTable(cfg_ThemeName, r, "ID"),
                                            TableReader::GetIntFromTable(cfg_ThemeName, r, "Level"),
                                            TableReader::GetIntFromTable(cfg_ThemeName, r, "Coin"));
    if (e->IsTrackEntry()) {
      // The first row with a level keeps it. If two rows both have level 10, the second stays in
      // themeList but never joins the track.
      if (freeThemeDict.count(e->level) != 0)
        eng::Log::Error("theme table: track level " + std::to_string(e->level) + " used twice; " + e->id +
                        " is left off the track");
      else {
        freeThemeList.push_back(e);
        // A plain pointer: the shared pointers in the two lists own the element and keep it alive.
        freeThemeDict[e->level] = e.get();
      }
    }
    themeList.push_back(e);
  }
  // MaxFreeElement takes the last entry and the cursor walks upwards, so both need ascending
  // levels. Sorting moves only the shared pointers, so those in freeThemeDict stay valid.
  std::stable_sort(freeThemeList.begin(), freeThemeList.end(),
                   [](const auto& a, const auto& b) { return a->level < b->level; });
}

const std::vector<std::shared_ptr<ThemeElement>>& TableMgr::GetAllTheme() {
  InitThemeList();
  return themeList;
}

ThemeElement* TableMgr::FindTheme(const std::string& id) const {
  // Searches only what is already built; unlike GetAllTheme it does not build the catalogue.
  for (const auto& e : themeList)
    if (e->id == id) return e.get();
  return nullptr;
}

ThemeElement* TableMgr::MaxFreeElement() const { return freeThemeList.empty() ? nullptr : freeThemeList.back().get(); }
int TableMgr::MaxFreeLevel() const { return freeThemeList.empty() ? 0 : freeThemeList.back()->level; }

ThemeElement* TableMgr::GetElementByIndex(int i) const {
  // Callers pass the cursor plus or minus one without checking, and get null off either end.
  if (i < 0 || i >= static_cast<int>(freeThemeList.size())) return nullptr;
  return freeThemeList[static_cast<size_t>(i)].get();
}

ThemeElement* TableMgr::PreviousUnlockedElement() const {
  // Zero means that no track entry has been passed yet.
  if (PreviousUnLockedLevel <= 0) return nullptr;
  return GetElementByIndex(_toBeUnlockedElementIndex - 1);
}

bool TableMgr::TryGetUnlockElement(int level, ThemeElement*& element) const {
  // Only an exact level matches; on a miss the caller's pointer is set to null.
  auto it = freeThemeDict.find(level);
  element = it == freeThemeDict.end() ? nullptr : it->second;
  return element != nullptr;
}

void TableMgr::UpdateToBeUnlockedElement(int level) {
  if (level < _toBeUnlockedLevel) {
    const ThemeElement* next = ToBeUnlockedElement();
    eng::Log::Error("theme track: level " + std::to_string(level) + " is below the level already examined (" +
                    std::to_string(_toBeUnlockedLevel) + ", next theme " + (next ? next->id : "none") + ")");
    return;
  }
  bool metAbove = false;
  // With track levels 5, 10 and 15, level 7 and the theme of 10 not owned: 5 is passed over, 10 is
  // the first above, PreviousUnLockedLevel becomes 5 and the cursor 1. If 10 is owned already, the
  // walk goes on and the cursor becomes 2, while PreviousUnLockedLevel stays 5.
  for (size_t i = 0; i < freeThemeList.size(); ++i) {
    const ThemeElement& e = *freeThemeList[i];
    // Recorded for passed entries too, so it ends as the level of the last entry looked at, which
    // the check at the top compares with.
    _toBeUnlockedLevel = e.level;
    if (e.level <= level) continue;
    if (!metAbove) {
      metAbove = true;
      if (i > 0) PreviousUnLockedLevel = freeThemeList[i - 1]->level;
    }
    if (!Owns(e.id)) {
      _toBeUnlockedElementIndex = static_cast<int>(i);
      return;
    }
  }
  // Nothing is left to hand out: the cursor stands one past the end, so ToBeUnlockedElement gives
  // null.
  _toBeUnlockedElementIndex = static_cast<int>(freeThemeList.size());
}

int TableMgr::GetNeedCoin() const {
  // The table's prices are each within int; their sum need not be.
  std::int64_t sum = 0;
  // Summed in 64 bits and clamped on return, since two prices of 1500000000 already exceed a
  // 32-bit int.
  for (const auto& e : themeList) sum += e->GetNeedCoin();
  return ClampToInt(sum);
}

ThemeElement* TableMgr::GetNeedHintTheme() const {
  constexpr int kMinHintPrice = 500;
  const int coins = GData::Instance().Coins();
  // One slot per kind, indexed by the value of ThemeType, so its values must stay within 0 to 2.
  ThemeElement* first[3] = {nullptr, nullptr, nullptr};
  for (const auto& e : themeList) {
    const int need = e->GetNeedCoin();
    // Both limits are inclusive: a price of 500 qualifies for a player with exactly 500 coins.
    if (e->state != ThemeState::LockCoin || need < kMinHintPrice || need > coins) continue;
    ThemeElement*& slot = first[static_cast<int>(e->theme_type)];
    // Only the first match in table order is kept for each kind.
    if (slot == nullptr) slot = e.get();
  }
  if (first[static_cast<int>(ThemeType::Background)]) return first[static_cast<int>(ThemeType::Background)];
  if (first[static_cast<int>(ThemeType::Color)]) return first[static_cast<int>(ThemeType::Color)];
  return first[static_cast<int>(ThemeType::Conduit)];
}

void TableMgr::RefreshStates() {
  for (const auto& e : themeList) e->RefreshState();
}

void TableMgr::ApplyTheme(ThemeType kind, const std::string& id) {
  // The order matters: the record changes first, PushToBoard then hands over what is now in use,
  // and only then does the event make listeners redraw.
  GData::Instance().ChangeCurrentTheme(kind, id);
  ThemeConfig::Instance().PushToBoard();
  switch (kind) {
    case ThemeType::Color:
      EventMgr::Trigger(GEvent::ChangeBallSkin);
      BallAnalytics::UseColor();
      break;
    case ThemeType::Background:
      EventMgr::Trigger(GEvent::ChangeBackgroundTheme);
      BallAnalytics::UseBackground();
      break;
    case ThemeType::Conduit:
      EventMgr::Trigger(GEvent::ChangeTubeTheme);
      BallAnalytics::UseTube();
      break;
  }
}
