#pragma once
// The coin balance shown on a panel. Among all panels' counters only the front-most panel's shows
// (CoinAreaMgr); a change of the balance with a visible cause counts the number up or down.
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "ui/EUIPanel.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

class CoinArea : public eng::Component {
 public:
  static constexpr float CountTime = 0.5f;

  // Remembers the owning panel and registers it; places the balance text.
  void Init(EUIPanel panel);
  EUIPanel Panel() const { return _panel; }
  bool Shown() const;
  // The number on display (it lags the balance while counting).
  int DisplayedCoins() const { return _shown; }
  // Where coin flights end: the coin icon (or the area itself).
  eng::Node* CoinIcon() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnShowCoinArea(EUIPanel panel);
  void OnChangeCoins(int change);
  void Show(int coins);

  EUIPanel _panel = EUIPanel::Main;
  bool _inited = false;
  bool _listening = false;
  int _shown = 0;
  eng::Text* _text = nullptr;
  eng::Node* _icon = nullptr;
  eng::Node* _add = nullptr;
  eng::CanvasGroup* _group = nullptr;
  eng::Tween _count;
};
