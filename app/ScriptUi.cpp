// Script dump fields of the screens: stack, open pop-ups, toast, window count, reachable buttons.
#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppHooks.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/script/ScriptDriver.h"
#include "ui/TipView.h"
#include "ui/UIMgr.h"

namespace {

// Registers dump fields with the script driver at start-up. Each field is a callback that reads
// the UI manager or the scene tree when it runs, so a dump shows the state of that moment and
// nothing is cached here. Panel lists come out as JSON arrays of names, and buttons as arrays of
// node paths.
nlohmann::json Names(const std::vector<EUIPanel>& panels) {
  nlohmann::json out = nlohmann::json::array();
  for (EUIPanel p : panels) out.push_back(std::string(EUIPanelName(p)));
  return out;
}

// Every button a tap would reach, top-most first: canvases by sort order, later in the tree above.
nlohmann::json ReachableButtons() {
  std::vector<eng::Button*> all;
  eng::Engine::Get().Root().GetComponentsInChildren<eng::Button>(all);
  std::vector<eng::Button*> reached;
  for (auto* b : all)
    if (b->IsReachable()) reached.push_back(b);
  // Ascending stable sort, then a reversed walk: buttons with equal sort order end up with the
  // later-found one first. Buttons found as A (order 0), C (order 5), B (order 0) sort to A, B, C
  // and are written C, B, A.
  std::stable_sort(reached.begin(), reached.end(), [](eng::Button* a, eng::Button* b) {
    eng::Canvas* ca = eng::Canvas::Of(a->GetNode());
    eng::Canvas* cb = eng::Canvas::Of(b->GetNode());
    // A button under no canvas ranks as sort order 0.
    return (ca ? ca->SortOrder() : 0) < (cb ? cb->SortOrder() : 0);
  });
  nlohmann::json out = nlohmann::json::array();
  for (auto it = reached.rbegin(); it != reached.rend(); ++it) out.push_back((*it)->GetNode()->Path());
  return out;
}

AppStartup scriptUi(10, [](const AppOptions&) {
  auto& d = eng::ScriptDriver::Get();
  d.AddDumpField("stack", [] { return Names(UIMgr::Get().StackTypes()); });
  d.AddDumpField("open", [] { return Names(UIMgr::Get().OpenTypes()); });
  d.AddDumpField("toast", []() -> nlohmann::json {
    TipView* tip = UIMgr::Get().GetPanel<TipView>(EUIPanel::Tip);
    std::string text = tip ? tip->Showing() : std::string();
    // A missing tip panel and an empty text both give null, so scripts have one value for no
    // toast.
    return text.empty() ? nlohmann::json(nullptr) : nlohmann::json(text);
  });
  d.AddDumpField("wnd_count", [] { return UIMgr::Get().WndCount(); });
  d.AddDumpField("buttons", [] { return ReachableButtons(); });
});

}  // namespace
