#pragma once
// A routine is a coroutine that runs across frames on the game clock:
//
//   eng::Routine Blink(Node* n) {
//     co_await eng::WaitSeconds(0.5f);
//     ...
//     co_await eng::NextFrame();
//   }
//   RoutineMgr::Get().Start(Blink(node), TargetOf(*node));
//
// A routine runs at once up to its first wait when started, then continues inside
// RoutineMgr::Step when its wait is over. A routine may await another routine, which then runs
// inside it and hands back to it in the same frame it ends. Parameters are copied into the
// coroutine; lambdas that are coroutines must not capture locals by reference.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Seconds, Frames, Until, Child };
  Kind kind = Kind::None;
  double seconds = 0.0;
  std::int64_t frames = 0;
  std::function<bool()> until;
  std::coroutine_handle<> child;
  std::uint64_t armedAt = 0;  // the runner's step number when the wait began; that step does not count
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<> parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        // A routine awaited by another hands control straight back to it.
        if (h.promise().parent) return h.promise().parent;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it inside the awaiting one until it ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent);
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  ChildAwaiter operator co_await() & { return ChildAwaiter{handle_}; }
  ChildAwaiter operator co_await() && { return ChildAwaiter{handle_}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace routine_detail {
// The runner's current step number (waits begun during a step start counting at the next one).
std::uint64_t CurrentStep();
}  // namespace routine_detail

template <class P>
bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<P> parent) {
  child.resume();  // runs up to its first wait
  if (child.done()) return false;  // finished at once: the awaiting routine just goes on
  // Linked only now, so that a child ending in its first run cannot resume the parent from here.
  child.promise().parent = parent;
  RoutineWait& w = parent.promise().wait;
  w = RoutineWait{};
  w.kind = RoutineWait::Kind::Child;
  w.child = child;
  return true;
}

namespace routine_detail {
template <class Fill>
struct WaitAwaiter {
  Fill fill;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    RoutineWait& w = h.promise().wait;
    w = RoutineWait{};
    w.armedAt = CurrentStep();
    fill(w);
  }
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Seconds of game time; 0 or less waits one frame.
inline auto WaitSeconds(float seconds) {
  auto fill = [seconds](RoutineWait& w) {
    w.kind = RoutineWait::Kind::Seconds;
    w.seconds = seconds;
  };
  return routine_detail::WaitAwaiter<decltype(fill)>{fill};
}

// The next frame (or the n-th next).
inline auto WaitFrames(int frames) {
  auto fill = [frames](RoutineWait& w) {
    w.kind = RoutineWait::Kind::Frames;
    w.frames = frames < 1 ? 1 : frames;
  };
  return routine_detail::WaitAwaiter<decltype(fill)>{fill};
}
inline auto NextFrame() { return WaitFrames(1); }

// Checked once per frame, from the next frame on.
inline auto WaitUntil(std::function<bool()> condition) {
  auto fill = [c = std::move(condition)](RoutineWait& w) mutable {
    w.kind = RoutineWait::Kind::Until;
    w.until = std::move(c);
  };
  return routine_detail::WaitAwaiter<decltype(fill)>{std::move(fill)};
}

}  // namespace eng
