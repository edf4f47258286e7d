#pragma once
// The background of the game screen: the background theme in use (a gradient and an optional
// picture) on a canvas drawn behind the board. Follows "change_background_theme".
#include "engine/Node.h"

namespace eng {
class Image;
}

class ThemeBackground : public eng::Component {
 public:
  // Adds the background canvas under parent (once; the existing one is returned after that).
  static ThemeBackground* Create(eng::Node* parent);

  void Awake() override;
  void OnDestroy() override;
  // Shows the background theme in use.
  void Refresh();
  // Moves the background picture down by the game screen's top bar (canvas units; the gradient stays).
  void PlacePicture(float anchoredY);

 private:
  eng::Image* gradient_ = nullptr;
  eng::Image* picture_ = nullptr;
};
