#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/script/ScriptDriver.h"
#include "engine/store/PrefStore.h"
#include "engine/tween/TweenMgr.h"
#include "tests/support/TestWorld.h"

namespace test_world {
namespace detail {

// The engine without its store. Tweens and routines go before the scene they point into.
void ResetEngineKeepingStore() {
  eng::TweenMgr::Get().Clear();
  eng::RoutineMgr::Get().Clear();
  eng::Engine::ResetForTests();
  eng::Resources::ResetForTests();
  eng::Templates::ResetForTests();
  eng::Paths::ResetForTests();
  eng::Device::ResetForTests();
  eng::Audio::ResetForTests();
  eng::ScriptDriver::ResetForTests();
}

}  // namespace detail

void ResetEngine() {
  detail::ResetEngineKeepingStore();
  eng::PrefStore::Get().ResetForTests();
}

}  // namespace test_world
