#pragma once
// Keeps only the coin counter of the front-most panel visible: the panels that own a counter in the
// order they were last shown, and "show_coin_area" with the panel whose counter is to show.
#include <vector>

#include "core/Single.h"
#include "ui/EUIPanel.h"

class CoinAreaMgr : public Single<CoinAreaMgr> {
  friend class Single<CoinAreaMgr>;

 public:
  static CoinAreaMgr& Get() { return Instance(); }
  // Appends the panel unless it is listed already.
  void AddPanel(EUIPanel panel);
  // A panel was entered: it goes to the end and its counter shows.
  void ShowPanel(EUIPanel panel);
  // A panel's counter was hidden: it goes to the front and the last panel's counter shows.
  void RemovePanel(EUIPanel panel);
  const std::vector<EUIPanel>& Panels() const { return _panels; }
  ~CoinAreaMgr();

 private:
  CoinAreaMgr();
  std::vector<EUIPanel> _panels;
  int _enterListener = 0;
};
