// The controller's board value and the tubes on screen tell the same story after every pour,
// landing, undo and extra tube, under each special rule.
#include "PlayFixture.h"
#include "board/TubeData.h"

namespace {

class BoardValue : public PlayFixture {
 protected:
  // Colours, capacities and covers of the value match what the tubes draw.
  void ExpectSameAsScreen(const char* when) {
    SCOPED_TRACE(when);
    const rules::Board& v = mgr->BoardValue();
    ASSERT_EQ(v.tubes.size(), mgr->Tubes().size());
    for (size_t i = 0; i < v.tubes.size(); ++i) {
      const TubeData* t = mgr->Tubes()[i];
      EXPECT_EQ(v.tubes[i].capacity, t->Capacity()) << "tube " << i;
      EXPECT_EQ(v.tubes[i].balls, t->Colors()) << "tube " << i;
      const auto covers = t->Covers();
      for (size_t k = 0; k < covers.size(); ++k)
        EXPECT_EQ(v.tubes[i].IsCovered(static_cast<int>(k)), covers[k]) << "tube " << i << " ball " << k;
    }
  }
};

TEST_F(BoardValue, FollowsTheQuestionRuleThroughPoursUndoAndAnExtraTube) {
  Remote("question_rule", R"({"enable":true,"start":1,"offset":1})");
  mgr->StartGameWith(Level({{0, 1, 2, 2}, {1, 1, 2, 2}, {0, 0, 0, 0}}));
  ASSERT_TRUE(mgr->IsQuestionRule());
  ExpectSameAsScreen("start");
  Pour(1, 0);  // one 1 goes: the second ball is covered
  ExpectSameAsScreen("pour cut at a cover");
  Pour(1, 2);
  ExpectSameAsScreen("pour into the empty tube");
  mgr->Undo();
  ExpectSameAsScreen("undo");
  Run(0.6);
  mgr->AddTube();
  ExpectSameAsScreen("extra tube");
  Pour(1, 3);
  ExpectSameAsScreen("pour into the extra tube");
  EXPECT_EQ(mgr->SumStep(), 3);
  EXPECT_EQ(mgr->BoardValue().tubes[3].Count(), 1);
}

TEST_F(BoardValue, FollowsDailyPlayOneBallAtATime) {
  GData::ChangeGameMode(E_GameMode::DailyChallenge);
  mgr->StartGameWith(Level({{0, 1, 1, 2}, {0, 2, 2, 1}, {0, 0, 0, 0}}));
  ExpectSameAsScreen("start");
  Pour(0, 2);
  ExpectSameAsScreen("one ball moved");
  EXPECT_EQ(mgr->BoardValue().tubes[2].Count(), 1);
  Pour(0, 2);
  ExpectSameAsScreen("the second");
  GData::ChangeGameMode(E_GameMode::Normal);
}

}  // namespace
