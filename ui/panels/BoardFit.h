#pragma once
// Keeps the board clear of the game screen's controls. The camera takes the size and place the
// board layout gives it; when the board drawn that way would run under a button or a caption (tall
// tubes in two rows over the booster row, a short screen), the view is widened just enough, and
// centred on the room the controls leave, so that every tube and a lifted ball stay in the open.
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"

class BoardFit : public eng::Component {
 public:
  // The controls the board must stay clear of (those shown at the time count).
  void SetControls(std::vector<eng::Node*> controls) { controls_ = std::move(controls); }
  // The camera position the layout asks for (the tall-screen shift).
  void SetBasePosition(eng::Vec3 p) { basePos_ = p; }
  void LateUpdate(float dt) override;

  // The view (half height, centre) that keeps a board of world rectangle `board` clear of the
  // obstacles (screen pixels, y down) on a w x h screen, starting from the layout's view. Unchanged
  // when the board is clear already.
  struct View {
    float ortho;
    eng::Vec2 centre;
  };
  static View Fit(eng::RectF board, const std::vector<eng::RectF>& obstacles, float w, float h, View base);

 private:
  std::vector<eng::Node*> controls_;
  eng::Vec3 basePos_{0.f, 0.f, -10.f};
  float baseOrtho_ = -1.f;   // the size the layout set last
  float fittedOrtho_ = -1.f; // the size written here last
};
