// The fortune wheel: the weighted draw, the day's free and paid spins, the panel's states and grants.
#include <array>
#include <cmath>

#include "DailyFixture.h"
#include "core/GEvent.h"
#include "engine/Random.h"
#include "state/storage/UserData.h"

namespace {

class FortuneWheelTest : public DailyFixture {
 protected:
  FortuneWheel& Wheel() { return FortuneWheel::Instance(); }
  // One whole free spin: press, the turn ends, the claim is tapped and its animation ends.
  void SpinAndClaim() {
    ASSERT_EQ(Wheel().State(), FortuneState::Free);
    ASSERT_TRUE(Wheel().PressMain());
    ASSERT_EQ(Wheel().State(), FortuneState::Ani);
    Wheel().EndTurn();
    ASSERT_EQ(Wheel().State(), FortuneState::Claim);
    Wheel().PressMain();
    ASSERT_EQ(Wheel().State(), FortuneState::ClaimAni);
    Wheel().EndClaim();
  }
};

TEST_F(FortuneWheelTest, DrawLandsOnTheFirstSectorWhoseRunningSumExceedsR) {
  const std::vector<float> w{23, 8, 1, 17.5f, 15, 17.5f, 9, 9};
  struct Case {
    float r;
    int sector;
  } cases[] = {{0.f, 0}, {22.9f, 0}, {23.f, 1}, {31.5f, 2}, {32.f, 3}, {99.9f, 7}, {100.f, 0}};
  for (const auto& c : cases) EXPECT_EQ(FortuneWheel::GetRandomResult(w, c.r), c.sector) << c.r;
  // A negative weight never wins, and sectors missing from a short list never do.
  EXPECT_EQ(FortuneWheel::GetRandomResult({-5, 1}, 0.5f), 1);
  EXPECT_EQ(FortuneWheel::GetRandomResult({1}, 3.f), 0);
}

// 100,000 seeded draws against the configured weights, judged by Pearson's chi-square: with 8
// sectors (7 degrees of freedom) a fair draw stays below 24.32 in 999 of 1000 seeds.
TEST_F(FortuneWheelTest, SeededDrawsFollowTheConfiguredWeights) {
  StartAt(2024, 3, 15);
  GData::Instance().User()->PlayFortuneWheelTimer = 1;  // past the first-spin rule
  const std::array<double, 8> weights{23, 8, 1, 17.5, 15, 17.5, 9, 9};
  eng::Random::Get().Seed(12345);
  constexpr int kDraws = 100000;
  std::array<int, 8> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts[FortuneWheel::Instance().Draw()];
  double chi2 = 0;
  for (size_t s = 0; s < weights.size(); ++s) {
    const double expected = kDraws * weights[s] / 100.0;
    chi2 += (counts[s] - expected) * (counts[s] - expected) / expected;
  }
  EXPECT_LT(chi2, 24.32) << "counts 0..7: " << ::testing::PrintToString(counts);
}

TEST_F(FortuneWheelTest, ADayHasOneFreeSpinThenPaidOnesAndTheFirstEverPays200Coins) {
  StartAt(2024, 3, 15);
  auto& g = GData::Instance();
  Wheel().OnCreated();
  Wheel().Show(false);
  EXPECT_EQ(g.FortuneWheelCount(), 4);
  EXPECT_EQ(Wheel().Face().buttonKey, "FreeSpin");
  EXPECT_FALSE(Wheel().Face().adMark);

  EXPECT_EQ(Wheel().Face().timerKey, "TrySpin");
  // The caption follows the wheel: turning, stopped on a reward, then the next spin's offer.
  Wheel().PressMain();
  EXPECT_EQ(Wheel().Face().timerKey, "WheelSpinning");
  EXPECT_EQ(Wheel().Countdown(), "");
  Wheel().EndTurn();
  EXPECT_EQ(Wheel().Face().timerKey, "WheelWon");
  Wheel().PressMain();
  Wheel().EndClaim();
  EXPECT_EQ(Wheel().LastSector(), FortuneWheel::FirstSpinSector);
  EXPECT_EQ(g.Coins(), 200);
  EXPECT_EQ(g.FortuneWheelCount(), 3);
  EXPECT_EQ(g.PlayFortuneWheelTimer(), 1);
  EXPECT_EQ(Wheel().State(), FortuneState::Spin);
  EXPECT_EQ(Wheel().Face().buttonKey, "Spin");
  EXPECT_TRUE(Wheel().Face().adMark);
  EXPECT_TRUE(Wheel().Face().showTimer);

  // No advertisement: nothing is spent and the wheel stays.
  ASSERT_FALSE(ZelkoSDK::IsRewardAdReady());
  EXPECT_FALSE(Wheel().PressMain());
  EXPECT_EQ(g.FortuneWheelCount(), 3);
  EXPECT_EQ(Wheel().State(), FortuneState::Spin);
  EXPECT_EQ(AnalyticsCount("rads_not_ready"), 1);

  // The same day on a new run: still the paid spins only.
  StartAt(2024, 3, 15, 23, 0);
  Wheel().Show(false);
  EXPECT_EQ(Wheel().State(), FortuneState::Spin);
  EXPECT_EQ(Wheel().Countdown(), "1h 0m 0s");
}

TEST_F(FortuneWheelTest, TheRewardIsGrantedWhenTheWheelStopsAndBoostersTellTheGameScreen) {
  StartAt(2024, 3, 15);
  auto& g = GData::Instance();
  g.User()->PlayFortuneWheelTimer = 1;
  int undoEvents = 0;
  EventMgr::Add(GEvent::GE_AddUndoCount, this, [&undoEvents](int n) { undoEvents += n; });
  const int undo = g.UndoNumber();
  // Find a seed whose first draw is the undo sector.
  uint64_t seed = 1;
  for (;; ++seed) {
    eng::Random::Get().Seed(seed);
    if (Wheel().Draw() == 7) break;
  }
  eng::Random::Get().Seed(seed);
  Wheel().Show(false);
  Wheel().PressMain();
  Wheel().EndTurn();
  EXPECT_EQ(g.UndoNumber(), undo + 4);  // granted on the stop, before the claim tap
  EXPECT_EQ(undoEvents, 0);
  EXPECT_FALSE(Wheel().Close());  // unavailable until the claim animation starts
  Wheel().PressMain();
  Wheel().EndClaim();
  EXPECT_EQ(undoEvents, 1);
  EXPECT_EQ(g.UndoNumber(), undo + 4);
}

TEST_F(FortuneWheelTest, ANewLocalDayRestoresTheSpinsOfAnOpenWheel) {
  StartAt(2024, 3, 15, 23, 59);
  Wheel().Show(false);
  SpinAndClaim();
  GData::Instance().User()->FortuneWheelCount = 0;  // the day's spins used up
  Wheel().Show(false);
  EXPECT_EQ(Wheel().State(), FortuneState::None);
  EXPECT_FALSE(Wheel().Face().mainButton);
  EXPECT_FLOAT_EQ(Wheel().Face().wheelAlpha, 0.6f);

  SetClock(2024, 3, 16, 0, 0);
  GData::Instance().UpdatePlayDay();
  EXPECT_EQ(GData::Instance().FortuneWheelCount(), 4);
  EXPECT_EQ(Wheel().State(), FortuneState::Free);
  EXPECT_FALSE(GData::Instance().NeedHintFortuneWheel());  // seen on the open wheel already
}

TEST_F(FortuneWheelTest, OnlyTheFirstCloseOfTheFirstWheelEverIsReported) {
  StartAt(2024, 3, 15);
  Wheel().OnCreated();
  Wheel().Show(false);
  EXPECT_TRUE(Wheel().Close());
  Wheel().Show(false);
  EXPECT_TRUE(Wheel().Close());
  EXPECT_EQ(AnalyticsCount("luckyspinfirst_close_clk"), 1);
  StartAt(2024, 3, 16);  // the wheel was shown on an earlier run
  Wheel().OnCreated();
  Wheel().Show(false);
  Wheel().Close();
  EXPECT_EQ(AnalyticsCount("luckyspinfirst_close_clk"), 0);
}

TEST_F(FortuneWheelTest, TheMainScreenOpensTheWheelByItselfOnceADayFromTheStartLevel) {
  StartAt(2024, 3, 15);
  auto& g = GData::Instance();
  g.SetNormalLevel(8);
  EXPECT_FALSE(FortuneWheel::ShouldSelfOpen(false));
  g.SetNormalLevel(9);
  EXPECT_TRUE(FortuneWheel::ShouldSelfOpen(false));
  EXPECT_FALSE(FortuneWheel::ShouldSelfOpen(true));
  Wheel().Show(true);
  EXPECT_FALSE(FortuneWheel::ShouldSelfOpen(false));
}

}  // namespace
