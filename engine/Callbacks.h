#pragma once
// A list of callbacks by id, for listeners that may change the list while they are being called.
#include <algorithm>
#include <functional>
#include <vector>

namespace eng {

template <class... Args>
class Callbacks {
 public:
  // Ids start at 1, so 0 can stand for "no listener".
  int Add(std::function<void(Args...)> fn) {
    slots_.push_back({nextId_, std::move(fn)});
    return nextId_++;
  }
  void Remove(int id) {
    std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
  }
  void Clear() { slots_.clear(); }

  // Calls those registered when the round starts and skips any removed meanwhile, so a callback
  // may add or remove callbacks, its own included, without a removed one being called.
  void Notify(Args... args) {
    NotifyWhile([] { return true; }, args...);
  }
  // As Notify, but stops as soon as alive() is false: a callback destroyed the list's owner.
  template <class Alive>
  void NotifyWhile(Alive alive, Args... args) {
    auto copy = slots_;
    for (auto& s : copy) {
      if (!alive()) return;
      if (Has(s.id)) s.fn(args...);
    }
  }

 private:
  struct Slot {
    int id;
    std::function<void(Args...)> fn;
  };
  bool Has(int id) const {
    return std::any_of(slots_.begin(), slots_.end(), [id](const Slot& s) { return s.id == id; });
  }
  std::vector<Slot> slots_;
  int nextId_ = 1;
};

}  // namespace eng
