/*
 * Checks a queue that worker threads fill through AddAction and one thread empties through
 * OnUpdate, which runs nothing until Start has been called. Together the tests pin down the order
 * of actions, adding from inside a running action, and adding while another thread drains.
 */
#include "core/ThreadHandler.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(ThreadHandlerTest, ActionsFromWorkersRunOnTheDrainingThreadInTheirOrder) {
  ThreadHandler q;
  constexpr int kThreads = 4, kEach = 2000;
  std::vector<std::vector<int>> seen(kThreads);
  // Shared by the actions without a lock, because they run only inside OnUpdate on this thread.
  std::vector<std::thread::id> ranOn;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        q.AddAction([&, t, i] {
          seen[t].push_back(i);
          if (i == 0) ranOn.push_back(std::this_thread::get_id());
        });
    });
  for (auto& w : workers) w.join();

  q.OnUpdate();  // not started: nothing runs, nothing is lost
  EXPECT_EQ(q.Pending(), static_cast<size_t>(kThreads * kEach));
  q.Start();
  q.OnUpdate();
  EXPECT_EQ(q.Pending(), 0u);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach));
    // Order is checked per worker only; how the four workers interleave is left open.
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i);
  }
  for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(ThreadHandlerTest, ActionsAddedWhileDrainingRunInTheSameDrainAndEmptyOnesAreIgnored) {
  ThreadHandler q;
  q.Start();
  std::vector<int> order;
  q.AddAction(nullptr);
  q.AddAction([&] {
    order.push_back(1);
    q.AddAction([&] { order.push_back(3); });
  });
  q.AddAction([&] { order.push_back(2); });
  q.OnUpdate();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(ThreadHandlerTest, PostingWhileTheMainThreadDrainsLosesNothing) {
  ThreadHandler q;
  q.Start();
  std::atomic<bool> done{false};
  int ran = 0;
  std::thread worker([&] {
    for (int i = 0; i < 20000; ++i) q.AddAction([&] { ++ran; });
    done = true;
  });
  while (!done) q.OnUpdate();
  worker.join();
  // Actions may arrive between the loop's last drain and the moment done is set, so one more drain
  // is needed after the join.
  q.OnUpdate();
  EXPECT_EQ(ran, 20000);
}

}  // namespace
