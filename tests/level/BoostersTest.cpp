// The helps: what each button costs in every state of the player, and what the board does.
#include "PlayFixture.h"
#include <algorithm>
#include <memory>
#include <tuple>

#include "board/BallData.h"
#include "engine/Clock.h"
#include "level/BoosterButtons.h"
#include "state/storage/UserData.h"

namespace {

// Presses the help buttons through BoosterButtons on a real board and compares what the player
// paid with what the board did. The price shows in the GData counters and in the recorded ads,
// toasts and pop-ups; the effect shows in the tubes, the pour records and the button state. The
// buttons work on mgr, so they are made after the base SetUp and released before the base
// TearDown. Player data, settings and those recorded lists live across the rows of a table, so the
// table tests set or clear them for each row.
class Helps : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    FreshPlayer();
    buttons = std::make_unique<BoosterButtons>(mgr);
    buttons->AddListener();
  }
  void TearDown() override {
    buttons.reset();
    PlayFixture::TearDown();
  }
  // Two tubes of colour 1 and 2 split over three tubes with one empty: pours never win it.
  void StartOpenLevel() { mgr->StartGameWith(Level({{0, 1, 2, 1}, {0, 2, 1, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}})); }
  // The first pour, then `more` pours of that ball between the two empty tubes.
  void Shuffle(int more) {
    // The top ball of tube 0, colour 1, goes to tube 2 and then swings between tubes 3 and 2.
    // Shuffle(n) thus makes n + 1 pours: Shuffle(11) leaves 12 records.
    Pour(0, 2);
    for (int i = 0; i < more; ++i) i % 2 == 0 ? Pour(2, 3) : Pour(3, 2);
  }
  // Counts the slots won as extra tubes. It relies on StartOpenLevel laying out four tubes and on
  // new ones being appended after them, so it does not suit a level with another number of tubes.
  int Slots() const {
    int n = 0;
    for (size_t i = 4; i < mgr->Tubes().size(); ++i) n += mgr->Tubes()[i]->Capacity();
    return n;
  }
  std::unique_ptr<BoosterButtons> buttons;
};

// ---------------------------------------------------------------- undo

struct UndoCase {
  const char* name;
  int charges;
  bool variantOne;
  bool undoTag;
  bool adReady;
  // expected
  bool undone;
  // A refill by advertisement brings the charges to 5 but does not undo on the same press, so
  // those rows expect undone to be false.
  int chargesAfter;
  std::vector<std::string> ads;
  bool popup;
  std::vector<std::string> toasts;
};

TEST_F(Helps, TheUndoButtonSpendsAChargeOrOffersTheRefill) {
  const std::vector<UndoCase> cases = {
      {"a charge left", 2, false, true, true, true, 1, {}, false, {}},
      {"none left: the booster pop-up", 0, false, true, true, false, 0, {}, true, {}},
      {"none left, variant one, ad ready", 0, true, true, true, false, 5, {"undo_new"}, false, {}},
      {"none left, variant one, per-level refill regime", 0, true, false, true, false, 5, {"undo_add"}, false, {}},
      {"none left, variant one, no ad", 0, true, true, false, false, 0, {}, false, {"AdsNotReady"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mgr->VialynOne = c.variantOne;
    GData::Instance().SetUndoTag(c.undoTag);
    Remote("undo_config", c.undoTag ? R"({"enable":true})" : R"({"refresh_enable":true,"refresh":true})");
    StartOpenLevel();
    // The charges are set after the level has started, because with the refresh setting a level
    // start refills them to 5 and would overwrite the row's number.
    GData::Instance().SetUndo(c.charges, GetRewardType::Free, "");
    buttons->ChangeUndoState();
    adReady = c.adReady;
    adsShown.clear();
    toasts.clear();
    boosterPopups.clear();
    // Gives the button something to take back. Tube 2 was empty before this pour, so it is empty
    // again only if the undo took place.
    Pour(0, 2);
    buttons->OnUndoBtnClick();
    EXPECT_EQ(mgr->GetTube(2)->IsEmpty(), c.undone);
    EXPECT_EQ(GData::Instance().UndoNumber(), c.chargesAfter);
    EXPECT_EQ(buttons->GetState().undoCount, c.chargesAfter);
    EXPECT_EQ(adsShown, c.ads);
    EXPECT_EQ(toasts, c.toasts);
    // This must be an ASSERT: the next check reads element 0, which does not exist if no pop-up
    // was recorded.
    ASSERT_EQ(boosterPopups.size(), c.popup ? 1u : 0u);
    if (c.popup) {
      EXPECT_EQ(boosterPopups[0], std::make_pair(BoosterType::Undo, 5));
    }
    Run(0.6);  // past the undo lock
  }
}

TEST_F(Helps, UndoRefusesWhileBallsFlyAndToastsWhenNothingIsRecorded) {
  StartOpenLevel();
  std::vector<bool> answers;
  // Two answers are collected: one for the button press with no pour on record, one for the event
  // raised during the flight.
  EventMgr::Add(GEvent::GE_UndoResult, this, [&answers](bool ok) { answers.push_back(ok); });

  buttons->OnUndoBtnClick();  // a fresh level: nothing to take back, the charge stays
  EXPECT_EQ(toasts, std::vector<std::string>{"70070"});
  EXPECT_EQ(GData::Instance().UndoNumber(), 5);

  Tap(0);
  Tap(2);
  // The event goes past the button straight to the board, which has to refuse by itself. The pour
  // then lands in tube 2 as if nothing had been asked.
  EventMgr::Trigger(GEvent::GE_Undo);  // the pour is still in flight
  Run(0.8);
  EXPECT_EQ(mgr->GetTube(2)->Colors(), std::vector<int>{1});
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_EQ(GData::Instance().UndoNumber(), 5);
}

TEST_F(Helps, FiveSpacedUndosSucceedTheSixthOpensThePopUpAndTheNextLevelRefills) {
  Remote("undo_config", R"({"refresh_enable":true,"refresh":true})");  // charges refilled every level
  StartOpenLevel();
  Shuffle(11);
  EXPECT_EQ(mgr->Records().size(), 12u);
  buttons->OnUndoBtnClick();
  buttons->OnUndoBtnClick();  // within the 0.5 s lock: ignored, and no charge spent
  EXPECT_EQ(GData::Instance().UndoNumber(), 4);
  for (int i = 0; i < 4; ++i) {
    // Slightly longer than the 0.5 s lock, so each of these presses counts. With the first one
    // they make five undos, taking the charges from 5 to 0 and the records from 12 to 7.
    Run(0.55);
    buttons->OnUndoBtnClick();
  }
  EXPECT_EQ(GData::Instance().UndoNumber(), 0);
  EXPECT_EQ(mgr->Records().size(), 7u);
  EXPECT_EQ(mgr->SumStep(), 12);  // undo leaves the pour count alone
  Run(0.55);
  // With no charge left the press opens the pop-up and takes nothing back, so the records stay at
  // 7.
  buttons->OnUndoBtnClick();
  ASSERT_EQ(boosterPopups.size(), 1u);
  EXPECT_EQ(mgr->Records().size(), 7u);

  EXPECT_FALSE(GData::Instance().UndoTag());
  // A false undo tag stands for the regime with a refill on every level, so this start lifts the
  // charges from 0 to 5.
  mgr->StartGameWith(Level({{0, 1, 2, 1}, {0, 2, 1, 2}, {0, 0, 0, 0}}));
  EXPECT_EQ(GData::Instance().UndoNumber(), 5);
}

TEST_F(Helps, UndoTakesTheBallsBackAtOnceAndKeepsWhatACompletedTubeDid) {
  Remote("question_rule", R"({"enable":true,"start":1,"offset":1})");
  // Levels are written from the top slot down with 0 for an empty one, while Colors() lists from
  // the bottom up: {0, 0, 1, 2} reads back as {2, 1}.
  mgr->StartGameWith(Level({{0, 0, 1, 2}, {0, 1, 1, 1}, {0, 0, 0, 2}}));
  ASSERT_TRUE(mgr->IsQuestionRule());
  Pour(0, 1);  // completes colour 1: every ball of it uncovered and marked finished
  EXPECT_EQ(mgr->GetTube(0)->Covers(), std::vector<bool>{false});
  buttons->OnUndoBtnClick();
  // No frame is run between the press and these checks, so the ball must be back without any
  // flight. Tube 1 keeps its three balls uncovered although it is no longer complete.
  EXPECT_FALSE(mgr->IsOnMoving());
  EXPECT_EQ(mgr->GetTube(0)->Colors(), (std::vector<int>{2, 1}));
  EXPECT_EQ(mgr->GetTube(1)->Covers(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(mgr->UndoStepNum(), 1);
}

// ---------------------------------------------------------------- extra tube

struct TubeCase {
  const char* name;
  bool newPlayer;
  // A free use still lowers the stored stock: the first row goes from 2 to 1. What it decides,
  // together with the mode, is whether a new player gets one slot or is sent on to the other ways
  // of paying.
  int freeUsed;  // of the two free uses
  int stock;
  bool variantOne;
  bool adReady;
  E_GameMode mode;
  // expected
  int slots;
  int stockAfter;
  std::vector<std::string> ads;
  bool popup;
  std::vector<std::string> toasts;
};

TEST_F(Helps, TheExtraTubeButtonUsesAFreeUseAStoredBoosterAnAdOrThePopUp) {
  const auto N = E_GameMode::Normal, S = E_GameMode::Specified;
  const std::vector<TubeCase> cases = {
      {"new player, free use left: one slot", true, 0, 2, false, true, N, 1, 1, {}, false, {}},
      {"new player, no free use, a booster stored", true, 2, 1, false, true, N, 1, 0, {}, false, {}},
      {"new player, nothing left: the pop-up", true, 2, 0, false, true, N, 0, 0, {}, true, {}},
      {"new player in a special level: a whole tube", true, 0, 2, false, true, S, 4, 1, {}, false, {}},
      {"player, a booster stored: a whole tube", false, 2, 1, false, true, N, 4, 0, {}, false, {}},
      {"variant one, new player without free use, ad ready", true, 2, 0, true, true, N, 1, 0, {"tube_add_segment"},
       false, {}},
      {"variant one, player, ad ready", false, 2, 0, true, true, N, 4, 0, {"tube_add"}, false, {}},
      {"variant one, player, no ad", false, 2, 0, true, false, N, 0, 0, {}, false, {"AdsNotReady"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& data = GData::Instance();
    data.User()->IsNewUser = c.newPlayer;
    data.SetUseFreeCount(c.freeUsed);
    // AddTube adds to the count instead of setting it, so the difference is passed: with 0 left
    // over from the row before and 2 wanted, it adds 2.
    data.AddTube(c.stock - data.TubeCount(), GetRewardType::Free, "");
    mgr->VialynOne = c.variantOne;
    adReady = c.adReady;
    adsShown.clear();
    toasts.clear();
    boosterPopups.clear();
    GData::ChangeGameModeWithoutEvent(c.mode);
    StartOpenLevel();
    buttons->OnAddTubeBtnClick();
    // Unlike the undo refill, an advertisement watched here gives the tube or slot on the same
    // press, and the stock stays at 0.
    EXPECT_EQ(Slots(), c.slots);
    EXPECT_EQ(data.TubeCount(), c.stockAfter);
    EXPECT_EQ(adsShown, c.ads);
    EXPECT_EQ(toasts, c.toasts);
    ASSERT_EQ(boosterPopups.size(), c.popup ? 1u : 0u);
    if (c.popup) {
      EXPECT_EQ(boosterPopups[0], std::make_pair(BoosterType::Tube, 1));
    }
    mgr->Clear(false);
  }
  // The mode is kept in the shared GData, so it is put back whatever the last row of the table
  // used.
  GData::ChangeGameModeWithoutEvent(E_GameMode::Normal);
}

TEST_F(Helps, ANewPlayersExtraTubeGrowsSlotBySlotUpToTheLimit) {
  GData::Instance().AddTube(10, GetRewardType::Free, "");
  StartOpenLevel();
  std::vector<int> capacities;
  for (int i = 0; i < 5; ++i) {
    buttons->OnAddTubeBtnClick();
    // The same tube at index 4 grows on each press, so the number of tubes stays at five. The 0
    // stands for a press that created no tube at all.
    capacities.push_back(mgr->GetTube(4) ? mgr->GetTube(4)->Capacity() : 0);
  }
  EXPECT_EQ(capacities, (std::vector<int>{1, 2, 3, 4, 4}));  // the fifth does not fit: 4 slots at most
  EXPECT_EQ(mgr->Tubes().size(), 5u);
  EXPECT_EQ(mgr->StepTube(), nullptr);
  EXPECT_FALSE(buttons->GetState().addTubeInteractable);
  // The fresh player's 2 plus the 10 added make 12. Four presses took one each, and the refused
  // fifth took none.
  EXPECT_EQ(GData::Instance().TubeCount(), 12 - 4);

  // The slots take balls like any tube; a ball in the growing tube stays on its slot as it grows.
  mgr->Clear(false);
  StartOpenLevel();
  buttons->OnAddTubeBtnClick();
  Pour(0, 4);
  // The resting height is noted while the tube has one slot. It must be the same after the second
  // slot is added, or the ball would jump when the tube grows.
  const float y = mgr->GetTube(4)->Balls()[0]->RestY();
  buttons->OnAddTubeBtnClick();
  EXPECT_EQ(mgr->GetTube(4)->Capacity(), 2);
  EXPECT_FLOAT_EQ(mgr->GetTube(4)->Balls()[0]->LocalPos().y, y);
  EXPECT_EQ(mgr->GetTube(4)->RemianCount(), 1);
}

TEST_F(Helps, AnOrdinaryPlayerGetsWholeTubesAsTheSettingAllows) {
  GData::Instance().User()->IsNewUser = false;
  GData::Instance().AddTube(5, GetRewardType::Free, "");
  // With the setting disabled its value of 2 is ignored and one tube is allowed. Three presses are
  // made in both rounds, and the stock of 2 + 5 = 7 outlasts them, so it is the limit that stops
  // the button.
  for (auto [config, uses] : std::vector<std::pair<std::string, int>>{{R"({"enable":false,"value":2})", 1},
                                                                       {R"({"enable":true,"value":2})", 2}}) {
    SCOPED_TRACE(config);
    Remote("custom_ad_tube_num", config);
    StartOpenLevel();
    for (int i = 0; i < 3; ++i) buttons->OnAddTubeBtnClick();
    EXPECT_EQ(static_cast<int>(mgr->Tubes().size()), 4 + uses);
    EXPECT_EQ(Slots(), 4 * uses);
    EXPECT_FALSE(buttons->GetState().addTubeInteractable);
    mgr->Clear(false);
  }
}

TEST_F(Helps, NoExtraTubeWhileBallsFly) {
  StartOpenLevel();
  // The two taps start a pour and no frame is run after them, so the ball is still in the air when
  // the button and the event ask for a tube. Both are refused without touching the stock of 2.
  Tap(0);
  Tap(2);
  buttons->OnAddTubeBtnClick();
  EventMgr::Trigger(GEvent::GE_AddTube);  // straight from the booster pop-up
  EXPECT_EQ(mgr->Tubes().size(), 4u);
  EXPECT_EQ(GData::Instance().TubeCount(), 2);
}

// ---------------------------------------------------------------- replay and skip

TEST_F(Helps, ReplayNeedsAPourAndThreeLongReplaysOfferTheSkip) {
  Remote("skip_level_config", R"({"enable":true})");
  // The skip offer needs level 6 or later, as the table in the last test shows with level 5.
  GData::Instance().SetNormalLevel(6);
  StartOpenLevel();
  const auto layout = mgr->GetTube(0)->Colors();
  buttons->OnResetBtnClick();  // nothing poured yet: not a replay
  EXPECT_FALSE(mgr->isReplayed);
  for (int round = 0; round < 3; ++round) {
    EXPECT_FALSE(buttons->GetState().skipShown);
    Shuffle(4);
    buttons->OnResetBtnClick();
    EXPECT_TRUE(mgr->isReplayed);
    EXPECT_EQ(mgr->SumStep(), 0);
    EXPECT_EQ(mgr->GetTube(0)->Colors(), layout);
    // This second press must not count: the total after three rounds is 3, one for each round.
    buttons->OnResetBtnClick();  // within the lock
    Run(0.6);
  }
  EXPECT_EQ(mgr->SkipReplay(), 3);
  EXPECT_TRUE(buttons->GetState().skipShown);

  // The advertisement is the price of the skip. The player moves from level 6 to 7, and the replay
  // count goes back to 0 so that the offer disappears.
  buttons->OnSkipBtnClick();
  EXPECT_EQ(adsShown, std::vector<std::string>{"skip_level"});
  EXPECT_FALSE(buttons->GetState().skipShown);
  EXPECT_EQ(GData::Instance().NormalLevel(), 7);
  EXPECT_EQ(mgr->SkipReplay(), 0);  // a new level starts the count again
  EXPECT_TRUE(gameEnds.empty());    // a skipped level shows no success
}

TEST_F(Helps, ASkipPaidWhileTheGameIsInTheBackgroundCountsThePlayTimeOnce) {
  ZelkoSDK::Init(ZelkoSDK::BuildConfig(false, true, false, false, &ConfigMgr::Defaults()), nullptr);
  for (int i = 0; i < 10; ++i) ZelkoSDK::Instance().Update(1.f / 60.f);
  double wall = 0.0;
  // Wall time now moves only when the test changes this variable, so the pour itself adds nothing
  // to the measured play time.
  eng::Clock::Get().SetRealTimeSource([&wall]() { return wall; });
  wall = 100.0;
  StartOpenLevel();
  Pour(0, 2);
  wall += 2.0;
  // The advertisement takes the screen: the game is paused when its reward comes in.
  EventMgr::Trigger(GEvent::OnApplicationPause, true);
  wall += 60.0;
  // 62 seconds have passed on the wall clock, 2 of them before the pause. The reported duration
  // must be those 2000 ms, without the 60 seconds in the background and without counting the 2
  // seconds again.
  EventMgr::Trigger(GEvent::GE_Skip);
  // The source refers to the local variable wall, so it has to be removed before the test returns.
  // It is done ahead of the ASSERT below, which leaves the function at once when it fails.
  eng::Clock::Get().SetRealTimeSource(nullptr);
  const auto& recent = ZelkoSDK::Runtime().analytics.Recent();
  // The search runs from the newest event backwards, so a level_end reported earlier cannot be
  // mistaken for the one sent by the skip.
  auto end = std::find_if(recent.rbegin(), recent.rend(), [](const auto& r) { return r.name == "level_end"; });
  ASSERT_NE(end, recent.rend());
  EXPECT_EQ(end->params["duration"], 2000);
  EXPECT_EQ(end->params["step"], 1);
}

TEST_F(Helps, TheSkipButtonNeedsTheLevelTheSettingAndAnAd) {
  // Starting a level does not clear this count, so setting it once serves the three rows: the last
  // row still shows the button after two earlier starts.
  mgr->SetSkipReplay(3);
  for (auto [level, enabled, shown] : std::vector<std::tuple<int, bool, bool>>{
           {5, true, false}, {6, false, false}, {6, true, true}}) {
    Remote("skip_level_config", enabled ? R"({"enable":true})" : R"({"enable":false})");
    GData::Instance().SetNormalLevel(level);
    StartOpenLevel();
    EXPECT_EQ(buttons->GetState().skipShown, shown) << level << enabled;
  }
  // The button is on show from the last row, but without an advertisement the press ends in a
  // toast and the level stays at 6.
  adReady = false;
  buttons->OnSkipBtnClick();
  EXPECT_EQ(toasts, std::vector<std::string>{"AdsNotReady"});
  EXPECT_EQ(GData::Instance().NormalLevel(), 6);
}

}  // namespace
