// The game through its screens with every frame that would be left as it is drawn anyway and compared
// step by step with the frame before: a change the draw count did not hear of shows as a difference,
// named by the node that drew it.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "ScreenFixture.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/render/Renderer.h"
#include "themes/TableMgr.h"
#include "ui/localization/LocalizationHelper.h"

namespace {

class StillFrameCheck : public ScreenFixture {
 protected:
  // An off-screen software frame of the engine's screen size, as a window without a GPU draws.
  struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<eng::Renderer> renderer;
    Target(int w, int h) {
      surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      sdl = SDL_CreateSoftwareRenderer(surface);
      renderer = std::make_unique<eng::Renderer>(sdl, SDL_PIXELFORMAT_ARGB8888);
    }
    ~Target() {
      renderer.reset();
      SDL_DestroyRenderer(sdl);
      SDL_FreeSurface(surface);
    }
  };
  void Resize(int w, int h) {
    eng::Engine::Get().SetScreenSize(w, h);
    target = std::make_unique<Target>(w, h);
  }
  // Frames drawn as the game draws them.
  void Drawn(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) {
      eng::Engine::Get().RunFrame(1.f / 60.f);
      eng::Engine::Get().DrawScene(*target->renderer);
    }
  }
  void Tap(int tube) {
    mgr->GetTube(tube)->SceneObject()->GetComponent<eng::BoxCollider2D>()->Press();
    Drawn(0.8);
  }
  std::unique_ptr<Target> target;
};

TEST_F(StillFrameCheck, EveryScreenDrawsAgainTheStillFrameItKeeps) {
  eng::Engine& engine = eng::Engine::Get();
  TableMgr::GetInstance().DoLoadTables(nullptr);
  Resize(540, 960);
  engine.SetCheckStillFrames(true);
  UIMgr& ui = UIMgr::Get();
  ui.Display(EUIPanel::Main);
  Drawn(1.5);

  Start(1);
  Drawn(1.0);
  Tap(1);
  Tap(0);  // along the guide: the level is won
  Drawn(2.5);
  ASSERT_TRUE(Press("Pop/Success/NextBtn"));
  Drawn(1.5);
  Tap(0);  // a ball lifted, then set down again
  Drawn(0.5);
  Tap(0);
  Drawn(0.5);
  // A button held down shows its pressed look, and loses it when the finger slides off and lifts.
  eng::Node* reset = Node("Normal/Game/ResetBtn");
  ASSERT_NE(reset, nullptr);
  const eng::Vec2 at = eng::Canvas::Of(reset)->CanvasToScreen(reset->TransformPoint(reset->Rect()->LocalRect().Center()));
  eng::InputEvent down;
  down.type = eng::InputEventType::PointerDown;
  down.position = at;
  eng::Input::Push(down);
  Drawn(0.5);
  eng::InputEvent up = down;
  up.type = eng::InputEventType::PointerUp;
  up.position = {at.x, at.y + 400.f};
  eng::Input::Push(up);
  Drawn(0.5);

  ShowEveryOtherPanel([&](EUIPanel type) {
    Drawn(1.0);
    if (type == EUIPanel::Setting) ui.Back();
    else ui.Close(type);
    Drawn(0.6);
  });

  for (const char* theme : {"BALL_4", "TUBE_2", "THEME_3"}) {
    const ThemeElement* found = TableMgr::GetInstance().FindTheme(theme);
    ASSERT_NE(found, nullptr) << theme;
    TableMgr::ApplyTheme(found->theme_type, found->id);
    Drawn(0.6);
  }
  for (const char* language : {"ar", "th", "de", "en"}) {
    LocalizationHelper::SetLanguage(language);
    Drawn(0.6);
  }
  Resize(960, 540);
  Drawn(0.6);
  Resize(540, 1200);
  Drawn(0.6);

  EXPECT_GT(engine.StillFramesChecked(), 300);
  for (const std::string& fault : engine.StillFrameFaults()) ADD_FAILURE() << fault;
  engine.SetCheckStillFrames(false);
}

}  // namespace
