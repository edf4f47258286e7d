/*
 * Creates the shared pool on first use and takes idle objects back.
 */
#include "board/PoolMgr.h"

namespace {
std::unique_ptr<PoolMgr>& Slot() {
  static std::unique_ptr<PoolMgr> slot;
  return slot;
}
}  // namespace

PoolMgr& PoolMgr::Instance() {
  auto& s = Slot();
  if (!s) s = std::make_unique<PoolMgr>();
  return *s;
}

void PoolMgr::Reset() {
  Slot().reset();
}

void PoolMgr::RecycleObject(IObject* item) {
  if (item == nullptr) return;
  item->Disable();
  // typeid(*item) gives the dynamic class, matching GetObject's key.
  pool_[std::type_index(typeid(*item))].push_back(item);
}
