#pragma once
// Idle board objects, one queue per class. Tubes and balls are never destroyed during play:
// they go back here and come out again for the next level.
#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "board/IObject.h"

class PoolMgr {
 public:
  static PoolMgr& Instance();
  // Destroys every object the pool ever made (tests, scene teardown). Objects handed out are
  // destroyed as well: callers must have dropped them.
  static void Reset();

  // A T from its queue, or a new one initialised under parent; enabled in both cases.
  template <class T>
  T* GetObject(eng::Node* parent) {
    auto& queue = pool_[std::type_index(typeid(T))];
    T* item = nullptr;
    if (queue.empty()) {
      auto made = std::make_unique<T>();
      item = made.get();
      owned_.push_back(std::move(made));
      ++created_;
      item->Init(parent);
    } else {
      item = static_cast<T*>(queue.front());
      queue.pop_front();
    }
    item->Enable();
    return item;
  }

  // Disables item and queues it under its own class.
  void RecycleObject(IObject* item);

  int CreatedCount() const { return created_; }
  template <class T>
  int IdleCount() const {
    auto it = pool_.find(std::type_index(typeid(T)));
    return it == pool_.end() ? 0 : static_cast<int>(it->second.size());
  }

 private:
  std::unordered_map<std::type_index, std::deque<IObject*>> pool_;
  std::vector<std::unique_ptr<IObject>> owned_;
  int created_ = 0;
};
