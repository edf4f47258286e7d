/*
 * Edits the theme lists inside the player record and saves them; without a loaded record both
 * edits do nothing.
 */
#include "state/ThemeData.h"

#include <algorithm>

void ThemeData::AddUnlockTheme(const std::string& id) {
  UserData* u = record_.Get();
  if (!u) return;
  auto& list = u->UnlockTheme;
  // A repeated unlock adds no second entry.
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
  record_.Save();
}

void ThemeData::ChangeCurrentTheme(ThemeType kind, const std::string& id) {
  UserData* u = record_.Get();
  if (!u) return;
  const char* key = kind == ThemeType::Conduit ? "TUBE" : kind == ThemeType::Background ? "THEME" : "BALL";
  auto& list = u->CurrentTheme;
  // The kind is recognised by text inside the id: a new ball id replaces the first entry
  // containing "BALL" and moves to the end.
  auto it = std::find_if(list.begin(), list.end(), [key](const std::string& s) { return s.find(key) != std::string::npos; });
  if (it != list.end()) list.erase(it);
  list.push_back(id);
  record_.Save();
}

std::string ThemeData::GetThemeBoosterName(int kind) {
  switch (kind) {
    case 0: return "skin_tube";
    case 1: return "skin_theme";
    case 2: return "skin_ball";
    default: return "";
  }
}
