// A hidden ball gives nothing of its colour away: with its cover on, every colour of every ball set
// draws the same pixels, at every size a ball is drawn at.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ThemesFixture.h"
#include "board/BallData.h"
#include "engine/Camera.h"

namespace {

class HiddenBall : public ThemesFixture {
 protected:
  // The screen as RGBA bytes.
  static std::vector<uint8_t> Shot() {
    // One file per test: the suite runs tests side by side in one folder.
    const std::string file =
        std::string("hidden_ball_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    std::filesystem::remove(file);
    std::vector<uint8_t> out;
    if (!eng::Engine::Get().SaveScreenshot(file)) return out;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return out;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    for (int y = 0; y < s->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
      out.insert(out.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return out;
  }

  // Screen pixels per world unit that draw the default ball `px` pixels wide.
  static void DrawBallsAt(int px) {
    constexpr int kScreen = 160;
    eng::Engine::Get().SetScreenSize(kScreen, kScreen);
    const float d = 2.f * SkinCatalog::DefaultSkin().BallRadius;
    // The orthographic size is half the screen's height in world units.
    eng::Engine::Get().MainCamera().SetOrthographicSize(kScreen * d / (2.f * px));
    eng::Engine::Get().MainCamera().SetBackgroundColor(eng::Color::FromRgb(0x3A7BD5));
  }
};

TEST_F(HiddenBall, EveryColourOfEveryBallSetDrawsTheSameCoverAtEverySize) {
  auto& config = ThemeConfig::Instance();
  ASSERT_FALSE(config.colors.empty());
  BallData* ball = PoolMgr::Instance().GetObject<BallData>(&eng::Engine::Get().Root());
  ball->SceneObject()->SetLocalPosition({0.f, 0.f, 0.f});
  for (const ColorConfig& set : config.colors) {
    SkinBallColors colors = set.BallColors();
    colors.coverPicture = ResMgr::Instance().BallSprite().Question;
    SkinCatalog::SetDefaultBallColors(colors);
    for (int px : {14, 36, 90, 150}) {
      SCOPED_TRACE(set.id + " at " + std::to_string(px) + " px");
      DrawBallsAt(px);
      std::vector<uint8_t> first;
      for (int colour = 1; colour <= static_cast<int>(set.colors.size()); ++colour) {
        ball->SetInfo(colour);
        ball->SetQuestionState(true, 0.f);
        const auto shot = Shot();
        ASSERT_FALSE(shot.empty());
        if (colour == 1) {
          first = shot;
          continue;
        }
        size_t differing = 0;
        for (size_t i = 0; i < shot.size(); ++i) differing += shot[i] != first[i];
        EXPECT_EQ(differing, 0u) << "colour " << colour << " shows under the cover";
      }
    }
  }
}

TEST_F(HiddenBall, ACoverFadingBackInHidesTheColourOnceItIsOpaque) {
  BallData* ball = PoolMgr::Instance().GetObject<BallData>(&eng::Engine::Get().Root());
  DrawBallsAt(60);
  auto settled = [&](int colour) {
    ball->SetInfo(colour);
    ball->SetQuestionState(false, 0.f);
    ball->SetQuestionState(true, 0.5f);  // a dropped daily ball covers itself again
    for (int i = 0; i < 40; ++i) eng::Engine::Get().RunFrame(1.f / 60.f);
    EXPECT_FLOAT_EQ(ball->CoverAlpha(), 1.f);
    return Shot();
  };
  const auto a = settled(1), b = settled(2);
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(a == b) << "the colour shows around a cover that faded in";
  ball->SetQuestionState(false, 0.f);
  EXPECT_FALSE(Shot() == a) << "an uncovered ball shows its colour again";
}

}  // namespace
