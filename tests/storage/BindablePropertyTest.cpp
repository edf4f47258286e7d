/*
 * Pins down how BindableProperty notifies: a set calls the constructor's callback before later
 * subscribers, even when the value is unchanged, and another thread may subscribe and unsubscribe
 * in the middle of it.
 */
#include "state/storage/BindableProperty.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(BindablePropertyTest, EverySetNotifiesEvenWithAnEqualValue) {
  std::vector<std::string> seen;
  BindableProperty<std::string> p("a", [&](const std::string& v) { seen.push_back("first:" + v); });
  EXPECT_EQ(p.Value(), "a");
  EXPECT_TRUE(seen.empty());  // the initial value is not announced
  const auto id = p.Subscribe([&](const std::string& v) { seen.push_back("second:" + v); });
  p.Value("b");
  p.Value("b");
  p.Unsubscribe(id);
  p = "c";
  EXPECT_EQ(seen, (std::vector<std::string>{"first:b", "second:b", "first:b", "second:b", "first:c"}));
}

TEST(BindablePropertyTest, SubscribersMayComeAndGoOnOtherThreadsWhileItNotifies) {
  BindableProperty<int> p(0);
  std::atomic<int> calls{0};
  std::atomic<bool> stop{false};
  std::thread churn([&] {
    while (!stop) {
      const auto id = p.Subscribe([&](const int&) { ++calls; });
      p.Unsubscribe(id);
    }
  });
  const auto steady = p.Subscribe([&](const int&) { ++calls; });
  for (int i = 0; i < 20000; ++i) p.Value(i);
  stop = true;
  // The churn loop ends each pass with an Unsubscribe, so after the join only the steady
  // subscriber is left to count.
  churn.join();
  p.Unsubscribe(steady);
  // The steady subscriber alone gives 20000 calls; the churning one adds an unpredictable number,
  // hence a lower bound.
  EXPECT_GE(calls.load(), 20000);
  EXPECT_EQ(p.SubscriberCount(), 0u);
}

}  // namespace
