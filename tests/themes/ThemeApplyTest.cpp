// Themes applied while a level is in play re-skin the board in place.
#include <vector>

#include "ThemesFixture.h"
#include "board/BallData.h"
#include "board/TubeData.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Sprite.h"
#include "level/GameMgr.h"
#include "themes/ThemeBackground.h"

namespace {

// For each of the three kinds there is one row costing 0 and one costing 500. The tests start in
// the first and switch to the second.
const std::string kTable =
    "ID\tLevel\tCoin\nTUBE_1\t0\t0\nTHEME_1\t0\t0\nBALL_1\t0\t0\nTUBE_3\t0\t500\nTHEME_3\t0\t500\nBALL_4\t0\t500\n";

// Puts a level in play wearing the three free themes, then steps the engine by hand at 60 frames a
// second, so that the length of a pour can be counted in frames.
class ApplyTheme : public ThemesFixture {
 protected:
  void SetUp() override {
    // The base class resets the shared singletons, so it has to run before any state is set up
    // here.
    ThemesFixture::SetUp();
    eng::Engine::Get().SetScreenSize(1080, 1920);
    StartPlayer(4, kTable);  // past the guided first levels, whose guide holds some tubes back
    auto& g = GData::Instance();
    g.ChangeCurrentTheme(ThemeType::Conduit, "TUBE_1");
    g.ChangeCurrentTheme(ThemeType::Background, "THEME_1");
    g.ChangeCurrentTheme(ThemeType::Color, "BALL_1");
    // The choices are pushed after all three are made and before the board exists, so the first
    // level is already built with them.
    ThemeConfig::Instance().PushToBoard();
    mgr = GameMgr::Create(&eng::Engine::Get().Root());
    ThemeBackground::Create(&eng::Engine::Get().Root());
    mgr->StartGameWith(LevelData{"T", {{0, 0, 1, 1}, {0, 2, 2, 2}, {0, 0, 0, 0}}, {}});
  }
  void Run(double seconds) {
    // The small slack absorbs rounding in the repeated additions: Run(0.2) is meant to be 12
    // frames, and without it a sum just under 0.2 could add a 13th.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) eng::Engine::Get().RunFrame(1.f / 60.f);
  }
  void Tap(int i) { mgr->GetTube(i)->SceneObject()->GetComponent<eng::BoxCollider2D>()->Press(); }
  // Frames from the pour's start until it is recorded, applying `theme` (if any) mid-flight.
  int PourFrames(const char* theme) {
    Tap(0);
    Run(0.2);
    Tap(2);  // the two 1s fly into the empty tube
    int frames = 0;
    // The cap of 600 frames, ten seconds of play, ends the loop if a pour is never recorded.
    while (mgr->Records().empty() && frames < 600) {
      // Frame 6 is a tenth of a second after the second tap, while the balls are still in the air.
      if (frames == 6 && theme) TableMgr::ApplyTheme(ThemeElement::KindOf(theme), theme);
      eng::Engine::Get().RunFrame(1.f / 60.f);
      ++frames;
    }
    return frames;
  }
  std::vector<BallData*> AllBalls() const {
    std::vector<BallData*> out;
    for (TubeData* t : mgr->Tubes()) out.insert(out.end(), t->Balls().begin(), t->Balls().end());
    return out;
  }
  GameMgr* mgr = nullptr;
};

TEST_F(ApplyTheme, EachKindReskinsTheBoardInPlaceDuringAPourThatLandsOnTime) {
  // A pour with no theme change sets the frame count that the three themed pours must match
  // exactly.
  const int expected = PourFrames(nullptr);
  const auto& looks = ThemeConfig::Instance();
  for (const char* theme : {"TUBE_3", "BALL_4", "THEME_3"}) {
    SCOPED_TRACE(theme);
    mgr->StartGameWith(LevelData{"T", {{0, 0, 1, 1}, {0, 2, 2, 2}, {0, 0, 0, 0}}, {}});
    // Pointers are taken after the restart and compared after the pour: the same addresses mean
    // that the objects were re-skinned, not replaced.
    const std::vector<TubeData*> tubes = mgr->Tubes();
    const std::vector<BallData*> balls = AllBalls();
    EXPECT_EQ(PourFrames(theme), expected);
    EXPECT_EQ(mgr->Tubes(), tubes) << "the board was rebuilt";
    std::vector<BallData*> after = AllBalls();
    // The pour moves two balls from tube 0 to tube 2, which changes the order AllBalls walks them
    // in, so only the set of balls is compared.
    EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), balls.begin(), balls.end()));
    EXPECT_EQ(mgr->GetTube(2)->Colors(), (std::vector<int>{1, 1}));
    EXPECT_FLOAT_EQ(mgr->GetTube(2)->Balls().back()->LocalPos().y, mgr->GetTube(2)->Balls().back()->RestY());

    // Looks are read from the current configuration because themes add up over the passes: in the
    // BALL_4 pass the tubes still wear TUBE_3.
    const SkinTemplate tube = looks.CurrentConduit()->Look();
    const SkinBallColors set = looks.CurrentBall()->BallColors();
    for (TubeData* t : mgr->Tubes()) {
      EXPECT_EQ(t->Look().outline, tube.outline);
      EXPECT_EQ(t->SpriteComponent()->GetColor(), tube.color);
    }
    for (BallData* b : after) EXPECT_EQ(b->SpriteComponent()->GetColor(), set.ColorOf(b->Index()));
  }
  EXPECT_EQ(looks.CurrentConduit()->id, "TUBE_3");
  EXPECT_EQ(looks.CurrentBall()->id, "BALL_4");
  EXPECT_EQ(eng::Engine::Get().MainCamera().BackgroundColor(), looks.GetBackgroundByID("THEME_3")->tint2);
  // If both conduits had the same border colour, the outline checks above would also pass on a
  // board that never changed.
  EXPECT_NE(looks.GetConduitByID("TUBE_3")->BorderColor, looks.GetConduitByID("TUBE_1")->BorderColor);
}

TEST_F(ApplyTheme, ANewLevelIsBuiltInTheThemesInUse) {
  TableMgr::ApplyTheme(ThemeType::Color, "BALL_4");
  TableMgr::ApplyTheme(ThemeType::Conduit, "TUBE_3");
  mgr->EnterNextLevel(E_GameMode::Normal);
  const auto& looks = ThemeConfig::Instance();
  // With no tubes the loops below would check nothing and pass.
  ASSERT_FALSE(mgr->Tubes().empty());
  for (TubeData* t : mgr->Tubes()) {
    EXPECT_EQ(t->Look().outline, looks.CurrentConduit()->BorderColor);
    for (BallData* b : t->Balls())
      EXPECT_EQ(b->SpriteComponent()->GetColor(), looks.CurrentBall()->BallColors().ColorOf(b->Index()));
  }
}

}  // namespace
