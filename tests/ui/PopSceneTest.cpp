// The pop-up queue: highest weight first, equal weights in the order added, one at a time.
#include <gtest/gtest.h>

#include "UiFixture.h"

using ::testing::ElementsAre;

TEST_F(UiFixture, QueuedPopUpsRunByWeightOneAfterAnother) {
  PopSceneManager& q = PopSceneManager::Get();
  std::vector<int> ran;
  std::vector<std::shared_ptr<PopScene>> entries;
  for (int w : {0, 70, 50, 60, 50}) {
    int tag = w * 10 + static_cast<int>(entries.size());
    entries.push_back(std::make_shared<PopScene>(PopScene{w, [&ran, tag] { ran.push_back(tag); }}));
    q.AddPop(entries.back());
  }
  q.AddPop(entries[1]);  // the very same entry again: refused
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("70"), std::string::npos);
  EXPECT_EQ(q.PopSceneCount(), 5);
  while (q.PopSceneCount() > 0) q.Run();
  EXPECT_THAT(ran, ElementsAre(701, 603, 502, 504, 0));
  q.Run();  // empty: a warning, nothing else
  EXPECT_EQ(ran.size(), 5u);
}

TEST_F(UiFixture, EachQueuedPopUpOpensOnlyAfterThePreviousOneClosed) {
  AddPanel(EUIPanel::UnlockThemeView, EUILayer::Pop);
  AddPanel(EUIPanel::DailyChallengeView, EUILayer::Pop);
  UIMgr& ui = UIMgr::Get();
  PopSceneManager& q = PopSceneManager::Get();
  auto open = [&ui](EUIPanel t) { return [&ui, t] { ui.Open(t, nlohmann::json::array()); }; };
  q.AddPop(std::make_shared<PopScene>(PopScene{50, open(EUIPanel::DailyChallengeView)}));
  q.AddPop(std::make_shared<PopScene>(PopScene{70, open(EUIPanel::UnlockThemeView)}));
  q.Run();
  EXPECT_THAT(ui.OpenTypes(), ElementsAre(EUIPanel::UnlockThemeView));
  ui.Close(EUIPanel::UnlockThemeView);
  q.Run();  // what the closing handler of a queued pop-up does
  EXPECT_THAT(ui.OpenTypes(), ElementsAre(EUIPanel::DailyChallengeView));
  q.Stop();
  EXPECT_EQ(q.PopSceneCount(), 0);
}
