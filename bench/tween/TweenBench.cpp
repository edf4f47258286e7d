// Cost of one frame of the tween and routine runners with many animations in flight.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Node.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/tween/NodeTweens.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.f / 60.f;

// 1,000 running float tweens (endless yo-yo, so none finishes while measured): one Step per iteration.
void BM_Step1000ValueTweens(benchmark::State& state) {
  TweenMgr::Get().Clear();
  std::vector<float> values(1000, 0.f);
  for (float& v : values) {
    Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) {
    TweenMgr::Get().Step(kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  TweenMgr::Get().Clear();
}
BENCHMARK(BM_Step1000ValueTweens);

// 1,000 scene nodes each moving its local position (the ball-flight case), with liveness checks.
void BM_Step1000NodeMoves(benchmark::State& state) {
  TweenMgr::Get().Clear();
  auto root = Node::Create("root");
  for (int i = 0; i < 1000; ++i) {
    Node* n = root->CreateChild("ball");
    Tweens::LocalMove(*n, {3.f, 5.f, 0.f}, 0.12f).SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) TweenMgr::Get().Step(kFrame);
  state.SetItemsProcessed(state.iterations() * 1000);
  TweenMgr::Get().Clear();
}
BENCHMARK(BM_Step1000NodeMoves);

// 1,000 flight sequences of three legs each, looping without end.
void BM_Step1000Sequences(benchmark::State& state) {
  TweenMgr::Get().Clear();
  auto root = Node::Create("root");
  for (int i = 0; i < 1000; ++i) {
    Node* n = root->CreateChild("ball");
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMove(*n, {0.f, 5.f, 0.f}, 0.12f))
        .Append(Tweens::LocalMove(*n, {3.f, 5.f, 0.f}, 0.12f))
        .Append(Tweens::LocalMove(*n, {3.f, 1.f, 0.f}, 0.12f))
        .AppendCallback([] {});
    seq.SetLoops(-1, LoopType::Restart);
  }
  for (auto _ : state) TweenMgr::Get().Step(kFrame);
  state.SetItemsProcessed(state.iterations() * 1000);
  TweenMgr::Get().Clear();
}
BENCHMARK(BM_Step1000Sequences);

// 1,000 delayed calls waiting (none due while measured).
void BM_Step1000DelayedCalls(benchmark::State& state) {
  RoutineMgr::Get().Clear();
  for (int i = 0; i < 1000; ++i) RoutineMgr::Get().Delay(1e9f, [] {});
  for (auto _ : state) RoutineMgr::Get().Step(kFrame);
  state.SetItemsProcessed(state.iterations() * 1000);
  RoutineMgr::Get().Clear();
}
BENCHMARK(BM_Step1000DelayedCalls);

}  // namespace
