// Coin counters and the coin pop-ups: the front-most panel's counter, buying a booster, the
// coins-for-an-advertisement offer and its cooldown.
#include "ScreenFixture.h"
#include "core/GEvent.h"
#include "themes/ThemeTimer.h"
#include "ui/coins/CoinArea.h"
#include "ui/panels/ADCoinsView.h"

namespace {

class Coins : public ScreenFixture {
 protected:
  // The base set-up clears all remote settings, so the override must follow it, and it must
  // precede Start, which creates the screen.
  void SetUp() override {
    ScreenFixture::SetUp();
    Remote("ingameicon_config", R"({"skin_enable":false,"shop_enable":true})");
    Start(12);
  }
  // The node is used without a null check, so the path must name an existing node.
  CoinArea* Area(const std::string& path) const { return Node(path)->GetComponent<CoinArea>(); }
  bool Visible(const std::string& path) const { return Area(path)->Shown(); }
};

const char* kGameCoins = "Normal/Game/CoinArea";
const char* kShopCoins = "Pop/BuyBoosterView/CoinArea";
const char* kShop = "Pop/BuyBoosterView/Box/";

TEST_F(Coins, TheBoosterPopUpTakesOverTheCounterAndSellsTheUndoRefillForCoins) {
  // With no undo charges left, pressing the undo button opens the pop-up instead of undoing a
  // pour.
  GData::Instance().SetUndo(0, GetRewardType::Free, "");
  GData::Instance().AddCoins(200, GetRewardType::Free);
  EventMgr::Trigger(GEvent::GE_AddUndoCount);
  EXPECT_TRUE(Visible(kGameCoins));
  ASSERT_TRUE(Press("Normal/Game/UndoParent/UndoBtn"));
  Run(0.5);
  ASSERT_TRUE(UIMgr::Get().IsOpen(EUIPanel::BuyBoosterView));
  EXPECT_FALSE(Visible(kGameCoins));
  EXPECT_TRUE(Visible(kShopCoins));

  ASSERT_TRUE(Press(std::string(kShop) + "CoinBtn"));
  // The refill costs 150: 200 - 150 leaves 50, which is too little for the second purchase below.
  EXPECT_EQ(GData::Instance().Coins(), 50);
  EXPECT_EQ(GData::Instance().UndoNumber(), 5);  // the whole refill in one go
  EXPECT_FALSE(UIMgr::Get().IsOpen(EUIPanel::BuyBoosterView));
  // The pop-up counts as closed at once, but the game's counter is checked only after a few more
  // frames.
  Run(0.1);
  EXPECT_TRUE(Visible(kGameCoins));

  // Too few coins now: nothing is spent and the pop-up stays.
  GData::Instance().SetUndo(0, GetRewardType::Free, "");
  EventMgr::Trigger(GEvent::GE_AddUndoCount);
  ASSERT_TRUE(Press("Normal/Game/UndoParent/UndoBtn"));
  Run(0.5);
  // The result of the press is left unchecked; the unchanged balance and the open pop-up are what
  // matter.
  Press(std::string(kShop) + "CoinBtn");
  EXPECT_EQ(GData::Instance().Coins(), 50);
  EXPECT_TRUE(UIMgr::Get().IsOpen(EUIPanel::BuyBoosterView));
}

TEST_F(Coins, AnAdvertisementForTheExtraTubeAddsTheTubeAtOnce) {
  GData::Instance().User()->IsNewUser = false;
  GData::Instance().SetUseFreeCount(2);
  // AddTube takes a change, not a total, so adding the negated count brings the stock to zero from
  // any start.
  GData::Instance().AddTube(-GData::Instance().TubeCount(), GetRewardType::Free, "");
  const size_t tubes = mgr->Tubes().size();
  ASSERT_TRUE(Press("Normal/Game/AddTubeBtn"));
  Run(0.5);
  ASSERT_TRUE(UIMgr::Get().IsOpen(EUIPanel::BuyBoosterView));
  // The fixture's hook reads this flag at each call, so changing it between presses is enough.
  adReady = false;
  Press(std::string(kShop) + "AdBtn");
  EXPECT_EQ(toasts, std::vector<std::string>{"AdsNotReady"});
  EXPECT_TRUE(UIMgr::Get().IsOpen(EUIPanel::BuyBoosterView));
  adReady = true;
  Press(std::string(kShop) + "AdBtn");
  // Just one entry: the press made while no advertisement was ready showed none.
  EXPECT_EQ(ads, std::vector<std::string>{"shop_tube"});
  // The fake advertisement pays inside the press itself, so the tube is there without running a
  // frame.
  EXPECT_EQ(mgr->Tubes().size(), tubes + 1);
  EXPECT_EQ(GData::Instance().TubeCount(), 0);  // granted and used by the tube
  EXPECT_FALSE(UIMgr::Get().IsOpen(EUIPanel::BuyBoosterView));
}

TEST_F(Coins, TwoQuickChangesCountOnFromTheBalanceBeforeTheSecond) {
  CoinArea* area = Area(kGameCoins);
  GData::Instance().AddCoins(100, GetRewardType::Free);
  EventMgr::Trigger(GEvent::ChangeCoins, 100);
  // Stops partway through the count, where the counter must lie strictly between 0 and 100.
  Run(0.25);
  EXPECT_GT(area->DisplayedCoins(), 0);
  EXPECT_LT(area->DisplayedCoins(), 100);
  GData::Instance().AddCoins(50, GetRewardType::Free);
  // The event carries the change while the balance is already 150. The counter jumps to 150 - 50 =
  // 100 at once, then counts on to 150.
  EventMgr::Trigger(GEvent::ChangeCoins, 50);
  EXPECT_EQ(area->DisplayedCoins(), 100);
  Run(0.6);
  EXPECT_EQ(area->DisplayedCoins(), 150);
}

TEST_F(Coins, OnlyTheLastShownPanelsCounterShows) {
  auto& mgrs = CoinAreaMgr::Get();
  mgrs.AddPanel(EUIPanel::Main);
  std::vector<EUIPanel> shown;
  // Listening begins after AddPanel, so the list records just the three calls that follow.
  EventMgr::Add(GEvent::ShowCoinArea, this, [&shown](EUIPanel p) { shown.push_back(p); });
  mgrs.ShowPanel(EUIPanel::Main);
  mgrs.ShowPanel(EUIPanel::ThemeView);  // not a counter's panel: nothing
  mgrs.RemovePanel(EUIPanel::Main);
  EXPECT_EQ(shown, (std::vector<EUIPanel>{EUIPanel::Main, EUIPanel::Game}));
  // RemovePanel raised the event for Game, yet Main is still listed, now ahead of it.
  EXPECT_EQ(mgrs.Panels(), (std::vector<EUIPanel>{EUIPanel::Main, EUIPanel::Game}));
  EventMgr::RemoveTarget(this);  // the screens going down at the end raise it again
}

TEST_F(Coins, TheCoinsOfferIgnoresTheWatchButtonWhileItCoolsDown) {
  // 125 seconds are 2 full minutes and 5 seconds, each padded to two digits.
  EXPECT_EQ(ADCoinsView::TimeText(125), "02:05");
  std::vector<int> rewards;
  // The listener holds a reference to a local vector, so it has to be removed before the test
  // returns.
  EventMgr::Add(GEvent::ThemeADReward, this, [&rewards] { rewards.push_back(1); });
  // The 90 second cooldown starts before the pop-up opens, so the button shows its timer from the
  // beginning.
  ThemeTimer::Instance().OnStart(90, nullptr);
  UIMgr::Get().Open(EUIPanel::ADCoinsView, nlohmann::json::array({0, 2}));
  Run(0.5);
  EXPECT_TRUE(Active("Mask/ADCoinsView/Box/WatchBtn/Timer"));
  Press("Mask/ADCoinsView/Box/WatchBtn");
  EXPECT_TRUE(ads.empty());
  EXPECT_TRUE(UIMgr::Get().IsOpen(EUIPanel::ADCoinsView));
  ThemeTimer::ResetForTests();
  // Resetting the timer does not by itself update the open pop-up in this test; the event is
  // raised by hand so that it drops the timer display.
  EventMgr::Trigger(GEvent::RefreshADTimer, -1);
  EXPECT_FALSE(Active("Mask/ADCoinsView/Box/WatchBtn/Timer"));
  Press("Mask/ADCoinsView/Box/WatchBtn");
  EXPECT_EQ(ads, std::vector<std::string>{"popup_getcoins"});
  // The reward event came exactly once, from the second press; the press during the cooldown added
  // nothing.
  EXPECT_EQ(rewards.size(), 1u);
  EXPECT_FALSE(UIMgr::Get().IsOpen(EUIPanel::ADCoinsView));
  EventMgr::RemoveTarget(this);
}

}  // namespace
