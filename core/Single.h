#pragma once
// Plain process-wide singleton: created on first use, lives for the run. Tests call ResetForTests()
// to drop the instance so that the next use starts from a fresh one.
//
//   class GData : public Single<GData> { friend class Single<GData>; GData() = default; ... };
//   GData::Instance().Coins();
//
// Instance() may be reached from any thread (the main-thread queue is posted to by workers), so the
// first creation is guarded; afterwards it is one atomic load.
#include <atomic>
#include <memory>
#include <mutex>

template <class T>
class Single {
 public:
  static T& Instance() {
    T* p = Ptr().load(std::memory_order_acquire);
    if (p) return *p;
    std::lock_guard<std::mutex> lock(Guard());
    p = Ptr().load(std::memory_order_relaxed);
    if (!p) {
      Owner().reset(new T());
      p = Owner().get();
      Ptr().store(p, std::memory_order_release);
    }
    return *p;
  }

  static bool HasInstance() { return Ptr().load(std::memory_order_acquire) != nullptr; }

  // Destroys the instance (tests only; nothing may hold a reference to it).
  static void ResetForTests() {
    std::lock_guard<std::mutex> lock(Guard());
    Ptr().store(nullptr, std::memory_order_release);
    Owner().reset();
  }

 protected:
  Single() = default;
  ~Single() = default;
  Single(const Single&) = delete;
  Single& operator=(const Single&) = delete;

 private:
  static std::atomic<T*>& Ptr() {
    static std::atomic<T*> ptr{nullptr};
    return ptr;
  }
  static std::unique_ptr<T>& Owner() {
    static std::unique_ptr<T> owner;
    return owner;
  }
  static std::mutex& Guard() {
    static std::mutex m;
    return m;
  }
};
