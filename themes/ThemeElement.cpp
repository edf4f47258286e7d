/*
 * Derives a theme's kind from its id, and its state from its level and price and the player's
 * level, owned list and in-use list. RefreshState is more than a query: it can add the theme to
 * the owned list in GData, and it runs from the constructor. The stored state is a snapshot, so it
 * has to be refreshed after those lists or the level change.
 */
#include "themes/ThemeElement.h"

#include <algorithm>

#include "analytics/BallAnalytics.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"

namespace {
// Category of an obtained theme in the analytics event (0 is an unlock pop-up's claim).
constexpr int kThemeCategory = 1;

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

const char* ThemeStateName(ThemeState state) {
  switch (state) {
    case ThemeState::Selected: return "Selected";
    case ThemeState::LockLevel: return "LockLevel";
    case ThemeState::LockCoin: return "LockCoin";
    case ThemeState::LockAd: return "LockAd";
    case ThemeState::Unlock: return "Unlock";
  }
  return "Unlock";
}

// theme_type is declared before id, so KindOf reads themeId before it is moved from; swapping the
// members in the class would break this.
ThemeElement::ThemeElement(std::string themeId, int themeLevel, int themeCoins)
    : theme_type(KindOf(themeId)), id(std::move(themeId)), coins(themeCoins), level(themeLevel) {
  RefreshState();
}

ThemeType ThemeElement::KindOf(const std::string& id) {
  // "BALL_3" gives "BALL"; without an underscore the whole id is the prefix.
  const std::string prefix = id.substr(0, id.find('_'));
  if (prefix == "THEME") return ThemeType::Background;
  if (prefix == "BALL") return ThemeType::Color;
  return ThemeType::Conduit;
}

const char* ThemeElement::KindKey(ThemeType kind) {
  switch (kind) {
    case ThemeType::Background: return "THEME";
    case ThemeType::Color: return "BALL";
    default: return "TUBE";
  }
}

void ThemeElement::RefreshState() {
  auto& data = GData::Instance();
  if (coins == 0 && level == 0 && !Contains(data.UnlockThmeList(), id)) data.AddUnlockTheme(id);
  // In use wins over owned, and both win over the level and price locks.
  if (Contains(data.CurrentThemeList(), id)) {
    state = ThemeState::Selected;
  } else if (Contains(data.UnlockThmeList(), id)) {
    state = ThemeState::Unlock;
  } else if (data.Level() < level) {
    // At player level 9, a level 10 theme stops here whatever its price.
    state = ThemeState::LockLevel;
  } else if (coins <= 0) {
    state = ThemeState::LockAd;
    if (!ConfigMgr::ThemeAdConfig().enable) {
      // Without theme advertisements a theme that is not sold is simply given.
      data.AddUnlockTheme(id);
      BallAnalytics::OnGetThemeUse(kThemeCategory, id);
      state = ThemeState::Unlock;
    }
  } else {
    state = ThemeState::LockCoin;
  }
}

int ThemeElement::GetNeedCoin() const {
  auto& data = GData::Instance();
  if (Contains(data.CurrentThemeList(), id) || Contains(data.UnlockThmeList(), id)) return 0;
  return coins;
}
