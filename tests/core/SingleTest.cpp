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
