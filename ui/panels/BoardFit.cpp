#include "ui/panels/BoardFit.h"

#include <algorithm>
#include <cmath>

#include "board/TubeData.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Text.h"
#include "level/GameMgr.h"

namespace {

// Room left between a control and a tube, in screen pixels per 1000 of screen height.
constexpr float kGapPerMille = 12.f;
constexpr int kMaxSteps = 40;
constexpr float kZoomStep = 1.03f;

bool Overlaps(const eng::RectF& a, const eng::RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The board's rectangle on screen (pixels, y down) for a view.
eng::RectF OnScreen(const eng::RectF& board, const BoardFit::View& v, float w, float h) {
  const float ppu = h / (2.f * v.ortho);
  const float x0 = w * 0.5f + (board.x - v.centre.x) * ppu;
  const float y0 = h * 0.5f - (board.y + board.h - v.centre.y) * ppu;
  return {x0, y0, board.w * ppu, board.h * ppu};
}

// A UI node's rectangle in screen pixels (y down), grown by its shown children (a count badge
// stands out of its button).
bool ScreenRect(eng::Node* n, eng::RectF& out, int depth = 0) {
  if (n == nullptr || !n->ActiveInHierarchy() || n->Rect() == nullptr) return false;
  if (const auto* t = n->GetComponent<eng::Text>(); t != nullptr && t->GetText().empty()) return false;
  eng::Canvas* canvas = eng::Canvas::Of(n);
  if (canvas == nullptr) return false;
  const eng::RectF r = n->Rect()->LocalRect();
  const eng::Affine2 m = n->WorldMatrix();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (eng::Vec2 p : {eng::Vec2{r.x, r.y}, eng::Vec2{r.x + r.w, r.y}, eng::Vec2{r.x, r.y + r.h}, eng::Vec2{r.x + r.w, r.y + r.h}}) {
    const eng::Vec2 s = canvas->CanvasToScreen(m.Apply(p));
    x0 = std::min(x0, s.x);
    x1 = std::max(x1, s.x);
    y0 = std::min(y0, s.y);
    y1 = std::max(y1, s.y);
  }
  if (x1 - x0 < 1.f || y1 - y0 < 1.f) return false;
  if (depth < 3)
    for (const auto& ch : n->Children()) {
      eng::RectF c;
      if (!ch->GetComponent<eng::Graphic>() || !ScreenRect(ch.get(), c, depth + 1)) continue;
      x0 = std::min(x0, c.x);
      y0 = std::min(y0, c.y);
      x1 = std::max(x1, c.x + c.w);
      y1 = std::max(y1, c.y + c.h);
    }
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace

BoardFit::View BoardFit::Fit(eng::RectF board, const std::vector<eng::RectF>& obstacles, float w, float h, View base) {
  const float gap = h * kGapPerMille / 1000.f;
  std::vector<eng::RectF> grown;
  for (const eng::RectF& o : obstacles) grown.push_back({o.x - gap, o.y - gap, o.w + 2.f * gap, o.h + 2.f * gap});
  auto clear = [&](const View& v) {
    const eng::RectF s = OnScreen(board, v, w, h);
    if (s.y < 0.f || s.y + s.h > h || s.x < 0.f || s.x + s.w > w) return false;
    return std::none_of(grown.begin(), grown.end(), [&](const eng::RectF& o) { return Overlaps(s, o); });
  };
  if (clear(base)) return base;
  View v = base;
  for (int step = 0; step < kMaxSteps; ++step) {
    v.ortho *= kZoomStep;
    // The room the controls leave around the board at this size: above and below it among the
    // controls it would pass under, beside it among those level with it.
    const eng::RectF s = OnScreen(board, v, w, h);
    float top = 0.f, bottom = h, left = 0.f, right = w;
    for (const eng::RectF& o : grown) {
      const float cx = o.x + o.w * 0.5f, cy = o.y + o.h * 0.5f;
      const bool level = o.y < s.y + s.h && s.y < o.y + o.h;
      const bool across = o.x < s.x + s.w && s.x < o.x + o.w;
      if (cy < h * 0.3f) {
        if (across) top = std::max(top, o.y + o.h);
      } else if (cy > h * 0.7f) {
        if (across) bottom = std::min(bottom, o.y);
      } else if (level) {
        if (cx > w * 0.5f) right = std::min(right, o.x);
        else left = std::max(left, o.x + o.w);
      }
    }
    const float ppu = h / (2.f * v.ortho);
    const float boardCx = board.x + board.w * 0.5f, boardCy = board.y + board.h * 0.5f;
    // The board's centre goes to the middle of that room.
    v.centre.x = boardCx - ((left + right) * 0.5f - w * 0.5f) / ppu;
    v.centre.y = boardCy - (h * 0.5f - (top + bottom) * 0.5f) / ppu;
    if (clear(v)) return v;
  }
  return v;
}

void BoardFit::LateUpdate(float) {
  GameMgr* mgr = GameMgr::Current();
  eng::Engine& e = eng::Engine::Get();
  eng::Camera& cam = e.MainCamera();
  if (mgr == nullptr || mgr->Tubes().empty() || cam.GetNode() == nullptr) return;
  // A size not written here is the layout's (a new level, an added tube, a resize).
  if (cam.OrthographicSize() != fittedOrtho_) baseOrtho_ = cam.OrthographicSize();
  const SkinConfig& skin = mgr->CurrentSkin();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const TubeData* t : mgr->Tubes()) {
    const eng::Vec3 b = t->BottomPos();
    x0 = std::min(x0, b.x - skin.TubeWidth * 0.5f);
    x1 = std::max(x1, b.x + skin.TubeWidth * 0.5f);
    y0 = std::min(y0, b.y);
    y1 = std::max(y1, t->TopPos().y + skin.BallRadius);  // a lifted ball hovers above the mouth
  }
  std::vector<eng::RectF> obstacles;
  for (eng::Node* n : controls_) {
    eng::RectF r;
    if (ScreenRect(n, r)) obstacles.push_back(r);
  }
  const View v = Fit({x0, y0, x1 - x0, y1 - y0}, obstacles, static_cast<float>(e.ScreenWidth()),
                     static_cast<float>(e.ScreenHeight()), {baseOrtho_, {basePos_.x, basePos_.y}});
  cam.SetOrthographicSize(v.ortho);
  fittedOrtho_ = cam.OrthographicSize();
  cam.GetNode()->SetLocalPosition({v.centre.x, v.centre.y, basePos_.z});
}
