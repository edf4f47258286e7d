#pragma once
// The pop-up of the next theme of the level-unlock track, shown when the player reaches its level:
// claim it (for an advertisement above level 5 when those are on) or skip it.
#include <string>

#include "ui/BasePanel.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class ThemeElement;

class UnlockThemeView : public BasePanel {
 public:
  static constexpr int QueueWeight = 70;
  static constexpr int FreeUpToLevel = 5;
  static constexpr const char* AdPlacement = "claim_skin";

  EUILayer Layer() const override { return EUILayer::Pop; }
  void OnCreate() override;
  void OnEnter() override;
  // Skip, once the skip button has come in.
  bool OnBackKey() override;

  const std::string& ThemeId() const { return themeId; }
  bool ShowAD() const { return showAD; }

 private:
  void RevealSkip();
  void Reveal();
  void OnClaim();
  void Reward();
  void OnSkip();

  ThemeElement* toBeUnlockElement = nullptr;
  std::string themeId;
  bool showAD = false;
  bool click_able = false;
  eng::Node* _holder = nullptr;
  eng::Node* _icon = nullptr;
  eng::Node* _question = nullptr;
  eng::Node* _light = nullptr;
  eng::Node* _adIcon = nullptr;
  eng::Button* _skip = nullptr;
  eng::Text* _skipText = nullptr;
  eng::Text* _claimLabel = nullptr;
};
