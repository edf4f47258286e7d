/*
 * Translates each wallet change into a facade call. Attach registers Report as an observer; Report
 * sorts changes by kind and passes earnings to ReportGrant, which picks the record by the reward's
 * source.
 */
#include "analytics/CurrencyReport.h"

#include "sdk/ZelkoSDK.h"
#include "state/WalletData.h"

namespace {

void ReportGrant(const CurrencyChange& c) {
  const std::string& item = c.item;
  const int n = c.amount, balance = c.balance;
  const std::string& label = c.label;
  switch (c.reward) {
    case GetRewardType::LevelSuccess:
      ZelkoSDK::LogEarnVirtualCurrencyByLevelComplete(item, n, balance, label, "levelend");
      break;
    case GetRewardType::WatchAD:
      // Boosters keep their own item name and scene; coins from an ad are always reported as
      // "coin" from "skin".
      if (c.booster) ZelkoSDK::LogEarnVirtualCurrencyByAds(item, n, balance, label, c.scene);
      else ZelkoSDK::LogEarnVirtualCurrencyByAds("coin", n, balance, label, "skin");
      break;
    case GetRewardType::Free:
      ZelkoSDK::LogEarnVirtualCurrency(item, n, balance, "reward", "first_open", label, "new_free");
      break;
    case GetRewardType::Fortune:
      ZelkoSDK::LogEarnVirtualCurrencyByLottery(item, n, balance, label, "spin");
      break;
    case GetRewardType::LuckyCoin:
      // Only coins are reported for this source; a booster sends nothing. UseCoin below is the
      // reverse.
      if (!c.booster) ZelkoSDK::LogEarnVirtualCurrencyByLevelComplete("coin", n, balance, label, "ingame");
      break;
    case GetRewardType::UseCoin:
      if (c.booster) ZelkoSDK::LogEarnPropByProp("coin", item, c.scene, n, balance, label);
      break;
  }
}

void Report(const CurrencyChange& c) {
  switch (c.kind) {
    case CurrencyChange::Kind::Balance: ZelkoSDK::SetUserCoin(c.balance); break;
    case CurrencyChange::Kind::NonIapBalance: ZelkoSDK::SetUserNonIapCoin(c.balance); break;
    case CurrencyChange::Kind::Earn: ReportGrant(c); break;
    case CurrencyChange::Kind::Spend:
      ZelkoSDK::LogSpendVirtualCurrency(c.item, c.amount, c.balance, "prop", "", c.label, c.scene);
      break;
    case CurrencyChange::Kind::PlayCounters:
      // The change only signals that the counters moved; their values are read from the runtime.
      ZelkoSDK::SetUserBLevel(ZelkoSDK::Runtime().analytics.BLevel());
      ZelkoSDK::SetUserBPlay(ZelkoSDK::Runtime().analytics.BPlay());
      break;
  }
}

}  // namespace

void CurrencyReport::Attach() {
  // The static initialiser runs once, so repeated calls never add a second observer, which would
  // report every change twice.
  static const int id = WalletData::Observe(Report);
  (void)id;
}
