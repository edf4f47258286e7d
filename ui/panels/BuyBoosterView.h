#pragma once
// The pop-up that sells one booster (the undo refill or one extra tube) for 150 coins or for one
// rewarded advertisement. Parameters: [BoosterType, the count a purchase grants].
#include <string>

#include "level/BoosterType.h"
#include "state/GameEnums.h"
#include "ui/BasePanel.h"

namespace eng {
class Image;
class Text;
}
class CoinArea;

class BuyBoosterView : public BasePanel {
 public:
  static constexpr int Price = 150;

  EUILayer Layer() const override { return EUILayer::Pop; }
  void OnCreate() override;
  void OnEnter() override;
  void OnExit() override;

  BoosterType Type() const { return _type; }
  const std::string& SceneName() const { return _sceneName; }

 private:
  void OnAdBtnClick();
  void OnCoinBtnClick();
  void Grant(GetRewardType reward);
  void Close();

  BoosterType _type = BoosterType::Undo;
  int _count = 0;
  std::string _sceneName;
  eng::Text* _title = nullptr;
  eng::Text* _countTex = nullptr;
  eng::Image* _iconImg = nullptr;
  CoinArea* _coinArea = nullptr;
};
