#include "engine/routine/RoutineMgr.h"

namespace eng {

RoutineMgr& RoutineMgr::Get() {
  static RoutineMgr instance;
  return instance;
}

void RoutineMgr::Step(float) {}
void RoutineMgr::Clear() {}

}  // namespace eng
