#pragma once
// A callback group: handlers are called in the order they were added. Add returns the handle that
// Remove takes, so a handler is unsubscribed by the same handle it was subscribed with.
#include <functional>
#include <utility>
#include <vector>

namespace zelko {

template <class... Args>
class Multicast {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    if (!handler) return 0;
    handlers_.push_back({++nextId_, std::move(handler)});
    return nextId_;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }

  // A handler may add or remove handlers while it runs; the raise walks a copy.
  void Invoke(Args... args) const {
    auto copy = handlers_;
    for (auto& e : copy) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Handler fn;
  };
  std::vector<Entry> handlers_;
  int nextId_ = 0;
};

}  // namespace zelko
