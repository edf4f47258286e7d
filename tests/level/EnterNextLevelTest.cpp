// Moving on to the next level: which pop-ups the change queues, and taps while a window is open.
#include <string>
#include <utility>

#include "LevelFixture.h"
#include "core/EventEnum.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"

namespace {

class NextLevel : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    auto& flow = GameMgr::Flow();
    flow = LevelFlow{};
    flow.Queue = [this](DuePopup p, std::function<void()> onOpen) { queued.emplace_back(p, std::move(onOpen)); };
    flow.RunQueue = [this] { ++runs; };
    GData::Instance().InitLocalData();
    GData::Instance().SpecifiedLevelCount = [] { return 10; };
  }
  void TearDown() override {
    GameMgr::Flow() = LevelFlow{};
    LevelFixture::TearDown();
  }
  std::vector<DuePopup> Kinds() const {
    std::vector<DuePopup> out;
    for (auto& q : queued) out.push_back(q.first);
    return out;
  }
  std::vector<std::pair<DuePopup, std::function<void()>>> queued;
  int runs = 0;
};

TEST_F(NextLevel, ASpecialLevelIsOfferedOnceAtItsOffsetAndTheQueueRunsEveryTime) {
  // Special levels from level 5, every 5 levels: offered when entering 6, 11, ...
  struct Case {
    int entering;
    bool offered;
  };
  for (const Case c : {Case{5, false}, Case{6, true}, Case{7, false}, Case{11, true}}) {
    queued.clear();
    GData::Instance().SetNormalLevel(c.entering);
    mgr->EnterNextLevel(E_GameMode::Normal);
    EXPECT_EQ(Kinds() == std::vector<DuePopup>{DuePopup::Specified}, c.offered) << "entering " << c.entering;
  }
  EXPECT_EQ(runs, 4);
  // Entering the same level again (a restart) does not offer it twice.
  queued.clear();
  mgr->EnterNextLevel(E_GameMode::Normal);
  EXPECT_TRUE(queued.empty());
}

TEST_F(NextLevel, LeavingAWonDailyLevelQueuesTheCalendarWhichMarksTheDayFinished) {
  GData::ChangeGameMode(E_GameMode::DailyChallenge);
  GData::Instance().SelDailyChallengeDate(DateTime(2026, 3, 14, 0, 0, 0));
  std::vector<std::pair<int, bool>> finished;
  EventMgr::Add(EventEnum::OnFinishDay, this, [&](int day, bool done) { finished.emplace_back(day, done); });
  // Switching to another day from an unfinished one marks nothing.
  mgr->StartGameWith(Level({{0, 0, 1, 1}, {0, 0, 1, 1}}));
  mgr->EnterNextLevel(E_GameMode::DailyChallenge);
  EXPECT_TRUE(queued.empty());
  mgr->StartGameWith(Level({{0, 0, 0, 1}, {0, 1, 1, 1}}));
  Tap(0);
  Tap(1);
  Run(1.0);
  ASSERT_TRUE(mgr->IsLevelWon());
  mgr->EnterNextLevel(E_GameMode::Normal);
  ASSERT_EQ(Kinds(), std::vector<DuePopup>{DuePopup::DailyChallenge});
  EXPECT_TRUE(finished.empty()) << "raised when the calendar opens, not when queued";
  queued[0].second();
  EXPECT_EQ(finished, (std::vector<std::pair<int, bool>>{{14, true}}));
  EXPECT_EQ(GData::Mode(), E_GameMode::Normal);
}

TEST_F(NextLevel, TheNewThemeAndTheThemeHintFollowTheTableAndTheHintConfig) {
  ZelkoSDK::Runtime().remote.SetOverride("enoughcoins_config", R"({"enable":true,"startlevel":5,"cdlevels":3})");
  bool unlockNext = false;
  GameMgr::Flow().ThemeUnlocksAt = [&unlockNext](int level) { return unlockNext && level == 9; };
  GameMgr::Flow().NeedHintTheme = [] { return true; };
  struct Case {
    int entering;
    bool unlock;
    std::vector<DuePopup> want;
  };
  const Case cases[] = {
      {4, false, {}},                       // hints start after level 5
      {9, true, {DuePopup::UnlockTheme}},   // a new theme leaves no room for the hint
      {9, false, {}},                       // the level of the last change: no hint
      {10, false, {DuePopup::ThemeHint}},   // no hint shown before: due at once
  };
  for (const Case& c : cases) {
    queued.clear();
    unlockNext = c.unlock;
    GData::Instance().SetNormalLevel(c.entering);
    mgr->EnterNextLevel(E_GameMode::Normal);
    EXPECT_EQ(Kinds(), c.want) << "entering " << c.entering;
  }
  // After a hint at level 12, the next one waits for 3 more levels.
  GData::Instance().SetCoinEnoughHintLevel(12);
  for (int level : {13, 14, 15}) {
    queued.clear();
    GData::Instance().SetNormalLevel(level);
    mgr->EnterNextLevel(E_GameMode::Normal);
    EXPECT_EQ(Kinds().size(), level == 15 ? 1u : 0u) << "entering " << level;
  }
  // Special levels entered from a normal level queue nothing themselves.
  queued.clear();
  mgr->EnterNextLevel(E_GameMode::Specified);
  EXPECT_TRUE(queued.empty());
}

TEST_F(NextLevel, TapsOnTubesAreIgnoredWhileAWindowIsOpen) {
  int open = 1;
  GameMgr::Flow().OpenWindowCount = [&open] { return open; };
  mgr->StartGameWith(Level({{0, 0, 2, 1}, {0, 0, 0, 0}}));
  Tap(0);
  EXPECT_EQ(mgr->CurrentTube(), nullptr);
  open = 0;
  Tap(0);
  EXPECT_EQ(mgr->SelectedIndex(), 0);
}

}  // namespace
