// Cost of raising an event on the bus.
#include <benchmark/benchmark.h>

#include <string>

#include "core/EventMgr.h"
#include "core/GEvent.h"

namespace {

// Times EventMgr::Trigger with handlers bound to the methods of local Sink objects, which add up
// what they receive. The bus is shared static state, so each benchmark resets it, registers its
// handlers untimed, raises one event per iteration and resets again.
struct Sink {
  long sum = 0;
  void NoArgs() { ++sum; }
  void OneInt(int v) { sum += v; }
  void IntText(int v, const std::string& s) { sum += v + static_cast<long>(s.size()); }
};

void BM_RaiseToTenHandlers_NoValues(benchmark::State& state) {
  EventMgr::ResetForTests();
  Sink sinks[10];
  for (auto& s : sinks) EventMgr::Add(GEvent::GE_Undo, &s, &Sink::NoArgs);
  for (auto _ : state) EventMgr::Trigger(GEvent::GE_Undo);
  // Reading a sum keeps the handlers' additions from being dropped as unused work.
  benchmark::DoNotOptimize(sinks[9].sum);
  // The registrations hold pointers to the local sinks, so they must go before the array does.
  EventMgr::ResetForTests();
}
BENCHMARK(BM_RaiseToTenHandlers_NoValues);

void BM_RaiseToTenHandlers_OneInt(benchmark::State& state) {
  EventMgr::ResetForTests();
  Sink sinks[10];
  for (auto& s : sinks) EventMgr::Add(GEvent::ChangeCoins, &s, &Sink::OneInt);
  int v = 0;
  for (auto _ : state) EventMgr::Trigger(GEvent::ChangeCoins, ++v);
  benchmark::DoNotOptimize(sinks[9].sum);
  EventMgr::ResetForTests();
}
BENCHMARK(BM_RaiseToTenHandlers_OneInt);

// Ten handlers of the raised arity among 40 registrations under one name, plus 60 other names.
void BM_RaiseToTenHandlers_BusyBus(benchmark::State& state) {
  EventMgr::ResetForTests();
  Sink sinks[40];
  for (int i = 0; i < 60; ++i) EventMgr::Add("other_event_" + std::to_string(i), &sinks[0], &Sink::NoArgs);
  for (int i = 0; i < 40; ++i) {
    // i = 0, 4, ... 36 gives the ten two-value handlers; the other 30 take one int. sinks[0] is
    // among the ten, so its sum is the one read at the end.
    if (i % 4 == 0) EventMgr::Add("on_user_click_action", &sinks[i], &Sink::IntText);
    else EventMgr::Add("on_user_click_action", &sinks[i], &Sink::OneInt);
  }
  // Built before the loop, so making the string is not timed; each matching handler adds 1 + 6 =
  // 7.
  const std::string text = "select";
  for (auto _ : state) EventMgr::Trigger("on_user_click_action", 1, text);
  benchmark::DoNotOptimize(sinks[0].sum);
  EventMgr::ResetForTests();
}
BENCHMARK(BM_RaiseToTenHandlers_BusyBus);

}  // namespace
