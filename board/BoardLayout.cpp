/*
 * Turns a tube count, the skin's measures and the screen's aspect into tube positions and a camera
 * size. ComputeTubePos picks one or two rows, then asks ScreenInfo for the view and TubeLayout for
 * each row.
 */
#include "board/BoardLayout.h"

#include <algorithm>
#include <cmath>

namespace BoardLayout {

float ComputeTubeHeight(const SkinConfig& skin, int capacity) {
  return skin.TubeBorder + (2.f * skin.BallRadius + skin.BallSpace) * static_cast<float>(capacity) + 0.5f;
}

// With width 1, space 0.5 and avg 5, a row spans 8. Three tubes get a step of 1 + 5 / 4 = 2.25 and
// stand at -2.25, 0 and 2.25. At count = avg both branches give the same step.
std::vector<eng::Vec2> TubeLayout(int count, float y, const SkinConfig& skin) {
  std::vector<eng::Vec2> out;
  if (count <= 0) return out;
  const float pitch = skin.TubeSpace + skin.TubeWidth;
  const int avg = skin.AvgSpaceCount;
  float width;
  float step;
  if (count >= avg) {
    width = skin.TubeSpace + pitch * static_cast<float>(count);
    step = pitch;
  } else {
    // A short row spreads over the width of a row of `avg` tubes with equal gaps.
    width = skin.TubeSpace + pitch * static_cast<float>(avg);
    step = skin.TubeWidth + (width - skin.TubeWidth * static_cast<float>(count)) / static_cast<float>(count + 1);
  }
  out.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k)
    out.push_back({step * static_cast<float>(k + 1) - width / 2.f - skin.TubeWidth / 2.f, y});
  return out;
}

BoardView ScreenInfo(const SkinConfig& skin, int count, int rowCount, float tubeHeight, float aspect,
                     bool vialynOne) {
  // Half the height of the stacked rows divided by 0.68, so they take up 68% of the view's height
  // before the two-row enlargement.
  float h = (tubeHeight + skin.TopPaddingPercent * skin.TubeHeight) * static_cast<float>(rowCount) * 0.5f / 0.68f;
  if (rowCount == 2 && !vialynOne) h *= 1.1f;
  const int c = std::max(count, skin.AvgSpaceCount);
  float w;
  if (aspect < 1.7f)
    w = skin.TubeSpace + skin.TubeHeight * std::floor(static_cast<float>(c) / 2.f);
  else
    w = skin.TubeSpace + (skin.TubeWidth + skin.TubeSpace) * static_cast<float>(c);
  BoardView v;
  // Half the width times height / width gives the half-height at which the width just fits.
  v.cameraSize = aspect * w * 0.5f;
  v.orthographicSize = std::max(v.cameraSize, h);
  return v;
}

BoardPlacement ComputeTubePos(int n, const SkinConfig& skin, float tubeHeight, float aspect, bool vialynOne) {
  BoardPlacement p;
  if (n <= 0) return p;
  if (n <= skin.RowWrapCount) {
    p.rows = 1;
    p.view = ScreenInfo(skin, n, 1, tubeHeight, aspect, vialynOne);
    p.positions = TubeLayout(n, -0.5f * tubeHeight, skin);
    return p;
  }
  // The upper row takes the odd tube, 11 giving 6 and 5, so the view is sized for the wider row.
  const int upper = (n + 1) / 2;
  p.rows = 2;
  p.view = ScreenInfo(skin, upper, 2, tubeHeight, aspect, vialynOne);
  const float top = vialynOne ? 0.f : 1.f;
  const float bottom = top - (skin.TopPaddingPercent * skin.TubeHeight + tubeHeight);
  p.positions = TubeLayout(upper, top, skin);
  auto lower = TubeLayout(n - upper, bottom, skin);
  p.positions.insert(p.positions.end(), lower.begin(), lower.end());
  return p;
}

float Aspect(int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) return 1.f;
  return static_cast<float>(heightPx) / static_cast<float>(widthPx);
}

}  // namespace BoardLayout
