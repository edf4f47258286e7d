// Panel templates (node trees described as JSON) built and laid out at two screen sizes. Whatever
// the numbers, building converts nothing out of range and a grid of no cell size divides by nothing.
#include "FuzzTarget.h"
#include "engine/Engine.h"
#include "engine/JsonSafe.h"
#include "engine/LayoutGroup.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  static const bool started = [] {
    eng::Resources::SetRoot(fuzz::ShippedData());
    eng::Engine::ResetForTests();
    return true;
  }();
  (void)started;
  nlohmann::json j;
  std::string error;
  if (!eng::ParseJsonBounded(fuzz::Text(data, size), j, error)) return 0;
  auto panel = eng::Prefab::Build(j);
  if (!panel) return 0;
  for (eng::Vec2 screen : {eng::Vec2{1080.f, 1920.f}, eng::Vec2{0.f, 0.f}}) {
    if (panel->Rect()) panel->Rect()->SetSizeDelta(screen);
    eng::LayoutGroup::RebuildAll(*panel);
  }
  return 0;
}
