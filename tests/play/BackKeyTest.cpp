// The device's back key on the shipped screens: it takes the path the panel's own button takes, and
// acts on what the player sees on top.
#include <memory>

#include "ScreenFixture.h"
#include "daily/FortuneWheel.h"
#include "engine/Input.h"
#include "ui/panels/SpecifiedView.h"
#include "ui/panels/ThemeHintView.h"
#include "ui/panels/UnlockThemeView.h"

namespace {

// Pushes a back key press into the engine's input, steps time, and compares two lists kept by
// UIMgr: the stack of screens and the panels open over them. Most tests start from level 12 over
// the main screen, then set a mode, open a panel or start a pour before pressing. Tests that loop
// over cases rebuild the fixture for each one, so no panel or queue carries over. The last test
// presses a panel's own button instead of the key.
class BackKey : public ScreenFixture {
 protected:
  // Queues only the key-down event, then steps two sixtieths of a second so that the screens can
  // react before the caller looks.
  void Back() {
    eng::InputEvent e;
    e.type = eng::InputEventType::KeyDown;
    e.key = eng::Key::Back;
    eng::Input::Push(e);
    Run(2.0 / 60.0);
  }
  // Level 12 on the game screen over the main screen, as the play button leaves it.
  void StartOverMain() {
    // Main is displayed first so that it lies under the game screen; the stack then reads Main,
    // Game, as the tests expect.
    UIMgr::Get().Display(EUIPanel::Main);
    Start(12);
  }
  static std::vector<EUIPanel> Opened() { return UIMgr::Get().OpenTypes(); }
  static std::vector<EUIPanel> Stack() { return UIMgr::Get().StackTypes(); }
};

using Panels = std::vector<EUIPanel>;

TEST_F(BackKey, OnTheGameScreenItIsTheHomeButtonInEveryMode) {
  struct Case {
    E_GameMode mode;
    Panels stack, open;
  };
  // In normal mode the key goes straight home, so Game leaves the stack and nothing opens. The
  // other modes keep the stack and ask through QuitView first.
  const Case cases[] = {
      {E_GameMode::Normal, {EUIPanel::Main}, {}},
      {E_GameMode::Specified, {EUIPanel::Main, EUIPanel::Game}, {EUIPanel::QuitView}},
      {E_GameMode::Boom, {EUIPanel::Main, EUIPanel::Game}, {EUIPanel::QuitView}},
      {E_GameMode::DailyChallenge, {EUIPanel::Main, EUIPanel::Game}, {EUIPanel::QuitView}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The framework has already run SetUp once, so each case tears down before setting up. The
    // loop thus ends with the fixture set up, ready for the framework's own TearDown.
    TearDown();
    SetUp();
    StartOverMain();
    GData::ChangeGameModeWithoutEvent(c.mode);
    Back();
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_EQ(Opened(), c.open);
    EXPECT_EQ(GData::Mode(), c.mode) << "only the prompt's confirm leaves the mode";
    // Normal mode shows no prompt, so there is nothing for a second press to close.
    if (c.open.empty()) continue;
    Back();  // the prompt's own close: the level goes on
    EXPECT_EQ(Opened(), Panels{});
    EXPECT_EQ(Stack(), c.stack);
  }
  // The mode is reached through static calls and outlives this test's screens, so it is put back
  // to normal.
  GData::ChangeGameModeWithoutEvent(E_GameMode::Normal);
}

TEST_F(BackKey, OnTheGameScreenItWaitsWhileBallsMove) {
  StartOverMain();
  LevelData level;
  level.puzzle_id = "pour";
  // Zeros are empty places and the top comes first: tube 0 holds a 1 above a 2, and tube 1 is
  // empty, so pressing 0 and then 1 pours the 1 across.
  level.tubes = {{0, 0, 1, 2}, {0, 0, 0, 0}, {0, 0, 2, 1}};
  mgr->StartGameWith(level);
  GData::ChangeGameModeWithoutEvent(E_GameMode::DailyChallenge);
  for (int i : {0, 1}) mgr->GetTube(i)->SceneObject()->GetComponent<eng::BoxCollider2D>()->Press();
  Run(1.0 / 60.0);
  // Without a ball in motion, the ignored key press below would prove nothing.
  ASSERT_TRUE(mgr->IsMoving());
  Back();
  EXPECT_EQ(Opened(), Panels{});
  // A second is enough for the ball to land; the same key then opens the prompt, which shows that
  // only the movement blocked it.
  Run(1.0);
  Back();
  EXPECT_EQ(Opened(), Panels{EUIPanel::QuitView});
  GData::ChangeGameModeWithoutEvent(E_GameMode::Normal);
}

TEST_F(BackKey, OnAQueuedPopUpItDeclinesAndTheQueueGoesOn) {
  struct Case {
    EUIPanel panel;
    int weight;
  };
  const Case cases[] = {{EUIPanel::UnlockThemeView, UnlockThemeView::QueueWeight},
                        {EUIPanel::SpecifiedView, SpecifiedView::Weight},
                        {EUIPanel::DailyChallengeView, 50},
                        {EUIPanel::ThemeHintView, ThemeHintView::QueueWeight}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EUIPanelName(c.panel));
    TearDown();
    SetUp();
    StartOverMain();
    int nextRan = 0;
    auto& queue = PopSceneManager::Get();
    // The panel is opened from inside the queue, not directly, so closing it has to let the queue
    // carry on.
    queue.AddPop(std::make_shared<PopScene>(PopScene{c.weight, [&] { UIMgr::Get().Open(c.panel, nlohmann::json::array()); }}));
    // Stands for whatever else is waiting; a count of one means that it ran, and ran only once.
    queue.AddPop(std::make_shared<PopScene>(PopScene{-1, [&] { ++nextRan; }}));
    queue.Run();
    Run(1.5);  // every decline button has come in
    ASSERT_EQ(Opened(), Panels{c.panel});
    Back();
    EXPECT_EQ(Opened(), Panels{});
    // The window count is checked besides the open list, so that a closed panel does not stay
    // counted.
    EXPECT_EQ(UIMgr::Get().WndCount(), 0);
    EXPECT_EQ(nextRan, 1) << "the rest of the queue was dropped";
    EXPECT_EQ(GData::Mode(), E_GameMode::Normal) << "declining starts no level";
    EXPECT_EQ(Stack(), (Panels{EUIPanel::Main, EUIPanel::Game}));
  }
}

TEST_F(BackKey, TheThemeUnlockRecordsTheSkipOnlyOnceItsSkipButtonIsLive) {
  StartOverMain();
  UIMgr::Get().Open(EUIPanel::UnlockThemeView, nlohmann::json::array());
  // Pressed with no time stepped since the opening, so the panel must ignore it. One second later
  // the same press closes it and records the skip.
  Back();
  EXPECT_EQ(Opened(), Panels{EUIPanel::UnlockThemeView}) << "the skip button is still fading in";
  Run(1.0);
  Back();
  EXPECT_EQ(Opened(), Panels{});
  EXPECT_EQ(GData::Instance().GetUnlockThemeState(), UnlockThemeState::Skip);
}

TEST_F(BackKey, TheFortuneWheelRefusesItWhileItTurns) {
  StartOverMain();
  UIMgr::Get().Open(EUIPanel::FortuneWheelView, nlohmann::json::array({false}));
  Run(1.0);
  ASSERT_TRUE(Press("Mask/FortuneWheelView/Box/MainBtn"));  // the day's free spin
  // Half a second in, the wheel is still turning and must stay open.
  Run(0.5);
  Back();
  EXPECT_EQ(Opened(), Panels{EUIPanel::FortuneWheelView}) << "closed mid-spin";
  // Long enough for the spin to end; the same button then claims the prize instead of spinning.
  Run(6.0);
  ASSERT_TRUE(Press("Mask/FortuneWheelView/Box/MainBtn"));  // claim, which lets the wheel close again
  Run(3.0);
  Back();
  EXPECT_EQ(Opened(), Panels{});
}

TEST_F(BackKey, ThePrivacyPanelsButtonClosesThePanelAndLeavesTheScreens) {
  StartOverMain();
  UIMgr::Get().Open(EUIPanel::ATTView, nlohmann::json::array());
  Run(0.1);
  ASSERT_TRUE(Press("Tip/ATTView/Panel/OkBtn"));
  EXPECT_EQ(Opened(), Panels{});
  EXPECT_EQ(UIMgr::Get().WndCount(), 0);
  // Closing the panel must not also go back a screen: both entries stay in the stack.
  EXPECT_EQ(Stack(), (Panels{EUIPanel::Main, EUIPanel::Game}));
}

}  // namespace
