/*
 * Draws a small still life of four tubes from plain shapes, in the colours and proportions of the
 * current tube look and ball set. The constructor draws it once and subscribes to both change
 * events; each event calls Rebuild, which discards the whole picture and draws it anew. Nothing is
 * updated in place, so a new part only has to be added under the content node in Rebuild.
 */
#include "ui/panels/MainShowcase.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board/SkinCatalog.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "themes/ThemeConfig.h"
#include "ui/widgets/UI_Move.h"

namespace {
// Canvas units: a tube of four balls in the board's proportions (ball 0.8 of the tube's width).
constexpr float kTubeW = 110.f, kTubeH = 430.f, kBall = 88.f, kBallStep = 96.f, kTubeGap = 170.f;
// Colours (1-based) of each tube, bottom first; the lifted ball is the last colour of tube 2.
constexpr std::array<std::array<int, 4>, 4> kFill = {{{1, 2, 1, 1}, {2, 1, 2, 0}, {3, 3, 3, 0}, {4, 4, 2, 4}}};
// Matches the third tube, {3, 3, 3, 0}: its free top slot makes the lifted ball read as its
// missing fourth.
constexpr int kLiftedColour = 3;

// The shapes are decoration only, so they are no raycast targets and leave taps to other nodes.
eng::Node* Picture(eng::Node* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size, eng::ShapeStyle shape,
                   eng::Color colour) {
  eng::Node* n = parent->CreateUIChild(name);
  n->Rect()->SetSizeDelta(size);
  n->Rect()->SetAnchoredPosition(pos);
  auto* img = n->AddComponent<eng::Image>(colour);
  img->SetShape(shape);
  img->SetRaycastTarget(false);
  return n;
}
}  // namespace

MainShowcase::MainShowcase(eng::Node* holder) : _holder(holder) {
  if (!_holder) return;
  for (const char* e : {GEvent::ChangeTubeTheme, GEvent::ChangeBallSkin}) EventMgr::Add(e, this, [this] { Rebuild(); });
  Rebuild();
}

// The handlers capture this object, so they must be removed before it goes.
MainShowcase::~MainShowcase() { EventMgr::RemoveTarget(this); }

void MainShowcase::Rebuild() {
  if (!_holder) return;
  // Removal waits for the frame's end: the new picture goes into a fresh node.
  if (_content) _content->Destroy();
  _content = _holder->CreateUIChild("Picture");
  _content->Rect()->SetSizeDelta({0.f, 0.f});
  eng::Node* root = _content;
  const auto& config = ThemeConfig::Instance();
  const ConduitConfig* tube = config.CurrentConduit();
  const ColorConfig* set = config.CurrentBall();
  const SkinBallColors colours = set ? set->BallColors() : SkinCatalog::DefaultBallColors();
  const eng::Color glass = tube ? tube->glass : eng::Color{1.f, 1.f, 1.f, 0.15f};
  const eng::Color border = tube ? tube->BorderColor : eng::Color::White();
  // The default gives 0.45 * 110 = 49.5. The cap of 55, half the width, stops a corner at a half
  // circle.
  const float corner = std::min((tube ? tube->corner : 0.45f) * kTubeW, kTubeW * 0.5f);
  // The default gives 0.06 * 110 = 6.6; thinner looks still get an outline of 4.
  const float outline = std::max(4.f, (tube ? tube->outline_width : 0.06f) * kTubeW);
  const float bottom = -kTubeH * 0.5f;
  for (size_t t = 0; t < kFill.size(); ++t) {
    // Centres the row on zero: the four tubes stand at -255, -85, 85 and 255.
    const float x = (static_cast<float>(t) - 1.5f) * kTubeGap;
    const std::string name = "Tube" + std::to_string(t);
    Picture(root, name, {x, 0.f}, {kTubeW, kTubeH}, {eng::Shape::RoundedRect, corner, tube && tube->shaded, 0.f},
            glass);
    for (size_t b = 0; b < kFill[t].size(); ++b) {
      // Zero marks an empty slot, while the colours passed to ColorOf start at 1.
      if (kFill[t][b] == 0) continue;
      // The lowest ball is centred at -215 + 12 + 44 = -159, the fourth at 129. A step of 96
      // leaves 8 units between balls 88 wide.
      const float y = bottom + 12.f + kBall * 0.5f + kBallStep * static_cast<float>(b);
      Picture(root, name + "Ball" + std::to_string(b), {x, y}, {kBall, kBall}, {eng::Shape::Circle, 0.f, true, 0.f},
              colours.ColorOf(kFill[t][b]));
    }
    Picture(root, name + "Rim", {x, 0.f}, {kTubeW, kTubeH}, {eng::Shape::RoundedRect, corner, false, outline}, border);
    if (tube && tube->TopBorderHeight > 0.f) {
      // The lip's top edge is level with the tube's. A height of 0.2 gives 22 units centred at
      // 204, wider than the tube by one outline on each side.
      const float lip = tube->TopBorderHeight * kTubeW;
      Picture(root, name + "Lip", {x, kTubeH * 0.5f - lip * 0.5f}, {kTubeW + 2.f * outline, lip},
              {eng::Shape::RoundedRect, lip * 0.5f, false, 0.f}, border);
    }
  }
  // The lifted ball over the third tube, bobbing gently.
  eng::Node* lift = root->CreateUIChild("Lifted");
  lift->Rect()->SetSizeDelta({kBall, kBall});
  // Places the ball at x = 85, the third tube, and y = 215 + 44 + 14 = 273, which leaves 14 units
  // of air above the tube.
  lift->Rect()->SetAnchoredPosition({0.5f * kTubeGap, kTubeH * 0.5f + kBall * 0.5f + 14.f});
  Picture(lift, "Ball", {0.f, 0.f}, {kBall, kBall}, {eng::Shape::Circle, 0.f, true, 0.f}, colours.ColorOf(kLiftedColour));
  // The bob sits on the child, so the parent keeps the resting place while the ball's local
  // position moves.
  auto* bob = lift->Child(0)->AddComponent<UI_Move>();
  bob->moveType = MoveType::MoveLocalY;
  bob->Offset = {0.f, 18.f, 0.f};
  bob->Duration = 0.9f;
  bob->EaseType = eng::Ease::InOutSine;
  bob->IsPingPong = true;
  bob->PlayOnAwake = true;
}
