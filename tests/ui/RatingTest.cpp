// The rating flow's rules and the mail and share helpers behind the settings screen.
#include <gtest/gtest.h>

#include <string>

#include "analytics/BallAnalytics.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/store/PrefStore.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"
#include "ui/rating/CommentManager.h"
#include "ui/rating/MailMgr.h"
#include "ui/TipView.h"
#include "ui/UIMgr.h"
#include "ui/LocalizedText.h"
#include "ui/panels/RateView.h"
#include "ui/rating/Share.h"
#include "tests/support/TestWorld.h"

namespace {

using Action = CommentManager::RatingAction;

// The code under test keeps its state in singletons and static fields, so the fixture resets it on
// both sides of a test: a run neither inherits values nor leaves them behind.
class Rating : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    test_world::Reset();
    // The hook is static, and a test below stores a lambda in it that captures a local counter by
    // reference; left in place it would outlive that counter.
    CommentManager::OpenRatePanel = nullptr;
  }
};

TEST(RatingCheck, AsksOnlyNormalPlayersPastTheThresholdsAndReviewsOnceTheDeferredLevelIsPassed) {
  CommentManager::RatingFacts base;
  // The base facts sit just past the limits: level 11 has to be greater than 10, while 1 day
  // played meets a minimum of 1. Lowering either by one turns the answer to None.
  base.normalLevel = 11;
  base.gapDays = 1;
  base.config = AppRater{1, 7, 10, 0};
  struct Case {
    const char* what;
    void (*change)(CommentManager::RatingFacts&);
    Action want;
  };
  // The deferred rows pin a strict comparison: at level 11, a rateLevel of 11 still waits and 10
  // starts the review. The 7-day pause counts only once hasShowRate is set.
  const Case cases[] = {
      {"a first ask", [](auto&) {}, Action::OpenRatePanel},
      {"a special level", [](auto& f) { f.mode = E_GameMode::Specified; }, Action::None},
      {"a daily level", [](auto& f) { f.mode = E_GameMode::DailyChallenge; }, Action::None},
      {"already rated", [](auto& f) { f.hasFinishRate = true; }, Action::None},
      {"level equal to finish_games", [](auto& f) { f.normalLevel = 10; }, Action::None},
      {"too few days played", [](auto& f) { f.gapDays = 0; }, Action::None},
      {"dismissed 6 days ago", [](auto& f) { f.hasShowRate = true; f.lastPopGapPassDays = 6; }, Action::None},
      {"dismissed 7 days ago", [](auto& f) { f.hasShowRate = true; f.lastPopGapPassDays = 7; }, Action::OpenRatePanel},
      {"never shown, dismissal date ignored", [](auto& f) { f.lastPopGapPassDays = 0; }, Action::OpenRatePanel},
      {"review deferred to this level", [](auto& f) { f.rateLevel = 11; }, Action::None},
      {"review deferred level passed", [](auto& f) { f.rateLevel = 10; }, Action::StartReview},
  };
  for (const Case& c : cases) {
    auto f = base;
    c.change(f);
    EXPECT_EQ(CommentManager::Decide(f), c.want) << c.what;
  }
}

TEST_F(Rating, FewStarsMailTheFeedbackAndFiveStarsReviewNowOrAfterTheDeferredLevels) {
  auto& g = GData::Instance();
  g.InitLocalData();
  g.SetNormalLevel(40);

  // 3 stars, no text: no mail.
  EXPECT_FALSE(CommentManager::CommitRating(3, ""));
  EXPECT_EQ(eng::Device::LastOpenedUrl(), "");
  // 2 stars with text: the feedback mail, headless only recorded.
  EXPECT_TRUE(CommentManager::CommitRating(2, "too hard & slow"));
  const std::string url = eng::Device::LastOpenedUrl();
  // rfind from position 0 can match only at the start, so this is a prefix test that leaves open
  // what follows USER_ID. The ampersand in the feedback must arrive as %26, or it would end the
  // body field.
  EXPECT_EQ(url.rfind("mailto:support@example.com?subject=Vialyn%20Puzzle%20-%20RateStar%3A2&body=too%20hard%20%26%20slow%0A"
                      "--------------------%0AUSER_ID%3A",
                      0),
            0u)
      << url;
  EXPECT_FALSE(g.HasFinishRate());

  // 5 stars with the review deferred by 3 levels: asked again only past level 43.
  ZelkoSDK::Runtime().remote.SetOverride("app_rater",
                                         R"({"gap_days":1,"last_pop_gap_days":7,"finish_games":10,"iar_pop_levels":3})");
  // The request count is compared with this reading, not with a fixed number.
  const int reviews = InAppReview::Requests();
  CommentManager::CommitRating(5, "");
  EXPECT_EQ(g.RateLevel(), 43);
  EXPECT_EQ(InAppReview::Requests(), reviews);

  // 5 stars without deferral: the review at once, and never asked again.
  ZelkoSDK::Runtime().remote.SetOverride("app_rater", R"({"iar_pop_levels":0})");
  // The new override takes effect on this call: with 0 levels of deferral the same five stars now
  // raise the request count and set the finish flag.
  CommentManager::CommitRating(5, "");
  EXPECT_EQ(InAppReview::Requests(), reviews + 1);
  EXPECT_TRUE(g.HasFinishRate());
}

TEST_F(Rating, TheCheckOpensThePanelForAFirstAskAndMarksADeferredReviewFinished) {
  auto& g = GData::Instance();
  g.InitLocalData();
  g.SetGapDays(2);
  // No app_rater override is set here, so 2 days and level 12 have to pass the thresholds in force
  // after the reset.
  g.SetNormalLevel(12);
  int panels = 0;
  CommentManager::OpenRatePanel = [&panels] { ++panels; };
  EXPECT_EQ(CommentManager::RunRatingCheck(), Action::OpenRatePanel);
  EXPECT_EQ(panels, 1);
  // Level 12 is already past 11, so the next check starts the review and sets the finish flag,
  // which makes the one after it return None.
  g.SetRateLevel(11);
  EXPECT_EQ(CommentManager::RunRatingCheck(), Action::StartReview);
  EXPECT_TRUE(g.HasFinishRate());
  EXPECT_EQ(CommentManager::RunRatingCheck(), Action::None);
}

TEST(FeedbackField, BackspaceTakesAWholeCharacterOfAnyScript) {
  struct Case {
    std::string before, after;
  };
  // The non-ASCII cases end in two-, three- and four-byte UTF-8 sequences; taking off a single
  // byte would leave a broken sequence behind.
  for (const Case& c : {Case{"ab", "a"}, Case{"", ""}, Case{"x\xC3\xA9", "x"}, Case{"\xE0\xB8\x81", ""},
                        Case{"ok\xF0\x9F\x98\x80", "ok"}}) {
    std::string text = c.before;
    RateView::EraseLastCharacter(text);
    EXPECT_EQ(text, c.after) << c.before;
  }
}

TEST(MailLink, EscapesSubjectAndBodyAndDropsAddressesThatCouldAddHeaders) {
  EXPECT_EQ(MailMgr::MailtoUrl({"a@x.org", "b@y.org"}, "Hi? there", "l1\nl2=&"),
            "mailto:a@x.org,b@y.org?subject=Hi%3F%20there&body=l1%0Al2%3D%26");
  // A question mark inside an address would begin the link's header fields early, so that address
  // is left out while the other one is kept.
  EXPECT_EQ(MailMgr::MailtoUrl({"a@x.org?cc=evil@z.org", "ok@x.org"}, "s", "b"), "mailto:ok@x.org?subject=s&body=b");
  EXPECT_EQ(MailMgr::EscapeURL("Ä"), "%C3%84");
  EXPECT_FALSE(MailMgr::SendMailByMailApp({"not an address"}, "s", "b"));
}

TEST_F(Rating, TheContactMailCarriesTheDeviceLinesAndSharingPutsTheTextOnTheClipboardWithAToast) {
  GData::Instance().InitLocalData();
  MailMgr::SendContactMail();
  const std::string url = eng::Device::LastOpenedUrl();
  EXPECT_NE(url.find("subject=Vialyn%20Puzzle%20-%20ContactUs&body=--------------------%0AUSER_ID%3A"),
            std::string::npos)
      << url;
  for (const char* line : {"%0AVERSION%3A", "%0ADEVICEID%3A", "%0ACOUNTRY%3A", "%0ALANGUAGE%3A", "%0APlatform%3A"})
    EXPECT_NE(url.find(line), std::string::npos) << line;

  Share::MoreShare();
  EXPECT_NE(eng::Device::LastShared().find(ConfigMgr::ShareUrl()), std::string::npos);
  auto* tip = UIMgr::Get().GetPanel<TipView>(EUIPanel::Tip);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Showing(), LocalizedText::Lookup("ShareCopied"));
  // Checked separately, because two empty strings would also satisfy the comparison above.
  EXPECT_FALSE(tip->Showing().empty());
}

}  // namespace
