// The controller's layout duties: tube positions, the camera size, resizing, the board slide and
// the tube fade.
#include <algorithm>
#include <vector>

#include "board/TubeData.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/tween/Tweens.h"
#include "level/GameMgr.h"

namespace {
constexpr float kSlideTime = 0.2f;
constexpr float kFadeTime = 0.5f;
}  // namespace

float GameMgr::ScreenAspect() const {
  auto& e = eng::Engine::Get();
  return BoardLayout::Aspect(e.ScreenWidth(), e.ScreenHeight());
}

std::vector<eng::Vec2> GameMgr::ComputeTubePos(int tube_count, const SkinConfig& skin) {
  if (tube_count <= 0) {
    eng::Log::Error("Tube_Count Can't Set To " + std::to_string(tube_count));
    return {};
  }
  BoardPlacement placement = BoardLayout::ComputeTubePos(tube_count, skin, tubeHeight, ScreenAspect(), VialynOne);
  ApplyView(placement.view);
  return std::move(placement.positions);
}

std::vector<eng::Vec2> GameMgr::TubeLayout(int count, float y, const SkinConfig& skin) const {
  return BoardLayout::TubeLayout(count, y, skin);
}

void GameMgr::UpdateScreenInfo(const SkinConfig& skin, int count, int rowCount) {
  ApplyView(BoardLayout::ScreenInfo(skin, count, rowCount, tubeHeight, ScreenAspect(), VialynOne));
}

void GameMgr::ApplyView(const BoardView& view) {
  cameraSize = view.cameraSize;
  eng::Engine::Get().MainCamera().SetOrthographicSize(view.orthographicSize);
}

void GameMgr::Relayout() {
  // Tube positions depend on the tube count and the skin only; a new window shape changes how
  // much of the world the camera must show, so pours in flight carry on undisturbed.
  if (_tubes.empty()) return;
  const int n = static_cast<int>(_tubes.size());
  ApplyView(BoardLayout::ComputeTubePos(n, _curSkin, tubeHeight, ScreenAspect(), VialynOne).view);
}

void GameMgr::GameContentMove(eng::Vec3 pos) {
  for (eng::Node* layer : {TubeParentTran, BallParentTran}) {
    if (layer == nullptr) continue;
    eng::TweenMgr::Get().KillTarget(layer);
    eng::Tweens::To([layer] { return layer->Position(); }, [layer](const eng::Vec3& p) { layer->SetPosition(p); },
                    pos, kSlideTime, eng::Target(layer, layer->LifeToken()));
  }
}

void GameMgr::PauseGame(bool isMoving) {
  // Below the view even where the height decides the view (landscape, tall tubes): the camera then
  // shows more than cameraSize above and below.
  const float shown = std::max(cameraSize, eng::Engine::Get().MainCamera().OrthographicSize());
  if (isMoving) GameContentMove({0.f, -2.5f * shown, 0.f});
}

void GameMgr::ResumeGame(bool isMoving) {
  if (isMoving) GameContentMove({0.f, 0.f, 0.f});
}

void GameMgr::DoTubeFadeAni(bool show) {
  for (eng::Node* layer : {TubeParentTran, BallParentTran}) {
    if (layer == nullptr) continue;
    std::vector<eng::Sprite*> sprites;
    layer->GetComponentsInChildren<eng::Sprite>(sprites);
    for (eng::Sprite* s : sprites) {
      // Glass bodies and hidden covers are not fully opaque at rest: showing brings each sprite
      // back to the opacity it had before it was faded out, not to 1.
      float to = 0.f;
      if (show) {
        auto it = _fadeRest.find(s);
        to = it == _fadeRest.end() ? 1.f : it->second;
        if (it != _fadeRest.end()) _fadeRest.erase(it);
      } else if (!_fadeRest.count(s)) {
        _fadeRest[s] = s->GetColor().a;
      }
      eng::TweenMgr::Get().KillTarget(s);
      eng::Tweens::To([s] { return s->GetColor().a; },
                      [s](const float& a) {
                        auto c = s->GetColor();
                        c.a = a;
                        s->SetColor(c);
                      },
                      to, kFadeTime, eng::Target(s, s->LifeToken()));
    }
  }
}

void GameMgr::Delay(float time, std::function<void()> callback) {
  eng::RoutineMgr::Get().Delay(time, std::move(callback), eng::Target(this, LifeToken()));
}
