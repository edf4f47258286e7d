// The in-game screen: what it shows per level and mode, its layouts, and the waits it imposes.
#include "ScreenFixture.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "ui/LocalizedText.h"
#include "ui/coins/CoinArea.h"
#include "ui/panels/GameView.h"
#include "ui/panels/SuccessView.h"
#include "ui/panels/UIAdsHint.h"
#include "ui/results/LevelResultRules.h"

namespace {

// Starts levels on the real game screen and reads the result from its nodes by path: which are
// active, what they say and where they sit. Remote sets a configuration value, EventMgr events
// make the screen react, and Run steps the time that animations and delays need. Some tests
// replace the started level with a hand-made board, to fix the number of tubes or the last pour.
// Changes to the mode or layout are put back at the end of the test that made them.
class GameScreen : public ScreenFixture {
 protected:
  GameView* View() const { return UIMgr::Get().GetPanel<GameView>(EUIPanel::Game); }
  // Gives a marker text when the node or its text component is missing, so the comparison fails
  // with a readable message instead of crashing on null.
  std::string Text(const std::string& path) const {
    auto* t = Node(path) ? Node(path)->GetComponent<eng::Text>() : nullptr;
    return t ? t->GetText() : "<none>";
  }
};

// The controls hidden on level 1 and shown from level 2. The theme button and coin area are
// checked apart from these, as the test also sets a configuration for them.
const std::vector<std::string> kControls = {"Normal/Game/SettingBtn", "Normal/Game/ResetBtn", "Normal/Game/UndoParent",
                                            "Normal/Game/AddTubeBtn"};

TEST_F(GameScreen, TheFirstLevelShowsOnlyTheBoardAndTheInstructionTextTheSecondEveryControl) {
  // Both features are switched on, so their absence on level 1 comes from the level and not from
  // the settings.
  Remote("ingameicon_config", R"({"skin_enable":true,"shop_enable":true})");
  Start(1);
  ASSERT_EQ(mgr->Tubes().size(), 2u);  // creating the screen started the level
  for (const auto& c : kControls) EXPECT_FALSE(Active(c)) << c;
  EXPECT_FALSE(Active("Normal/Game/ThemeBtn"));
  EXPECT_FALSE(Active("Normal/Game/CoinArea"));
  EXPECT_EQ(Text("Normal/Game/GameDescTex"), LocalizedText::Lookup("70006"));
  EXPECT_EQ(Text("Normal/Game/LevelTex"), LocalizedText::Lookup("70001") + " 1");

  Pour(1, 0);  // along the guide: the level is won and the next one starts
  EventMgr::Trigger(GEvent::GE_Next, E_GameMode::Normal);
  Run(0.1);
  for (const auto& c : kControls) EXPECT_TRUE(Active(c)) << c;
  EXPECT_TRUE(Active("Normal/Game/ThemeBtn"));
  EXPECT_TRUE(Active("Normal/Game/CoinArea"));
  EXPECT_EQ(Text("Normal/Game/GameDescTex"), LocalizedText::Lookup("70007"));
  EXPECT_EQ(Text("Normal/Game/UndoParent/UndoBtn/Badge/UndoTex"), "5");
  EXPECT_FALSE(Active("Normal/Game/SpecLevelObj"));
}

TEST_F(GameScreen, TheModeCaptionAndHomeButtonFollowTheMode) {
  Start(12);
  EXPECT_FALSE(Active("Normal/Game/SpecLevelObj"));
  // Returns the icon's texture pointer, or null if the node or image is missing. The test only
  // compares identity, to see whether the icon was swapped.
  auto glyph = [&] {
    auto* n = Node("Normal/Game/SettingBtn/SettingImg");
    auto* img = n ? n->GetComponent<eng::Image>() : nullptr;
    return img ? img->GetTexture().get() : nullptr;
  };
  const auto* home = glyph();
  // A null here would let the later inequality pass for any icon at all.
  ASSERT_NE(home, nullptr);
  GData::ChangeGameMode(E_GameMode::Specified);
  // The level is started again after the mode change, and the caption and icon are read after
  // that.
  mgr->StartGame();
  EXPECT_TRUE(Active("Normal/Game/SpecLevelObj"));
  EXPECT_EQ(Text("Normal/Game/SpecLevelObj/SpecifiedTex"), LocalizedText::Lookup("70050"));
  EXPECT_NE(glyph(), home);  // the back arrow instead of the house
  EXPECT_NE(glyph(), nullptr);
  EXPECT_EQ(Text("Normal/Game/LevelTex"), LocalizedText::Lookup("70001") + " 12");  // the normal level, in every mode
  GData::ChangeGameModeWithoutEvent(E_GameMode::Normal);
}

TEST_F(GameScreen, TallScreensShiftTheCameraAndWideOnesMoveTheHelpsAside) {
  Start(12);
  struct Case {
    int w, h;
    float cameraY;
    bool wide;
  };
  // Height over width is about 2.22, 1.78 and 1.89 for the three upright sizes, so the camera
  // shift begins somewhere between 1.78 and 1.89. The wide case comes last because the checks
  // after the loop measure that layout.
  for (const Case& c : {Case{1080, 2400, 0.6f, false}, Case{1080, 1920, 0.f, false}, Case{1080, 2040, 0.6f, false},
                        Case{1920, 1080, 0.f, true}}) {
    eng::Engine::Get().SetScreenSize(c.w, c.h);
    Run(0.05);
    EXPECT_FLOAT_EQ(eng::Engine::Get().MainCamera().GetNode()->LocalPosition().y, c.cameraY) << c.w << "x" << c.h;
    EXPECT_EQ(View()->WideLayout(), c.wide) << c.w << "x" << c.h;
  }
  // Beside the board, not under it: the help column sits right of the last tube.
  const eng::Vec3 lastTube = mgr->GetTube(static_cast<int>(mgr->Tubes().size()) - 1)->BottomPos();
  // The tube stands in world space and the button in the interface, so both are compared as screen
  // positions.
  const eng::Vec2 tubeOnScreen = eng::Engine::Get().MainCamera().WorldToScreen(lastTube);
  eng::Vec2 reset{};
  ASSERT_TRUE(Node("Normal/Game/ResetBtn")->GetComponent<eng::Button>()->ScreenCenter(reset));
  EXPECT_GT(reset.x, tubeOnScreen.x + 100.f);
}

TEST_F(GameScreen, TheOldLayoutSettingMovesTheHelpsToTheTopCornersAndBack) {
  Start(12);
  // The anchor's height is 0 at the bottom edge of the parent and 1 at the top, so one number
  // tells which layout is in use.
  auto anchor = [this](const char* path) { return Node(std::string("Normal/Game/") + path)->Rect()->AnchorMin(); };
  EXPECT_FLOAT_EQ(anchor("ResetBtn").y, 0.f);
  Remote("old_ingame_ui_config", R"({"enable":true})");
  // The setting is changed first and the event sent second, so that the screen lays itself out
  // with the new value.
  EventMgr::Trigger(GEvent::GE_ChangeUIShow);
  EXPECT_TRUE(View()->ShowsOldUI());
  for (const char* b : {"ResetBtn", "UndoParent", "AddTubeBtn"}) EXPECT_FLOAT_EQ(anchor(b).y, 1.f) << b;
  // With the anchor at the top, the negative y places the button 93 units below that edge.
  EXPECT_EQ(Node("Normal/Game/ResetBtn")->Rect()->AnchoredPosition(), (eng::Vec2{271.f, -93.f}));
  Remote("old_ingame_ui_config", R"({"enable":false})");
  EventMgr::Trigger(GEvent::GE_ChangeUIShow);
  for (const char* b : {"ResetBtn", "UndoParent", "AddTubeBtn"}) EXPECT_FLOAT_EQ(anchor(b).y, 0.f) << b;
}

TEST_F(GameScreen, TheLuckyCoinOfTheLastTubeHoldsTheSuccessPanelUntilTheCoinsLand) {
  Remote("ingameicon_config", R"({"skin_enable":false,"shop_enable":true})");
  // Both probabilities are zero, so the coin can only come from the rule for the starting level,
  // here 5.
  Remote("luckycoins_config", R"({"enable":true,"start":5,"probability":0,"coins":[10,20],"limit":3000,"limit_prob":0})");
  Start(5);  // the coin is certain on the setting's first level
  mgr->StartGameWith(LevelData{"coin", {{0, 4, 4, 4}, {0, 0, 3, 4}, {0, 0, 0, 3}}, {}});
  // The board has just three tubes, so 4 is the value of the balls and not a tube's position: the
  // coin belongs to the colour that tube 0 nearly completes.
  ASSERT_EQ(mgr->LuckyCoinIndex(), 4);
  auto* coins = Node("Normal/Game/CoinArea")->GetComponent<CoinArea>();
  // Moves the 3 from tube 1 onto the 3 in tube 2. Tube 1 is left with a single 4, the one that
  // tube 0 lacks.
  Pour(1, 2);
  // This pour completes tube 0 and wins the level. The tubes are pressed directly so that the test
  // can stop the clock partway through what follows.
  for (int i : {1, 0}) mgr->GetTube(i)->SceneObject()->GetComponent<eng::BoxCollider2D>()->Press();
  Run(0.75);  // the pour has landed and the coins are on their way
  const int paid = GData::Instance().Coins();
  // The coins are already in the player's data while the counter on screen still shows 0; the
  // panel waits for the counter, not for the payment.
  EXPECT_GE(paid, 10);
  EXPECT_TRUE(mgr->DelayGameOver);
  EXPECT_FALSE(UIMgr::Get().IsOpen(EUIPanel::Success));
  EXPECT_EQ(coins->DisplayedCoins(), 0);
  Run(1.5);
  EXPECT_TRUE(UIMgr::Get().IsOpen(EUIPanel::Success));
  // The counter has caught up with the amount paid, and only now may the success panel be open.
  EXPECT_EQ(coins->DisplayedCoins(), paid);
}

TEST_F(GameScreen, TheSuccessTitleIsPickedByTheLevelsOwnTubesNotTheOnesThePlayerAdded) {
  Start(12);
  LevelData nine;
  nine.puzzle_id = "nine";
  nine.tubes = {{1, 2, 1, 2}, {2, 1, 2, 1}};
  // Resizing keeps the two filled tubes and adds seven empty ones of four places, which makes
  // nine.
  nine.tubes.resize(9, std::vector<int>(4, 0));
  mgr->StartGameWith(nine);
  // Brings the board to ten tubes while the level's own count stays at nine, so the two counts
  // would pick different titles.
  mgr->AddTube();
  ASSERT_EQ(mgr->Tubes().size(), 10u);
  const auto& few = LevelResultRules::SuccessTitleKeys(9);
  // A single opening could show an allowed title by chance, so the panel is opened and closed
  // thirty times.
  for (int i = 0; i < 30; ++i) {
    UIMgr::Get().Open(EUIPanel::Success, nlohmann::json::array());
    const std::string key = UIMgr::Get().GetPanel<SuccessView>(EUIPanel::Success)->TitleKey();
    EXPECT_NE(std::find(few.begin(), few.end(), key), few.end()) << key << " is a title of levels of ten tubes";
    UIMgr::Get().Close(EUIPanel::Success);
  }
}

TEST_F(GameScreen, TheExtraTubeHintShowsOnceAPuzzleAfterThePlayerStops) {
  Start(7);
  Pour(0, 3);
  auto* hint = Node("Normal/Game/AddHintRect")->GetComponent<UIAdsHint>();
  // The hint is still hidden after 2.5 seconds and visible after 3.5, so its delay lies between
  // the two.
  Run(2.5);
  EXPECT_FALSE(hint->Showing());
  Run(1.0);
  EXPECT_TRUE(hint->Showing());
  // Any sign of play should take the hint away; undo is the action tried here.
  View()->OnButtonClick("click_undo");
  EXPECT_FALSE(hint->Showing());
  // Longer than the first wait, so the hint would be back by now if it could show twice.
  Run(4.0);
  EXPECT_FALSE(hint->Showing());  // not again for the same puzzle
  // The reason is checked too, so that the hint is known to stay away because it was already shown
  // and not for some other condition.
  EXPECT_EQ(hint->CanShowHint(), CheckHintResult::HasShown);
}

}  // namespace
