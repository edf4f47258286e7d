/*
 * Changes coins in the player record and booster stocks in the preference store, and passes the
 * changes through Tell to one observer list shared by all wallets. Coin changes need a loaded
 * record and stop without one, while Grant and Spend work on the store alone. SetStock and UseTube
 * both end in those two, so their changes are reported and flushed the same way.
 */
#include "state/WalletData.h"

#include <algorithm>
#include <vector>

#include "core/SafeMath.h"
#include "engine/Log.h"
#include "state/ConfigMgr.h"
#include "state/storage/StorageTool.h"

namespace {
constexpr const char* kUndoTagKey = "UndoTag";
constexpr const char* kUndoAdGuideKey = "UndoAdGuide";

struct Entry {
  int id;
  WalletData::Observer fn;
};
// Built on first call, so an observer can register even during static initialisation.
std::vector<Entry>& Observers() {
  static std::vector<Entry> o;
  return o;
}

// Decides which grants also raise NonIapCoin and send an Earn report; other rewards change the
// coin balance only.
bool IsEarnedReward(GetRewardType reward) {
  switch (reward) {
    case GetRewardType::LevelSuccess:
    case GetRewardType::WatchAD:
    case GetRewardType::Free:
    case GetRewardType::Fortune:
    case GetRewardType::LuckyCoin: return true;
    default: return false;
  }
}
}  // namespace

// Ids start at 1 and are not reused, so 0 can stand for no observer.
int WalletData::Observe(Observer observer) {
  static int next = 0;
  Observers().push_back({++next, std::move(observer)});
  return next;
}

void WalletData::StopObserving(int id) {
  std::erase_if(Observers(), [id](const Entry& e) { return e.id == id; });
}

// Takes its own copy to fill in the label. Observers run synchronously over the live list, so one
// must not add or remove observers during its call.
void WalletData::Tell(CurrencyChange change) const {
  if (change.kind == CurrencyChange::Kind::Earn || change.kind == CurrencyChange::Kind::Spend)
    change.label = levelLabel_ ? levelLabel_() : "";
  for (const auto& e : Observers()) e.fn(change);
}

// ---------------------------------------------------------------- coins

bool WalletData::UseCoins(int n) {
  // Spending the exact balance is allowed and leaves 0; a refused spend changes and reports
  // nothing.
  UserData* u = record_.Get();
  if (!u || u->Coins < n) return false;
  u->Coins = SatSub(u->Coins, n);
  record_.Save();
  Tell({CurrencyChange::Kind::Balance, "coin", 0, u->Coins});
  return true;
}

void WalletData::AddCoins(int n, GetRewardType reward) {
  UserData* u = record_.Get();
  if (!u) {
    eng::Log::Error("GData: coins granted before the player record was loaded");
    return;
  }
  u->Coins = SatAdd(u->Coins, n);
  Tell({CurrencyChange::Kind::Balance, "coin", 0, u->Coins});
  if (IsEarnedReward(reward)) {
    u->NonIapCoin = SatAdd(u->NonIapCoin, n);
    Tell({CurrencyChange::Kind::NonIapBalance, "coin", 0, u->NonIapCoin});
    Tell({CurrencyChange::Kind::Earn, "coin", n, u->Coins, reward, ""});
  }
  // One save covers both counters, after the observers have run.
  record_.Save();
}

int WalletData::LevelCoinsNeedWinTimes() const {
  auto c = ConfigMgr::LevelCoinsConfig();
  if (c.wintimes.empty()) return 0;
  // The stored index may lie beyond a shorter table: index 4 with three entries reads the last
  // one.
  int i = std::clamp(record_.U().LevelCoinIndex, 0, static_cast<int>(c.wintimes.size()) - 1);
  return c.wintimes[static_cast<size_t>(i)];
}

// Returns whether the step now reached is full. With wintimes {3, 5}, index 0 and progress 2, this
// call gives 3 and true; the next one starts over at progress 1, index 1, and needs 5.
bool WalletData::AddCoinProgress() {
  UserData* u = record_.Get();
  if (!u) return false;
  auto c = ConfigMgr::LevelCoinsConfig();
  int size = static_cast<int>(c.wintimes.size());
  if (u->LevelCoinProgress < LevelCoinsNeedWinTimes()) {
    u->LevelCoinProgress += 1;
  } else {
    u->LevelCoinProgress = 1;
    u->LevelCoinIndex = SatAdd(u->LevelCoinIndex, 1);
    // Wrap to the second entry: the first applies to the first reward only. A table of one entry
    // has no second, so it stays on its only entry.
    if (u->LevelCoinIndex >= size) u->LevelCoinIndex = size > 1 ? 1 : 0;
  }
  record_.Save();
  return FullCoinProgress();
}

// ---------------------------------------------------------------- boosters

int WalletData::Stock(const BoosterStock& s) const { return StorageTool::GetInt(s.key); }

void WalletData::Grant(const BoosterStock& s, int n, GetRewardType reward, const std::string& scene) {
  const int stock = SatAdd(Stock(s), n);
  // Observers are told before the store is written, so they must take the new stock from the
  // balance field; Stock() still returns the old one here.
  Tell({CurrencyChange::Kind::Earn, s.item, n, stock, reward, scene, "", true});
  StorageTool::SetInt(s.key, stock);
  StorageTool::Save();
}

void WalletData::Spend(const BoosterStock& s, int n) {
  const int stock = SatSub(Stock(s), n);
  Tell({CurrencyChange::Kind::Spend, s.item, n, stock, GetRewardType::Free, "ingame", "", true});
  StorageTool::SetInt(s.key, stock);
  StorageTool::Save();
}

// With 5 in stock, a target of 3 spends 2 and a target of 8 grants 3. The reward and scene reach
// the report only for a grant.
void WalletData::SetStock(const BoosterStock& s, int number, GetRewardType reward, const std::string& scene) {
  const int stock = Stock(s);
  if (number == stock) return;
  if (number > stock) Grant(s, SatSub(number, stock), reward, scene);
  else Spend(s, SatSub(stock, number));
}

bool WalletData::UndoTag() const {
  auto c = ConfigMgr::UndoConfig();
  // When the refresh switch is enabled it decides alone, and the stored tag is not read.
  if (c.refresh_enable) return !c.refresh;
  if (StorageTool::GetInt(kUndoTagKey) == 1) return true;
  return c.enable;
}

void WalletData::SetUndoTag(bool value) { StorageTool::SetInt(kUndoTagKey, value ? 1 : 0); }
bool WalletData::UndoAdGuide() const { return StorageTool::GetInt(kUndoAdGuideKey) == 1; }
void WalletData::SetUndoAdGuide(bool value) { StorageTool::SetInt(kUndoAdGuideKey, value ? 1 : 0); }

void WalletData::UseTube(int n) {
  // The free-use count is raised in addition to the stock being lowered, and Spend's flush stores
  // both.
  if (FreeAddTubeNum() > 0) StorageTool::SetInt(UseFreeKey, SatAdd(UseFreeCount(), 1));
  Spend(Tube, n);
}

int WalletData::FreeAddTubeNum() const { return SatSub(DefaultFreeTubeNum, UseFreeCount()); }
int WalletData::UseFreeCount() const { return StorageTool::GetInt(UseFreeKey); }
void WalletData::SetUseFreeCount(int value) { StorageTool::SetInt(UseFreeKey, value); }

void WalletData::ReportUserProps() const {
  Tell({CurrencyChange::Kind::Balance, "coin", 0, Coins()});
  Tell({CurrencyChange::Kind::NonIapBalance, "coin", 0, NonIapCoins()});
  Tell({CurrencyChange::Kind::PlayCounters});
}
