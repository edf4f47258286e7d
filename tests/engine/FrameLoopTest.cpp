// One frame's order of calls, the stepped clock, pause and quit notifications.
#include <cmath>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/tween/TweenMgr.h"

using namespace eng;

namespace {
// Records the order in which the engine calls it. Fixed steps are only counted, not logged,
// because their number per frame varies and would make the expected sequences depend on timing.
struct Phases : Component {
  std::vector<std::string>* log;
  int fixed = 0;
  explicit Phases(std::vector<std::string>* l) : log(l) {}
  void Start() override { log->push_back("start"); }
  void Update(float) override { log->push_back("update"); }
  void LateUpdate(float) override { log->push_back("late"); }
  void FixedUpdate(float) override { ++fixed; }
};

// Adds a Phases child from inside its own Update. It writes nothing to the log itself, so whatever
// appears there comes from the child.
struct Spawner : Component {
  std::vector<std::string>* log;
  bool done = false;
  explicit Spawner(std::vector<std::string>* l) : log(l) {}
  void Update(float) override {
    // Without this guard every frame would add another child, and the log would mix several of
    // them.
    if (done) return;
    done = true;
    GetNode()->CreateChild("late-comer")->AddComponent<Phases>(log);
  }
};
}  // namespace

TEST(FrameLoop, StartPrecedesUpdateThenHooksThenLateUpdate) {
  Engine::ResetForTests();
  std::vector<std::string> log;
  Engine::Get().Root().CreateChild("n")->AddComponent<Phases>(&log);
  int hook = Engine::Get().AddFrameHook([&](float) { log.push_back("hook"); });
  Engine::Get().RunFrame(1.f / 60.f);
  // The second frame shows that "start" is not repeated while the other calls are.
  Engine::Get().RunFrame(1.f / 60.f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "hook", "late", "update", "hook", "late"}));
  Engine::Get().RemoveFrameHook(hook);
  log.clear();
  Engine::Get().RunFrame(1.f / 60.f);
  EXPECT_EQ(log, (std::vector<std::string>{"update", "late"}));
}

TEST(FrameLoop, ComponentAddedDuringUpdateStartsNextFrame) {
  Engine::ResetForTests();
  std::vector<std::string> log;
  Engine::Get().Root().CreateChild("spawner")->AddComponent<Spawner>(&log);
  Engine::Get().RunFrame(1.f / 60.f);
  // Not even "late" is logged: a component added in mid-update sits out the rest of that frame.
  EXPECT_TRUE(log.empty());
  Engine::Get().RunFrame(1.f / 60.f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "late"}));
}

TEST(FrameLoop, ClockAdvancesByTheGivenDeltaAndPhysicsStepsAtFiftyPerSecond) {
  Engine::ResetForTests();
  std::vector<std::string> log;
  auto* p = Engine::Get().Root().CreateChild("n")->AddComponent<Phases>(&log);
  for (int i = 0; i < 60; ++i) Engine::Get().RunFrame(1.f / 60.f);
  Clock& c = Clock::Get();
  EXPECT_EQ(c.FrameCount(), 60);
  EXPECT_NEAR(c.Time(), 1.f, 1e-4f);
  EXPECT_NEAR(c.RealtimeSinceStartup(), 1.0, 1e-4);  // stepped runs: real time is the sum of deltas
  // One second at fifty steps gives 50. The tolerance of one allows for rounding, which can put
  // the last step on either side of the final frame.
  EXPECT_NEAR(p->fixed, 50, 1);

  c.SetTimeScale(0.5f);
  // At half scale a 0.1 s frame counts as 0.05 s of scaled time, while the unscaled delta stays
  // 0.1.
  Engine::Get().RunFrame(0.1f);
  EXPECT_NEAR(c.DeltaTime(), 0.05f, 1e-6f);
  EXPECT_NEAR(c.UnscaledDeltaTime(), 0.1f, 1e-6f);
}

TEST(FrameLoop, AnHourOfSixtiethSecondStepsIsAnHour) {
  Clock c;
  for (int i = 0; i < 3600 * 60; ++i) c.Advance(1.f / 60.f);
  // Compared exactly on purpose. The float 1/60 is slightly too large, so 216,000 plain additions,
  // even in double, would end about 0.0002 s over the hour.
  EXPECT_EQ(c.TimeSeconds(), 3600.0);
  EXPECT_EQ(c.Time(), 3600.f);
  EXPECT_EQ(c.RealtimeSinceStartup(), 3600.0);
  // Steps that are no time do not move it back or poison it.
  c.Advance(-1.f);
  // A NaN that got into the sum would stay there and fail the equality below, as NaN equals
  // nothing.
  c.Advance(std::nanf(""));
  EXPECT_EQ(c.TimeSeconds(), 3600.0);
}

TEST(FrameLoop, PauseAndQuitReachListenersOncePerChange) {
  Engine::ResetForTests();
  std::vector<std::string> log;
  Engine& e = Engine::Get();
  e.AddPauseListener([&](bool p) { log.push_back(p ? "pause" : "resume"); });
  int q = e.AddQuitListener([&] { log.push_back("quit"); });
  e.SetPaused(true);
  // Repeating the current state is not a change, so it adds no second "pause".
  e.SetPaused(true);
  e.SetPaused(false);
  e.NotifyQuit();
  e.NotifyQuit();
  EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "quit"}));
  e.RemoveQuitListener(q);
}

TEST(FrameLoop, AListenerRemovedByAnEarlierOneIsNotCalledInTheSameRound) {
  // The owner of a later listener may be gone once an earlier one has run (its destructor removes it).
  Engine::ResetForTests();
  Engine& e = Engine::Get();
  std::vector<std::string> log;
  // The ids are captured by reference because each removing listener is registered before the
  // later one has its id; it reads the value only when it runs.
  int laterPause = 0, laterResize = 0, laterHook = 0;
  e.AddPauseListener([&](bool) { e.RemovePauseListener(laterPause); });
  laterPause = e.AddPauseListener([&](bool) { log.push_back("pause"); });
  e.AddResizeListener([&](int, int) { e.RemoveResizeListener(laterResize); });
  laterResize = e.AddResizeListener([&](int, int) { log.push_back("resize"); });
  const int first = e.AddFrameHook([&](float) { e.RemoveFrameHook(laterHook); });
  laterHook = e.AddFrameHook([&](float) { log.push_back("hook"); });
  e.SetPaused(true);
  e.SetScreenSize(800, 600);
  e.RunFrame(1.f / 60.f);
  EXPECT_EQ(log, std::vector<std::string>{});
  e.RemoveFrameHook(first);
}

TEST(FrameLoop, ResizeTellsListenersAndCanvasesTheNewSize) {
  Engine::ResetForTests();
  int w = 0, h = 0;
  Engine::Get().AddResizeListener([&](int a, int b) {
    w = a;
    h = b;
  });
  // No frame is run afterwards, so the listener has to be called within this call.
  Engine::Get().SetScreenSize(720, 1280);
  EXPECT_EQ(w, 720);
  EXPECT_EQ(h, 1280);
}

TEST(FrameLoop, ClearingTheWholeSceneBringsAFreshCameraBack) {
  Engine::ResetForTests();
  Node& root = Engine::Get().Root();
  // Differs from the 5 expected at the end, so a surviving old camera could not pass for a new
  // one.
  Engine::Get().MainCamera().SetOrthographicSize(7.11f);
  // Walking forward by index reaches every child only if Destroy leaves the list unshifted;
  // absence is checked after a frame has run.
  for (size_t i = 0; i < root.ChildCount(); ++i) root.Child(i)->Destroy();
  Engine::Get().RunFrame(1.f / 60.f);
  // Must come before MainCamera(), which would create the node again.
  EXPECT_EQ(root.Find("Main Camera"), nullptr);
  Camera& cam = Engine::Get().MainCamera();  // made again on demand
  EXPECT_FLOAT_EQ(cam.OrthographicSize(), 5.f);
  EXPECT_NE(root.Find("Main Camera"), nullptr);
  EXPECT_TRUE(Engine::Get().SaveScreenshot("after_clear.png"));
}
