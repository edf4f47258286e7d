#pragma once
// An observable value: setting Value stores it and then calls every subscriber with it, even when the
// new value equals the old one. Subscribing and unsubscribing may happen on any thread: the subscriber
// list is an immutable snapshot replaced atomically, so a notification in progress keeps the list it
// started with. Notifications run on the setting thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class BindableProperty {
 public:
  using Handler = std::function<void(const T&)>;
  using Subscription = uint64_t;

  BindableProperty() : BindableProperty(T{}) {}
  explicit BindableProperty(T initValue, Handler onChanged = nullptr) : _value(std::move(initValue)) {
    _subscribers.store(std::make_shared<const List>());
    if (onChanged) Subscribe(std::move(onChanged));
  }
  BindableProperty(const BindableProperty&) = delete;
  BindableProperty& operator=(const BindableProperty&) = delete;

  const T& Value() const { return _value; }
  void Value(T v) {
    _value = std::move(v);
    const std::shared_ptr<const List> list = _subscribers.load();
    for (const auto& [id, handler] : *list) handler(_value);
  }
  BindableProperty& operator=(T v) {
    Value(std::move(v));
    return *this;
  }

  // OnValueChanged += handler
  Subscription Subscribe(Handler h) {
    if (!h) return 0;
    const Subscription id = _nextId.fetch_add(1) + 1;
    // Copied, not moved: a lost race runs the edit again, and it must find the handler still whole.
    Replace([&](List& l) { l.emplace_back(id, h); });
    return id;
  }
  // OnValueChanged -= handler
  void Unsubscribe(Subscription id) {
    Replace([&](List& l) { std::erase_if(l, [id](const auto& e) { return e.first == id; }); });
  }
  size_t SubscriberCount() const { return _subscribers.load()->size(); }

 private:
  using List = std::vector<std::pair<Subscription, Handler>>;

  template <class F>
  void Replace(F&& edit) {
    std::shared_ptr<const List> cur = _subscribers.load();
    for (;;) {
      auto next = std::make_shared<List>(*cur);
      edit(*next);
      std::shared_ptr<const List> frozen = std::move(next);
      if (_subscribers.compare_exchange_weak(cur, frozen)) return;
    }
  }

  T _value;
  std::atomic<std::shared_ptr<const List>> _subscribers;
  std::atomic<Subscription> _nextId{0};
};
