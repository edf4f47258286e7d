#pragma once
// Reports the wallet's changes to the SDK facade: balances as user properties, grants and booster
// uses as currency records. Attached once at start-up, before the player's data is loaded.
class CurrencyReport {
 public:
  // Idempotent.
  static void Attach();
};
