#pragma once
// The one-line toast: slides up into place and fades in, stays a second, slides on and fades out.
// It lives in the Tip layer, stays active and is invisible while its opacity is 0.
#include <string>

#include "ui/BasePanel.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

class TipView : public BasePanel {
 public:
  EUILayer Layer() const override { return EUILayer::Tip; }
  void OnCreate() override;
  void ShowToast(const std::string& text);

  // The text while a toast shows, else empty.
  std::string Showing() const { return _aniPlay ? content : std::string(); }
  float offsetTime = 0.2f;

 private:
  void Clear();
  eng::CanvasGroup* _selfCG = nullptr;
  eng::Node* _tipTran = nullptr;
  eng::Text* _descTex = nullptr;
  std::string content;
  bool _aniPlay = false;
};
