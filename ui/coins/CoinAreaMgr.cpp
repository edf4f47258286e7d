/*
 * Keeps a list of panels whose last entry owns the visible counter, and announces that panel
 * through ShowCoinArea.
 */
#include "ui/coins/CoinAreaMgr.h"

#include <algorithm>

#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "ui/BasePanel.h"

CoinAreaMgr::CoinAreaMgr() {
  _enterListener = BasePanel::AddEnterListener([this](EUIPanel panel) { ShowPanel(panel); });
}

CoinAreaMgr::~CoinAreaMgr() { BasePanel::RemoveEnterListener(_enterListener); }

void CoinAreaMgr::AddPanel(EUIPanel panel) {
  if (std::find(_panels.begin(), _panels.end(), panel) == _panels.end()) _panels.push_back(panel);
}

void CoinAreaMgr::ShowPanel(EUIPanel panel) {
  auto it = std::find(_panels.begin(), _panels.end(), panel);
  // Entering a panel without a counter leaves the current one showing.
  if (it == _panels.end()) return;
  if (it + 1 != _panels.end()) {
    _panels.erase(it);
    _panels.push_back(panel);
  }
  EventMgr::Trigger(GEvent::ShowCoinArea, panel);
}

void CoinAreaMgr::RemovePanel(EUIPanel panel) {
  auto it = std::find(_panels.begin(), _panels.end(), panel);
  if (it == _panels.end()) return;
  _panels.erase(it);
  // The panel stays listed but goes last in line: hiding C in A, B, C gives C, A, B, and B shows.
  _panels.insert(_panels.begin(), panel);
  EventMgr::Trigger(GEvent::ShowCoinArea, _panels.back());
}
