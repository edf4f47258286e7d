/*
 * Pins down how the event bus delivers named events to member functions, free functions and
 * lambdas. Most tests register Recorders that write to one shared log, raise an event and compare
 * the log, which checks the order of calls as well as their arguments. The later tests change the
 * handler list from inside a raise, or let a handler throw, to fix what the rest of that raise may
 * still do. Registrations live in static state, so the fixture clears them before and after each
 * test.
 */
#include "core/EventMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventEnum.h"
#include "core/GEvent.h"
#include "core/HintsEvent.h"
#include "engine/Math.h"

namespace {

// Used as an event value to show that a scoped enum reaches a handler that takes it; Specified is
// logged as 1.
enum class Mode { None = -1, Normal = 0, Specified = 1 };

// Several recorders can write to the same log, which they do not own, so the order of calls
// between receivers can be compared too.
struct Recorder {
  std::vector<std::string>* log;
  std::string name;
  void NoArgs() { log->push_back(name + "()"); }
  void OneMode(Mode m) { log->push_back(name + "(" + std::to_string(static_cast<int>(m)) + ")"); }
  void IntBool(int day, bool done) { log->push_back(name + "(" + std::to_string(day) + "," + (done ? "T" : "F") + ")"); }
  void Text(const std::string& s) { log->push_back(name + "(" + s + ")"); }
  // Logs the sum of the coordinates as a whole number: {1, 2, 3} becomes 6.
  void Pos(eng::Vec3 p) { log->push_back(name + "(" + std::to_string(static_cast<int>(p.x + p.y + p.z)) + ")"); }
};

class EventMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { EventMgr::ResetForTests(); }
  // Handlers are registered with pointers to a test's local objects, so they must be gone before
  // another test raises the same event.
  void TearDown() override { EventMgr::ResetForTests(); }
  std::vector<std::string> log;
};

// Both handlers listen to the same event, and the number of values raised picks between them. A
// handler of another arity is passed over without an error.
TEST_F(EventMgrTest, RaiseReachesOnlyHandlersOfTheRaisedArity) {
  Recorder a{&log, "a"}, b{&log, "b"};
  EventMgr::Add(GEvent::GE_Next, &a, &Recorder::NoArgs);
  EventMgr::Add(GEvent::GE_Next, &b, &Recorder::OneMode);
  EventMgr::Trigger(GEvent::GE_Next, Mode::Specified);
  EXPECT_EQ(log, (std::vector<std::string>{"b(1)"}));
  log.clear();
  EventMgr::Trigger(GEvent::GE_Next);
  EXPECT_EQ(log, (std::vector<std::string>{"a()"}));
}

TEST_F(EventMgrTest, ValuesArriveInOrderWithTheirTypes) {
  Recorder a{&log, "a"};
  EventMgr::Add(EventEnum::OnFinishDay, &a, &Recorder::IntBool);
  EventMgr::Add(HintsEvent::OnLevelStart, &a, &Recorder::Text);
  EventMgr::Add(GEvent::GE_LuckyCoin, &a, &Recorder::Pos);
  EventMgr::Trigger(EventEnum::OnFinishDay, 12, true);
  EventMgr::Trigger(HintsEvent::OnLevelStart, "p-7");              // a literal reaches a string handler
  EventMgr::Trigger(HintsEvent::OnLevelStart, std::string("p-8"));
  EventMgr::Trigger(GEvent::GE_LuckyCoin, eng::Vec3{1, 2, 3});
  EXPECT_EQ(log, (std::vector<std::string>{"a(12,T)", "a(p-7)", "a(p-8)", "a(6)"}));
}

TEST_F(EventMgrTest, RaisingAnUnknownNameOrRemovingFromItDoesNothing) {
  Recorder a{&log, "a"};
  EventMgr::Trigger("nobody_listens", 1, 2);
  EventMgr::Remove("nobody_listens", &a, &Recorder::NoArgs);
  EXPECT_TRUE(log.empty());
  // The count for an unknown name is 0, and neither call above has left a registration behind.
  EXPECT_EQ(EventMgr::Count("nobody_listens"), 0);
}

TEST_F(EventMgrTest, NamesCompareExactly) {
  Recorder a{&log, "a"};
  EventMgr::Add(GEvent::GE_StartGame, &a, &Recorder::NoArgs);  // "Start_game"
  EventMgr::Trigger("start_game");
  EXPECT_TRUE(log.empty());
  // Events are keyed by their text, so a plain literal reaches a handler that was added through
  // the constant.
  EventMgr::Trigger("Start_game");
  EXPECT_EQ(log.size(), 1u);
}

// Add does not merge equal registrations, while Remove drops every match, so the count falls from
// 2 to 0 in one call. Code that adds twice cannot undo just one of the two.
TEST_F(EventMgrTest, DuplicateRegistrationRunsTwiceAndOneRemoveTakesBoth) {
  Recorder a{&log, "a"};
  EventMgr::Add(GEvent::GE_Undo, &a, &Recorder::NoArgs);
  EventMgr::Add(GEvent::GE_Undo, &a, &Recorder::NoArgs);
  EventMgr::Trigger(GEvent::GE_Undo);
  EXPECT_EQ(log.size(), 2u);
  EventMgr::Remove(GEvent::GE_Undo, &a, &Recorder::NoArgs);
  log.clear();
  EventMgr::Trigger(GEvent::GE_Undo);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(EventMgr::Count(GEvent::GE_Undo), 0);
}

TEST_F(EventMgrTest, RemoveMatchesReceiverOperationAndArity) {
  Recorder a{&log, "a"}, b{&log, "b"};
  EventMgr::Add(GEvent::GE_Next, &a, &Recorder::NoArgs);
  EventMgr::Add(GEvent::GE_Next, &a, &Recorder::OneMode);
  // Each case differs from a real registration in one part only, either receiver, operation or
  // event name, so both handlers must survive all three.
  struct Case {
    const char* what;
    std::function<void()> remove;
  } cases[] = {
      {"same operation, other receiver", [&] { EventMgr::Remove(GEvent::GE_Next, &b, &Recorder::NoArgs); }},
      {"same receiver, other operation", [&] { EventMgr::Remove(GEvent::GE_Next, &a, &Recorder::IntBool); }},
      {"same receiver and operation, other name", [&] { EventMgr::Remove(GEvent::GE_Skip, &a, &Recorder::NoArgs); }},
  };
  for (auto& c : cases) {
    c.remove();
    EXPECT_EQ(EventMgr::Count(GEvent::GE_Next), 2) << c.what;
  }
  EventMgr::Remove(GEvent::GE_Next, &a, &Recorder::OneMode);
  EXPECT_EQ(EventMgr::Count(GEvent::GE_Next), 1);
  EventMgr::Trigger(GEvent::GE_Next);
  EXPECT_EQ(log, (std::vector<std::string>{"a()"}));
}

// Holds the sum of the values received, not the number of calls. It lives outside the test because
// a plain function cannot capture a local.
int freeCalls = 0;
void FreeHandler(int v) { freeCalls += v; }

TEST_F(EventMgrTest, FreeFunctionsAndLambdasRegisterAndRemove) {
  freeCalls = 0;
  int lambdaSum = 0;
  EventMgr::Add(GEvent::ChangeCoins, &FreeHandler);
  // A lambda has no operation that could be named again later, so the token from Add is what
  // Remove needs to find it.
  auto token = EventMgr::Add(GEvent::ChangeCoins, this, [&](int v) { lambdaSum += v; });
  EventMgr::Trigger(GEvent::ChangeCoins, 5);
  EXPECT_EQ(freeCalls, 5);
  EXPECT_EQ(lambdaSum, 5);
  EventMgr::Remove(GEvent::ChangeCoins, token);
  EventMgr::Remove(GEvent::ChangeCoins, &FreeHandler);
  EventMgr::Trigger(GEvent::ChangeCoins, 5);
  // Each handler got 5 from the first raise; a total of 10 shows that the second raise reached
  // neither.
  EXPECT_EQ(freeCalls + lambdaSum, 10);
}

TEST_F(EventMgrTest, RemoveTargetDropsEveryRegistrationOfThatReceiver) {
  Recorder a{&log, "a"}, b{&log, "b"};
  EventMgr::Add(GEvent::GE_Undo, &a, &Recorder::NoArgs);
  EventMgr::Add(GEvent::GE_Skip, &a, &Recorder::NoArgs);
  // The receiver given with the lambda ties it to `a`, so RemoveTarget finds it along with the
  // member functions, across both events.
  EventMgr::Add(GEvent::GE_Skip, &a, [&] { log.push_back("lambda"); });
  EventMgr::Add(GEvent::GE_Skip, &b, &Recorder::NoArgs);
  EventMgr::RemoveTarget(&a);
  EventMgr::Trigger(GEvent::GE_Undo);
  EventMgr::Trigger(GEvent::GE_Skip);
  EXPECT_EQ(log, (std::vector<std::string>{"b()"}));
}

// A handler that removes itself (or an earlier one) must not make the bus skip the handler after it.
TEST_F(EventMgrTest, RemovalDuringARaiseSkipsNoLaterHandler) {
  Recorder a{&log, "a"}, c{&log, "c"};
  struct SelfRemover {
    std::vector<std::string>* log;
    void Handle() {
      log->push_back("self");
      // With a at 0, self at 1 and c at 2, closing the gap at once would move c to 1, and a walk
      // by index would go on to 2 and miss it.
      EventMgr::Remove(GEvent::GE_Undo, this, &SelfRemover::Handle);
    }
  } self{&log};
  EventMgr::Add(GEvent::GE_Undo, &a, &Recorder::NoArgs);
  EventMgr::Add(GEvent::GE_Undo, &self, &SelfRemover::Handle);
  EventMgr::Add(GEvent::GE_Undo, &c, &Recorder::NoArgs);
  EventMgr::Trigger(GEvent::GE_Undo);
  EXPECT_EQ(log, (std::vector<std::string>{"a()", "self", "c()"}));
  log.clear();
  EventMgr::Trigger(GEvent::GE_Undo);
  EXPECT_EQ(log, (std::vector<std::string>{"a()", "c()"}));
}

TEST_F(EventMgrTest, HandlerRemovedByAnEarlierOneIsNotCalledButTheRestAre) {
  Recorder b{&log, "b"}, c{&log, "c"};
  EventMgr::Add(GEvent::GE_Undo, this, [&] {
    log.push_back("first");
    // b stands later in the list and is still waiting for its call, so its removal must take
    // effect within the raise that is running.
    EventMgr::Remove(GEvent::GE_Undo, &b, &Recorder::NoArgs);
  });
  EventMgr::Add(GEvent::GE_Undo, &b, &Recorder::NoArgs);
  EventMgr::Add(GEvent::GE_Undo, &c, &Recorder::NoArgs);
  EventMgr::Trigger(GEvent::GE_Undo);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "c()"}));
}

TEST_F(EventMgrTest, HandlerAddedDuringARaiseIsReachedInIt) {
  Recorder late{&log, "late"};
  bool added = false;
  EventMgr::Add(GEvent::GE_Undo, this, [&] {
    log.push_back("first");
    // Without this flag every further raise would register `late` once more.
    if (!added) {
      added = true;
      EventMgr::Add(GEvent::GE_Undo, &late, &Recorder::NoArgs);
    }
  });
  EventMgr::Trigger(GEvent::GE_Undo);
  // The walk has to notice entries appended while it runs, rather than fix its end when it starts.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late()"}));
}

TEST_F(EventMgrTest, NestedRaiseOfTheSameNameKeepsBothWalksWhole) {
  int depth = 0;
  Recorder tail{&log, "tail"};
  EventMgr::Add(GEvent::GE_Undo, this, [&] {
    log.push_back("head" + std::to_string(depth));
    // The outer call sees depth 0 and raises again; the inner one sees 1 and stops there, so the
    // nesting ends after one level.
    if (depth++ == 0) {
      EventMgr::Remove(GEvent::GE_Undo, &tail, &Recorder::NoArgs);
      EventMgr::Add(GEvent::GE_Undo, &tail, &Recorder::NoArgs);
      EventMgr::Trigger(GEvent::GE_Undo);
    }
  });
  EventMgr::Add(GEvent::GE_Undo, &tail, &Recorder::NoArgs);
  EventMgr::Trigger(GEvent::GE_Undo);
  // inner raise: head1, then the re-added tail; outer raise: the re-added tail once more
  EXPECT_EQ(log, (std::vector<std::string>{"head0", "head1", "tail()", "tail()"}));
  // The head handler and the re-added tail remain; the removed entry no longer counts.
  EXPECT_EQ(EventMgr::Count(GEvent::GE_Undo), 2);
}

TEST_F(EventMgrTest, AFailingHandlerStopsTheRaiseAndReachesTheRaiser) {
  Recorder after{&log, "after"};
  EventMgr::Add(GEvent::GE_Undo, this, [] { throw std::runtime_error("boom"); });
  EventMgr::Add(GEvent::GE_Undo, &after, &Recorder::NoArgs);
  // The bus does not swallow the exception: it leaves through Trigger, and handlers later in the
  // list are not called.
  EXPECT_THROW(EventMgr::Trigger(GEvent::GE_Undo), std::runtime_error);
  EXPECT_TRUE(log.empty());
  // the list is usable afterwards (removal after a failed raise still compacts)
  EventMgr::Remove(GEvent::GE_Undo, &after, &Recorder::NoArgs);
  // Throwing does not unregister a handler, so the failing one is what remains.
  EXPECT_EQ(EventMgr::Count(GEvent::GE_Undo), 1);
}

TEST_F(EventMgrTest, MismatchedValueTypesAreReportedToTheRaiser) {
  Recorder a{&log, "a"}, b{&log, "b"};
  EventMgr::Add(GEvent::GE_GameEnd, &a, &Recorder::Text);  // declares string; "game_end" carries an int
  EventMgr::Add(GEvent::GE_GameEnd, &b, &Recorder::Text);
  // The arity matches, so the handlers are not passed over as they would be for a different number
  // of values. The int cannot be handed over as a string, and the raise throws before either
  // handler logs anything.
  EXPECT_THROW(EventMgr::Trigger(GEvent::GE_GameEnd, 5), EventArgsMismatch);
  EXPECT_TRUE(log.empty());
}

}  // namespace
