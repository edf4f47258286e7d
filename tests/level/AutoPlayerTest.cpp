// Demonstration playback over the shipped levels: every stored solution, tapped pour by pour on
// the real board, wins its level.
#include "LevelFixture.h"
#include "level/AutoPlayer.h"

namespace {

class Playback : public LevelFixture {};

TEST_F(Playback, TheFirstFiftyNormalLevelsAreWonByTheirStoredSteps) {
  // Without result screens the playback moves on to the next level by itself.
  GData::Instance().SetNormalLevel(1);
  mgr->StartGame();
  AutoPlayer player;
  std::vector<std::string> lines;
  bool done = false, allWon = false;
  player.Start(mgr, 50, [&](const std::string& l) { lines.push_back(l); }, [&](bool won) {
    done = true;
    allWon = won;
  });
  const float dt = 1.f / 30.f;
  for (int frame = 0; !done && frame < 200000; ++frame) {
    Frame(dt);
    player.Tick(dt);
  }
  ASSERT_TRUE(done);
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_TRUE(allWon);
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].rfind("level " + std::to_string(i + 1) + ": won in ", 0), 0u) << lines[i];
  EXPECT_EQ(GData::Instance().NormalLevel(), 51);
}

TEST_F(Playback, IgnoresThePlayersTapsAndReportsARefusedStep) {
  LevelData d = Level({{0, 0, 2, 1}, {0, 0, 0, 0}, {0, 1, 2, 2}});
  d.steps = {{0, 1}, {2, 1}};  // the second pour puts a 1 on a 2: refused
  mgr->StartGameWith(d);
  AutoPlayer player;
  std::vector<std::string> lines;
  player.Start(mgr, 1, [&](const std::string& l) { lines.push_back(l); }, nullptr);
  Tap(2);  // the player's own tap does nothing during playback
  EXPECT_EQ(mgr->SelectedIndex(), -1);
  for (int frame = 0; lines.empty() && frame < 600; ++frame) {
    Frame();
    player.Tick(1.f / 60.f);
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "level 4: not won: step 2 (2 -> 1) is refused");
  EXPECT_FALSE(player.AllWon());
  Tap(2);  // playback over: taps reach the board again
  EXPECT_EQ(mgr->SelectedIndex(), 2);
}

}  // namespace
