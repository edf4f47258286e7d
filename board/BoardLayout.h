#pragma once
// Where the tubes stand and how much of the world the camera must show. Pure arithmetic on the
// skin, so the level controller and tests share one answer.
#include <vector>

#include "board/SkinConfig.h"
#include "engine/Math.h"

struct BoardView {
  float cameraSize = 0.f;        // half-height that makes the board width fit; slide unit
  float orthographicSize = 0.f;  // what the camera gets: max(cameraSize, height need)
};

struct BoardPlacement {
  std::vector<eng::Vec2> positions;  // bottom centre of each tube, board order
  int rows = 0;
  BoardView view;
};

namespace BoardLayout {

// Drawn height of a tube of `capacity` slots.
float ComputeTubeHeight(const SkinConfig& skin, int capacity);

// `count` tubes in one row at height y, symmetric about x = 0.
std::vector<eng::Vec2> TubeLayout(int count, float y, const SkinConfig& skin);

// Camera need for `count` tubes per row in `rowCount` rows on a screen of height/width `aspect`.
BoardView ScreenInfo(const SkinConfig& skin, int count, int rowCount, float tubeHeight, float aspect,
                     bool vialynOne);

// Positions for n tubes (upper row first) and the view that fits them. n <= 0 gives nothing.
BoardPlacement ComputeTubePos(int n, const SkinConfig& skin, float tubeHeight, float aspect,
                              bool vialynOne);

// Aspect (height / width) of a screen in pixels; a degenerate size counts as square.
float Aspect(int widthPx, int heightPx);

}  // namespace BoardLayout
