#pragma once
// The failure pop-up of a bomb level whose pours ran out: continue the same level (after a rewarded
// advertisement, or for coins when none is ready: 150, 200, then 250 each), or replay it.
#include "ui/BasePanel.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class FailedView : public BasePanel {
 public:
  EUILayer Layer() const override { return EUILayer::Pop; }
  void OnCreate() override;
  void OnEnter() override;
  // A lost bomb level waits for the player's choice: closing the panel alone would leave a board
  // that takes no taps, so back does nothing here.
  bool OnBackKey() override { return true; }

  int CostCoinsCount() const { return costCoinsCount; }
  bool UseCoin() const { return useCoin; }

 private:
  void OnContinue();
  void OnReplay();
  void Revive();

  eng::Node* _adVariant = nullptr;
  eng::Node* _coinVariant = nullptr;
  eng::Text* _costTex = nullptr;
  eng::Text* _coinTex = nullptr;
  eng::Image* _titleImg = nullptr;
  eng::Node* _titleTex = nullptr;
  eng::Node* _continueNode = nullptr;
  eng::Node* _replayNode = nullptr;
  int costCoinsCount = 150;
  bool useCoin = false;
};
