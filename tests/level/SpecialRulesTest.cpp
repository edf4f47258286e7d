// The special rules: bomb budgets and the lost bomb level, hidden balls, the lucky coin, the guides.
#include <set>

#include "PlayFixture.h"
#include "board/BallData.h"
#include "level/BoomStepData.h"
#include "level/LuckyCoinReward.h"
#include "levelfiles/LevelMgr.h"

namespace {

// ---------------------------------------------------------------- bomb budgets

TEST(BoomSteps, EachContinueGrantsLessDownToAFloor) {
  // The first entry of `grants` is the opening budget from GetDefaultStep; the rest are what
  // successive GetPlaySteps calls return, one per continue.
  struct Case {
    int full;
    std::vector<int> grants;
  };
  // The first continue repeats the full budget, and each later one gives 5 less until a floor is
  // reached: 40 stops at 20, 25 stops at 10.
  for (const Case& c : {Case{40, {40, 40, 35, 30, 25, 20, 20, 20}}, Case{25, {25, 25, 20, 15, 10, 10, 10}}}) {
    BoomStepData data(std::to_string(1) + "-" + std::to_string(c.full), "");
    std::vector<int> got{data.GetDefaultStep(1, 4, 4)};
    while (got.size() < c.grants.size()) got.push_back(data.GetPlaySteps());
    EXPECT_EQ(got, c.grants) << c.full;
    // Reset starts the decline over, so the next continue grants the full budget again instead of
    // the floor.
    data.Reset();
    EXPECT_EQ(data.GetPlaySteps(), c.full);
  }
}

// Level 10 is in the guide table, so its 22 wins over the 40 of entry 6-8-40. Level 25 is not, so
// colours and sections decide: 6-8 gives 40 and 7-6 gives 35. The pair 3-4 is in neither table,
// and the last entry, 12-6-60, supplies 60.
TEST(BoomSteps, TheBudgetComesFromTheGuideTableThenTheColourTableThenTheLastEntry) {
  const std::string guide = "1-28,2-28,3-25,4-25,5-28,6-30,7-40,8-20,9-20,10-22,11-30,12-22,13-30,14-20,15-25,16-18,"
                            "17-40,18-30,19-28,20-32";
  const std::string table = "4-6-25,4-8-25,5-6-25,5-8-30,6-6-30,7-6-35,6-8-40,7-8-45,9-6-45,8-8-55,10-6-55,9-8-60,"
                            "11-6-60,12-6-60";
  struct Case {
    int level, colors, sections, budget;
  };
  for (const Case& c : {Case{10, 6, 8, 22}, Case{25, 6, 8, 40}, Case{25, 7, 6, 35}, Case{25, 3, 4, 60}}) {
    BoomStepData data(guide, table);
    EXPECT_EQ(data.GetDefaultStep(c.level, c.colors, c.sections), c.budget) << c.level << " " << c.colors;
    EXPECT_EQ(data.MaxStep(), c.budget);
  }
  // Malformed entries are skipped, the rest still counts.
  BoomStepData data("3-x,4-12,5-6-7, 6 - 9", "2-4-10,bad,3-4");
  // Entries 4-12 and 6-9 are kept: "3-x" lacks a number and "5-6-7" has a part too many, while
  // spaces around the numbers do no harm.
  ASSERT_EQ(data.GuideSteps.size(), 2u);
  EXPECT_EQ(data.GuideSteps[1].Step, 9);
  ASSERT_EQ(data.BoomSteps.size(), 1u);
  // The guide's 4-12 is used although the colour table holds a fitting 2-4-10.
  EXPECT_EQ(data.GetDefaultStep(4, 2, 4), 12);
}

// ---------------------------------------------------------------- bomb levels

class Bomb : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    LevelHooks::OpenFailedView = [this] { ++failedViews; };
    Remote("specified_level_config", R"({"enable":true,"start":5,"offset":5})");
    GData::Instance().SetNormalLevel(26);  // specified level 5
    GData::ChangeGameModeWithoutEvent(E_GameMode::Specified);
  }
  // The mode is kept by GData and not by this fixture, so it is put back to Normal before the base
  // class tears down.
  void TearDown() override {
    GData::ChangeGameModeWithoutEvent(E_GameMode::Normal);
    PlayFixture::TearDown();
  }
  // The budget goes into the guide entry for level 5. The entry 2-4-50 also fits this board of two
  // colours and four slots, so seeing 50 would mean the guide entry was passed over.
  void StartBomb(int budget) {
    Remote("bomb_config", R"({"enable":true,"start":5,"offset":5,"guide_step":"5-)" + std::to_string(budget) +
                              R"(","step":"2-4-50"})");
    // Colour 1 appears first, so specified level 5 (5 mod 2 = 1) makes colour 2 the bomb. Gathering
    // it takes five pours: the three 1s aside, then the two lone 2s onto the first.
    mgr->StartGameWith(Level({{0, 0, 1, 2}, {0, 0, 1, 2}, {0, 0, 1, 2}, {0, 0, 0, 0}}));
  }
  // Gives the first number found on a ball, or an empty string when no ball carries one, which is
  // how the tests see that the bomb's countdown is gone.
  std::string Shown() const {
    for (const TubeData* t : mgr->Tubes())
      for (const BallData* b : t->Balls())
        if (!b->Number().empty()) return b->Number();
    return {};
  }
  int failedViews = 0;
};

TEST_F(Bomb, TheLevelIsLostExactlyWhenTheBudgetRunsOutBeforeTheColourIsGathered) {
  StartBomb(4);
  ASSERT_EQ(GData::Mode(), E_GameMode::Boom);
  EXPECT_TRUE(mgr->HasBoom());
  EXPECT_EQ(mgr->BoomColorIndex(), 2);
  EXPECT_EQ(Shown(), "4");
  // Three pours stack the 1s in tube 3 and the fourth puts tube 1's 2 onto tube 0's. That spends
  // the budget of 4 while tube 2 still holds a 2.
  const std::vector<std::pair<int, int>> pours = {{0, 3}, {1, 3}, {2, 3}, {1, 0}};
  for (size_t i = 0; i < pours.size(); ++i) {
    // Checked before each pour, so a loss reported any earlier than the fourth pour is caught.
    EXPECT_EQ(failedViews, 0) << i;
    Pour(pours[i].first, pours[i].second);
    EXPECT_EQ(mgr->RemainBoomStep(), 3 - static_cast<int>(i));
    EXPECT_EQ(Shown(), std::to_string(3 - i));
  }
  EXPECT_EQ(failedViews, 1);
  EXPECT_TRUE(mgr->IsBoomLost());
  EXPECT_TRUE(mgr->IsMoving());  // no button acts
  Tap(2);
  EXPECT_EQ(mgr->SelectedIndex(), -1);  // nor does a tube
  EventMgr::Trigger(GEvent::GE_Undo);
  // An undo that acted would have taken one of the four pours off the record.
  EXPECT_EQ(mgr->Records().size(), 4u);

  // A continue grants the budget again; a replay rebuilds the level with the same colour.
  mgr->SetBoomStep();
  EXPECT_EQ(mgr->RemainBoomStep(), 4);
  EXPECT_EQ(Shown(), "4");
  // Play goes on from the board as it was lost, so moving the one remaining 2 gathers the colour,
  // wins the level and ends the Boom mode.
  Pour(2, 0);
  EXPECT_FALSE(mgr->HasBoom());
  EXPECT_EQ(gameEnds.size(), 1u);
  EXPECT_EQ(GData::Mode(), E_GameMode::Specified);
}

// The fifth pour brings the budget to 0 and gathers the 2s at once. The gathering has to count
// before the empty budget does, or the failed view would open on a won level.
TEST_F(Bomb, ThePourThatGathersTheColourWithTheLastBudgetDefusesIt) {
  StartBomb(5);
  for (auto [a, b] : std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {1, 0}, {2, 0}}) Pour(a, b);
  EXPECT_FALSE(mgr->HasBoom());
  EXPECT_EQ(failedViews, 0);
  EXPECT_EQ(gameEnds.size(), 1u);
  EXPECT_EQ(Shown(), "");  // bomb balls look like any ball again
}

// Two pours take the budget from 5 to 3 and two undos bring it back to 5. A further step on top is
// cut off at 5, the budget the level began with.
TEST_F(Bomb, UndoGivesAPourBackButNeverAboveTheBudget) {
  StartBomb(5);
  Pour(0, 3);
  Pour(1, 3);
  EXPECT_EQ(mgr->RemainBoomStep(), 3);
  EventMgr::Trigger(GEvent::GE_Undo);
  Run(0.6);
  EventMgr::Trigger(GEvent::GE_Undo);
  EXPECT_EQ(mgr->RemainBoomStep(), 5);
  EXPECT_EQ(Shown(), "5");
  mgr->ChangeBoomStep(+1);
  EXPECT_EQ(mgr->RemainBoomStep(), 5);
}

TEST_F(Bomb, TheSettingPicksTheBombLevelsAndTheDefaultTables) {
  ConfigMgr::ResetForTests();
  const std::string defaults = ConfigMgr::Defaults().at("bomb_config");
  std::string enabled = defaults;
  // The first "false" in the default text is taken to be the enable switch. Swapping just its 5
  // characters leaves the default tables as they are, so the budgets below come from them.
  enabled.replace(enabled.find("false"), 5, "true");
  Remote("bomb_config", enabled);
  struct Case {
    int normal, specified;
    bool bomb;
    int budget;
  };
  for (const Case& c : {Case{26, 5, true, 28}, Case{36, 7, false, 0}, Case{51, 10, true, 22}}) {
    // A bomb round leaves the mode at Boom, so every round has to set Specified again before its
    // level starts.
    GData::ChangeGameModeWithoutEvent(E_GameMode::Specified);
    GData::Instance().SetNormalLevel(c.normal);
    ASSERT_EQ(GData::Instance().SpecifiedLevel(), c.specified);
    mgr->StartGameWith(Level({{0, 0, 1, 2}, {0, 0, 2, 1}, {0, 0, 0, 0}}));
    EXPECT_EQ(mgr->HasBoom(), c.bomb) << c.specified;
    EXPECT_EQ(GData::Mode(), c.bomb ? E_GameMode::Boom : E_GameMode::Specified);
    if (c.bomb) EXPECT_EQ(mgr->RemainBoomStep(), c.budget);
    else EXPECT_EQ(mgr->BoomColorIndex(), -1);
  }
}

TEST_F(Bomb, TheOffsetPicksTheSameLevelsAsTheOffersSkipRule) {
  // 0 keeps the start level alone, -1 makes every level a bomb level, other offsets count both ways.
  struct Case {
    int offset, specified;
    bool bomb;
  };
  // The distance from the start level must be a multiple of the offset's size. With -3, level 11
  // is 6 away and counts, while level 10 is 5 away and does not. With -1, even level 2, below the
  // start, is a bomb level.
  for (const Case c : {Case{-1, 7, true}, Case{-1, 2, true}, Case{0, 5, true}, Case{0, 6, false}, Case{-3, 11, true},
                       Case{-3, 10, false}, Case{5, 10, true}, Case{5, 7, false}}) {
    Remote("bomb_config", R"({"enable":true,"start":5,"offset":)" + std::to_string(c.offset) +
                              R"(,"guide_step":"","step":"2-4-50"})");
    GData::ChangeGameModeWithoutEvent(E_GameMode::Specified);
    // The normal level that leads to a given special level: special level 7 is reached at 5 * 7 +
    // 1 = 36.
    GData::Instance().SetNormalLevel(5 * c.specified + 1);
    ASSERT_EQ(GData::Instance().SpecifiedLevel(), c.specified);
    mgr->StartGameWith(Level({{0, 0, 1, 2}, {0, 0, 2, 1}, {0, 0, 0, 0}}));
    EXPECT_EQ(mgr->HasBoom(), c.bomb) << "offset " << c.offset << ", special level " << c.specified;
  }
}

// ---------------------------------------------------------------- hidden balls

TEST(QuestionRule, TheSettingPicksTheLevels) {
  struct Case {
    const char* config;
    std::set<int> levels;  // of 1..12
  };
  // Levels count upward from the start: offset 3 gives 5, 8 and 11. Unlike the bomb rule, -1 does
  // not reach below the start, so levels 1 to 4 stay out.
  const std::vector<Case> cases = {
      {R"({"enable":true,"start":5,"offset":3})", {5, 8, 11}},
      {R"({"enable":true,"start":5,"offset":0})", {5}},
      {R"({"enable":true,"start":5,"offset":-1})", {5, 6, 7, 8, 9, 10, 11, 12}},
      {R"({"enable":false,"start":5,"offset":3})", {}},
  };
  for (const auto& c : cases) {
    // Both are reset before each override so that no row is judged by the setting of the row
    // before.
    ZelkoSDK::ResetForTests();
    ConfigMgr::ResetForTests();
    ZelkoSDK::Runtime().remote.SetOverride("question_rule", c.config);
    std::set<int> got;
    for (int level = 1; level <= 12; ++level)
      if (GameMgr::IsQuestionMode(level)) got.insert(level);
    EXPECT_EQ(got, c.levels) << c.config;
  }
  // The last override would otherwise outlive this test, which has no fixture to clean up after
  // it.
  ZelkoSDK::ResetForTests();
  ConfigMgr::ResetForTests();
}

class Hidden : public PlayFixture {};

// Level lists a tube from the top slot down, while Covers and Colors count from the bottom. Tube 0
// therefore has its 2 at the bottom, and the single false in its covers belongs to the topmost 1.
TEST_F(Hidden, ACoveredBallIsNeverPouredAndUncoversAtTheTopAndOnCompletion) {
  Remote("question_rule", R"({"enable":true,"start":4,"offset":3})");
  mgr->StartGameWith(Level({{1, 1, 1, 2}, {0, 0, 0, 2}, {0, 0, 0, 0}}));
  ASSERT_TRUE(mgr->IsQuestionRule());
  // Bottom first: only the top slot's ball shows; a tube starting with empty slots hides them all.
  EXPECT_EQ(mgr->GetTube(0)->Covers(), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(mgr->GetTube(1)->Covers(), std::vector<bool>{true});

  Pour(0, 2);  // a run of three 1s, but only the shown one goes
  EXPECT_EQ(mgr->GetTube(2)->Colors(), std::vector<int>{1});
  EXPECT_EQ(mgr->GetTube(0)->Covers(), (std::vector<bool>{true, true, false}));  // the new top shows
  // Each pour uncovers the next 1, so a run that would move in one pour when visible takes three
  // here.
  Pour(0, 2);
  Pour(0, 2);  // the 1s are gathered
  EXPECT_EQ(mgr->GetTube(2)->Covers(), (std::vector<bool>{false, false, false}));
  Pour(0, 1);  // the shown 2 onto the hidden 2 completes the 2s: every ball shows
  EXPECT_EQ(mgr->GetTube(1)->Covers(), (std::vector<bool>{false, false}));
  EXPECT_EQ(gameEnds.size(), 1u);
}

// In a daily level even the top ball of a full tube is covered, which the rule for normal levels
// would show. A special level covers nothing although the setting is enabled.
TEST_F(Hidden, EveryBallStartsHiddenInADailyLevelAndNowhereElseOutsideTheRule) {
  Remote("question_rule", R"({"enable":true,"start":4,"offset":3})");
  for (auto [mode, covered] : std::vector<std::pair<E_GameMode, bool>>{{E_GameMode::DailyChallenge, true},
                                                                       {E_GameMode::Specified, false}}) {
    GData::ChangeGameModeWithoutEvent(mode);
    mgr->StartGameWith(Level({{1, 1, 2, 2}, {0, 2, 2, 1}, {0, 0, 0, 1}}));
    for (const TubeData* t : mgr->Tubes())
      for (bool c : t->Covers()) EXPECT_EQ(c, covered) << GameModeName(mode);
  }
  GData::ChangeGameModeWithoutEvent(E_GameMode::Normal);
}

// ---------------------------------------------------------------- lucky coin

class Lucky : public PlayFixture {
 protected:
  // Both probabilities are 0, so no coin can come from a random draw. A coin seen in these tests
  // is there because a fixed rule put it there, which makes the expected levels exact.
  void SetUp() override {
    PlayFixture::SetUp();
    FreshPlayer();
    Remote("luckycoins_config",
           R"({"enable":true,"start":5,"probability":0,"coins":[10,20],"limit":3000,"limit_prob":0})");
    reward = std::make_unique<LuckyCoinReward>(mgr);
    reward->AddListener();
  }
  // The reward was built on `mgr`, so it goes before the base class takes the game down.
  void TearDown() override {
    reward.reset();
    PlayFixture::TearDown();
  }
  // Colour 4 (the default ball set's coin colour) has the most balls; pouring tube 1 into tube 0
  // gathers it. With `lastPour` that pour also wins, after the 3 has been put on the other 3.
  void StartCoinLevel(int normalLevel, bool lastPour = false) {
    GData::Instance().SetNormalLevel(normalLevel);
    if (lastPour) mgr->StartGameWith(Level({{0, 4, 4, 4}, {0, 0, 3, 4}, {0, 0, 0, 3}}));
    else mgr->StartGameWith(Level({{0, 4, 4, 4}, {0, 0, 4, 3}, {0, 0, 0, 3}}));
  }
  std::unique_ptr<LuckyCoinReward> reward;
};

// Level 5 has the coin for certain. Levels 6 to 18 are thirteen misses, so 19 is forced, and level
// 20 has none because the count has begun again.
TEST_F(Lucky, TheCoinIsCertainOnTheFirstLevelAndForcedAfterThirteenMisses) {
  std::vector<int> withCoin;
  for (int level = 5; level <= 20; ++level) {
    StartCoinLevel(level);
    if (mgr->LuckyCoinIndex() > 0) {
      withCoin.push_back(level);
      EXPECT_EQ(mgr->LuckyCoinIndex(), 4);
    }
  }
  EXPECT_EQ(withCoin, (std::vector<int>{5, 19}));
}

// The coin returns on every start until it is collected. Once paid, neither undoing and repeating
// the pour nor starting the level again pays a second time.
TEST_F(Lucky, GatheringTheColourPaysOnceWithinTheRangeAndAReplayHasNoCoin) {
  StartCoinLevel(5);
  ASSERT_EQ(mgr->LuckyCoinIndex(), 4);
  StartCoinLevel(5);  // not yet collected: back again
  ASSERT_EQ(mgr->LuckyCoinIndex(), 4);
  Pour(1, 0);
  EXPECT_EQ(mgr->LuckyCoinIndex(), -1);
  // The whole balance is taken as the payment, which relies on the fresh player starting with no
  // coins.
  const int paid = GData::Instance().Coins();
  EXPECT_GE(paid, 10);
  EXPECT_LE(paid, 20);
  EventMgr::Trigger(GEvent::GE_Undo);  // the coin stays collected
  Run(0.6);
  Pour(1, 0);
  EXPECT_EQ(GData::Instance().Coins(), paid);
  StartCoinLevel(5);
  EXPECT_EQ(mgr->LuckyCoinIndex(), -1);

  std::set<int> amounts;
  // Amounts from 10 to 20 inclusive are 11 values. If they are equally likely, the chance that 300
  // draws miss one of them is about 4 in a million million, so the count of 11 is a dependable
  // check.
  for (int i = 0; i < 300; ++i) {
    const int before = GData::Instance().Coins();
    // No flight is set here, and the coins are expected in the balance as soon as the call
    // returns.
    reward->DoLuckyCoinAni({});
    amounts.insert(GData::Instance().Coins() - before);
  }
  EXPECT_EQ(*amounts.begin(), 10);
  EXPECT_EQ(*amounts.rbegin(), 20);
  EXPECT_EQ(amounts.size(), 11u);
}

TEST_F(Lucky, AWinByTheCoinPourWaitsForTheCoinFlight) {
  std::function<void()> landed;
  int icons = 0;
  // Stands in for the coin animation. It keeps the `done` callback instead of calling it, so the
  // flight lasts until the test calls `landed`.
  reward->PlayFlight = [&](eng::Vec3, int, int, int n, std::function<void()> done) {
    icons = n;
    landed = std::move(done);
  };
  StartCoinLevel(5, true);
  Pour(1, 2);  // the 3s first
  Pour(1, 0);  // gathers the coin colour and wins
  // Calling an empty std::function throws, so the test stops here if no flight was started.
  ASSERT_TRUE(landed);
  // One icon stands for two coins, rounded down: a payment of 15 shows 7.
  EXPECT_EQ(icons, reward->LastPaid() / 2);
  EXPECT_TRUE(gameEnds.empty());
  EXPECT_TRUE(mgr->IsMoving());
  // Time passing is not enough to release the win; only the landing callback does.
  Run(1.0);
  EXPECT_TRUE(gameEnds.empty());
  landed();
  EXPECT_EQ(gameEnds.size(), 1u);
}

// ---------------------------------------------------------------- guides

class Guide : public PlayFixture {
 protected:
  // The texts are collected in the order they are announced, and the Localize hook turns a key
  // into "text <key>", so the tests compare keys and do not depend on any translation.
  void SetUp() override {
    PlayFixture::SetUp();
    EventMgr::Add(GEvent::GE_RefreshGameDesc, this, [this](std::string text) { texts.push_back(std::move(text)); });
    LevelHooks::Localize = [](const std::string& key) { return "text " + key; };
  }
  std::vector<std::string> texts;
};

// The guide asks for tube 1 and then tube 0, and the hand and the text move along with it. Taps
// that do not fit the current step are swallowed, so the only way through is the guided pour.
TEST_F(Guide, TheShippedFirstLevelIsWonOnlyAlongTheGuide) {
  GData::Instance().SetNormalLevel(1);
  mgr->StartGame();
  ASSERT_EQ(mgr->Tubes().size(), 2u);
  ASSERT_NE(mgr->HandObj(), nullptr);
  // The hand is matched to a tube by its x position alone.
  const float handX = mgr->HandObj()->LocalPosition().x;
  EXPECT_FLOAT_EQ(handX, mgr->GetTube(1)->BottomPos().x);
  EXPECT_EQ(texts, std::vector<std::string>{"text 70006"});

  Tap(0);  // off the guide: nothing happens
  EXPECT_EQ(mgr->SelectedIndex(), -1);
  Tap(1);
  EXPECT_EQ(mgr->SelectedIndex(), 1);
  EXPECT_FLOAT_EQ(mgr->HandObj()->LocalPosition().x, mgr->GetTube(0)->BottomPos().x);
  EXPECT_EQ(texts.back(), "text 70073");
  Tap(1);  // the lift cannot be dropped
  EXPECT_EQ(mgr->SelectedIndex(), 1);
  Tap(0);
  EXPECT_EQ(mgr->HandObj(), nullptr);
  EXPECT_EQ(texts.back(), "");
  EXPECT_EQ(mgr->GuideStep(), -1);
  Run(0.8);
  EXPECT_EQ(gameEnds, std::vector<int>{2});
}

// Level 2 announces its text and level 3 an empty one to clear it. Level 4 announces nothing,
// which is why three levels leave only two entries.
TEST_F(Guide, TheSecondLevelShowsItsTextAndTheThirdClearsIt) {
  for (int level : {2, 3, 4}) {
    GData::Instance().SetNormalLevel(level);
    mgr->StartGameWith(Level({{0, 1, 1, 2}, {0, 2, 2, 1}, {0, 0, 0, 0}}));
    EXPECT_EQ(mgr->HandObj(), nullptr);
    Tap(0);
    Tap(2);  // every tube takes taps
    Run(0.8);
    EXPECT_EQ(mgr->SumStep(), 1) << level;
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"text 70007", ""}));
}

// ---------------------------------------------------------------- tube completion

TEST_F(Hidden, CompletingATubeShowsTheEffectAndVibratesOnce) {
  int buzz = 0;
  GData::Instance().MediumVibration = [&buzz] { ++buzz; };
  mgr->StartGameWith(Level({{0, 0, 1, 2}, {0, 0, 1, 2}, {0, 0, 0, 0}}));
  Pour(0, 2);
  EXPECT_EQ(buzz, 0);
  EXPECT_EQ(mgr->CurGameWinFX(), nullptr);
  Pour(1, 2);
  EXPECT_EQ(buzz, 1);
  ASSERT_NE(mgr->CurGameWinFX(), nullptr);
  EXPECT_FLOAT_EQ(mgr->CurGameWinFX()->LocalPosition().x, mgr->GetTube(2)->BottomPos().x);
  Run(1.0);
  EXPECT_EQ(mgr->CurGameWinFX(), nullptr);  // it goes by itself
}

}  // namespace
