#pragma once
// The theme catalogue: every theme of the table "Theme" in row order, the level-unlock track (the
// themes handed out on reaching a level, lowest level first) and the position of the next theme
// to hand out on that track.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Single.h"
#include "engine/routine/Routine.h"
#include "themes/ThemeElement.h"

class TableMgr : public Single<TableMgr> {
  friend class Single<TableMgr>;

 public:
  static TableMgr& GetInstance() { return Instance(); }

  const std::string cfg_ExcelBasePath = "config/";
  const std::string cfg_ThemeName = "Theme";
  std::vector<std::string> TableNameList{cfg_ThemeName};

  // Loads every table of TableNameList and builds the catalogue; then the callback.
  void DoLoadTables(const std::function<void()>& callBack);
  // The same, one table per frame.
  eng::Routine LoadTables(std::function<void()> callBack);

  // Builds the catalogue from the loaded table once (nothing when it is already built).
  void InitThemeList();
  const std::vector<std::shared_ptr<ThemeElement>>& GetAllTheme();
  const std::vector<std::shared_ptr<ThemeElement>>& FreeThemeList() const { return freeThemeList; }
  // The theme with this id, null when the table has none.
  ThemeElement* FindTheme(const std::string& id) const;

  // The last (highest-level) entry of the track and its level; null and 0 for an empty track.
  ThemeElement* MaxFreeElement() const;
  int MaxFreeLevel() const;
  ThemeElement* ToBeUnlockedElement() const { return GetElementByIndex(_toBeUnlockedElementIndex); }
  ThemeElement* NextToBeUnlockedElement() const { return GetElementByIndex(_toBeUnlockedElementIndex + 1); }
  ThemeElement* PreviousUnlockedElement() const;
  ThemeElement* GetElementByIndex(int i) const;
  bool TryGetUnlockElement(int level, ThemeElement*& element) const;
  // Moves the next theme of the track on to the first one above `level` that the player lacks.
  void UpdateToBeUnlockedElement(int level);
  int ToBeUnlockedIndex() const { return _toBeUnlockedElementIndex; }
  // Coins still needed to buy every theme the player does not own.
  int GetNeedCoin() const;
  // A theme on sale for at least 500 coins that the player can afford: background first, then a
  // ball set, then a tube look; states as last computed.
  ThemeElement* GetNeedHintTheme() const;

  // Recomputes every theme's state (after the start-up has settled the owned and in-use lists).
  void RefreshStates();
  // Puts a theme to use: the player record, the kind's re-skin event, the analytics event.
  static void ApplyTheme(ThemeType kind, const std::string& id);

  int PreviousUnLockedLevel = 0;

 private:
  TableMgr() = default;
  void LoadTable(const std::string& name);

  std::vector<std::shared_ptr<ThemeElement>> themeList;
  std::vector<std::shared_ptr<ThemeElement>> freeThemeList;
  std::map<int, ThemeElement*> freeThemeDict;
  int _toBeUnlockedLevel = 0;
  int _toBeUnlockedElementIndex = 0;
};
