/*
 * Checks when two kinds of singleton are made and dropped: a plain one built on Single<T>, whose
 * constructor bumps a counter, and components that Instance() finds or makes in the engine's
 * scene. Resetting the engine takes the scene components with it, so the fixture does this before
 * and after each test to keep them from leaking into the next.
 */
#include "core/Single.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace {

std::atomic<int> constructed{0};

class Counter : public Single<Counter> {
 public:
  Counter() { ++constructed; }
  int value = 0;
};

TEST(SingleTest, CreatedOnceOnFirstUseEvenUnderRacingThreadsAndFreshAfterReset) {
  Counter::ResetForTests();
  constructed = 0;
  EXPECT_FALSE(Counter::HasInstance());
  std::vector<std::thread> threads;
  // Sized beforehand, so each thread writes an element of its own and nothing reallocates; the
  // joins below make the writes visible to the checks.
  std::vector<Counter*> seen(8);
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &Counter::Instance(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(constructed, 1);
  EXPECT_EQ(std::set<Counter*>(seen.begin(), seen.end()).size(), 1u);

  Counter::Instance().value = 5;
  Counter::ResetForTests();
  EXPECT_EQ(Counter::Instance().value, 0);
  EXPECT_EQ(constructed, 2);
  Counter::ResetForTests();
}

}  // namespace

#include "core/CalculagraphHelper.h"
#include "core/TimerMgr.h"
#include "engine/Engine.h"

namespace {

class ComponentSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Engine::ResetForTests(); }
  void TearDown() override { eng::Engine::ResetForTests(); }
};

TEST_F(ComponentSingletonTest, MadeInTheSceneOnFirstUseAndTickedByTheFrameLoop) {
  int fired = 0;
  CalculagraphHelper::Instance().AddCalulagraph("UpdatePlayDay", -1, 1.0, [&] { ++fired; });
  TimerMgr::Instance().AddTimer("cool", 0.5f, [&] { fired += 10; });
  EXPECT_NE(eng::Engine::Get().Root().Find("CalculagraphHelper"), nullptr);
  EXPECT_NE(eng::Engine::Get().Root().Find("TimerMgr"), nullptr);
  // Four frames of 0.25 s make 1.0 s: the repeating 1.0 s item adds 1 and the 0.5 s timer adds 10
  // just once, so 11.
  for (int i = 0; i < 4; ++i) eng::Engine::Get().RunFrame(0.25f);
  EXPECT_EQ(fired, 11);

  eng::Engine::ResetForTests();  // the scene goes, and the singletons with it
  EXPECT_FALSE(CalculagraphHelper::HasInstance());
  // Instance() makes a new helper here, and the item of the old one is not in it.
  EXPECT_FALSE(CalculagraphHelper::Instance().Has("UpdatePlayDay"));
}

TEST_F(ComponentSingletonTest, AComponentPlacedInTheSceneIsAdoptedAndASecondOneStaysOff) {
  eng::Node* holder = eng::Engine::Get().Root().CreateChild("Managers");
  TimerMgr* placed = holder->AddComponent<TimerMgr>();
  EXPECT_EQ(&TimerMgr::Instance(), placed);
  TimerMgr* second = holder->CreateChild("Extra")->AddComponent<TimerMgr>();
  EXPECT_FALSE(second->Enabled());
  EXPECT_EQ(&TimerMgr::Instance(), placed);
  TimerMgr::ResetForTests();
  EXPECT_EQ(TimerMgr::Instance().GetNode()->Name(), "TimerMgr");  // made afresh
}

}  // namespace
