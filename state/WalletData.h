#pragma once
// The player's coins, the level-coins progress and the booster stocks. Every change of a balance is
// told to the wallet's observers (currency reporting is one), in the order the changes happen.
#include <functional>
#include <string>

#include "state/GameEnums.h"
#include "state/PlayerRecord.h"

struct CurrencyChange {
  enum class Kind {
    Balance,        // coin balance now `balance`
    NonIapBalance,  // coins ever earned now `balance`
    Earn,           // `amount` of `item` granted for `reward` (and `scene`), `balance` after
    Spend,          // `amount` of the booster `item` used, `balance` after
    PlayCounters,   // the level and play counters are due as user properties
  };
  Kind kind = Kind::Balance;
  std::string item;
  int amount = 0;
  int balance = 0;
  GetRewardType reward = GetRewardType::Free;
  std::string scene;
  std::string label;  // the level label at the change
  bool booster = false;
};

// A booster stock: one single key of the store, reported under its item name.
struct BoosterStock {
  const char* key;
  const char* item;
};

class WalletData {
 public:
  static constexpr BoosterStock Undo{"UndoNumber", "undo"};
  static constexpr BoosterStock Tube{"TubeCount", "add_tube"};
  static constexpr const char* UseFreeKey = "use_free_add_tube";
  static constexpr int DefaultFreeTubeNum = 2;

  using Observer = std::function<void(const CurrencyChange&)>;
  // Observers live for the process (tests drop them with StopObserving).
  static int Observe(Observer observer);
  static void StopObserving(int id);

  WalletData(PlayerRecord& record, std::function<std::string()> levelLabel)
      : record_(record), levelLabel_(std::move(levelLabel)) {}

  int Coins() const { return record_.U().Coins; }
  bool UseCoins(int n);
  void AddCoins(int n, GetRewardType reward);
  int NonIapCoins() const { return record_.U().NonIapCoin; }
  int LevelCoinsNeedWinTimes() const;
  int CoinProgress() const { return record_.U().LevelCoinProgress; }
  bool FullCoinProgress() const { return CoinProgress() >= LevelCoinsNeedWinTimes(); }
  bool AddCoinProgress();

  // One rule for every booster kind: a grant or a use changes the stock, is reported, then stored.
  int Stock(const BoosterStock& s) const;
  void Grant(const BoosterStock& s, int n, GetRewardType reward, const std::string& scene);
  void Spend(const BoosterStock& s, int n);
  // Grants or spends the difference to `number`.
  void SetStock(const BoosterStock& s, int number, GetRewardType reward, const std::string& scene);

  bool UndoTag() const;
  void SetUndoTag(bool value);
  bool UndoAdGuide() const;
  void SetUndoAdGuide(bool value);
  // A use of the extra tube takes a free use first while one is left.
  void UseTube(int n);
  int FreeAddTubeNum() const;
  int UseFreeCount() const;
  void SetUseFreeCount(int value);

  // The balances and the play counters, as user properties.
  void ReportUserProps() const;

 private:
  void Tell(CurrencyChange change) const;

  PlayerRecord& record_;
  std::function<std::string()> levelLabel_;
};
