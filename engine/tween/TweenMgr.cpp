#include "engine/tween/TweenMgr.h"

namespace eng {

TweenMgr& TweenMgr::Get() {
  static TweenMgr instance;
  return instance;
}

void TweenMgr::Step(float) {}
void TweenMgr::Clear() {}

}  // namespace eng
