/*
 * Shows panels in two independent ways: full screens on a stack, and pop-ups as a set of open
 * types with a count. Both get their panel from GetPanel, which builds it on first use and then
 * hands back the same object. The node tree owns the panels; the manager keeps raw pointers paired
 * with life tokens, so a panel destroyed with its scene reads as null and is rebuilt when next
 * requested.
 */
#include "ui/UIMgr.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/LoadingView.h"
#include "ui/TipView.h"
#include "ui/UIData.h"
#include "ui/UIRoot.h"

namespace {
// A value without a name is logged by number, so 10 gives "#10".
std::string Describe(EUIPanel type) {
  std::string name(EUIPanelName(type));
  return name.empty() ? "#" + std::to_string(static_cast<int>(type)) : name;
}

// Watches a panel's own look-ups while it sets itself up or shows: a child its template lacks (a
// renamed node, say) is named in the log, where the button would otherwise silently do nothing.
class PanelLookups {
 public:
  // The type is copied here, so SetPanelType must run before a watch is made.
  explicit PanelLookups(const BasePanel& panel)
      : watch_(*panel.GetNode(), [type = panel.PanelType()](const std::string& path) {
          eng::Log::Error("UIMgr: panel " + Describe(type) + " has no child '" + path + "'");
        }) {}

 private:
  eng::FindMissWatch watch_;
};
}  // namespace

BasePanel* UIMgr::Existing(EUIPanel type) const {
  auto it = PanelDict.find(type);
  return it == PanelDict.end() ? nullptr : it->second.Get();
}

void UIMgr::Forget(EUIPanel type) {
  PanelDict.erase(type);
  if (_tip && type == EUIPanel::Tip) _tip = nullptr;
  if (_loading && type == EUIPanel::Loading) _loading = nullptr;
}

BasePanel* UIMgr::GetPanel(EUIPanel type) {
  if (auto it = PanelDict.find(type); it != PanelDict.end()) {
    if (BasePanel* p = it->second.Get()) return p;
    Forget(type);  // its scene went away (a reset): make it again
  }
  // Until AddChild takes the node, this pointer owns it and the panel on it: the early returns
  // below destroy both and record nothing.
  auto node = UIData::Get().Build(type);
  if (!node) return nullptr;
  node->SetName(std::string(EUIPanelName(type)));
  BasePanel* panel = PanelRegistry::Create(type, *node);
  if (!panel) {
    eng::Log::Error("UIMgr: no panel class is registered for " + Describe(type));
    return nullptr;
  }
  eng::Node* parent = UIRoot::Instance().GetParent(panel->Layer());
  if (!parent) {
    eng::Log::Error("UIMgr: panel " + Describe(type) + " names no layer container");
    return nullptr;
  }
  parent->AddChild(std::move(node));
  panel->SetPanelType(type);
  // Recorded before OnCreate, so a look-up of this type from inside OnCreate finds this panel
  // instead of building another.
  PanelDict[type] = Held{panel, panel->LifeToken()};
  PanelLookups lookups(*panel);
  panel->OnCreate();
  return panel;
}

BasePanel* UIMgr::TopPanel() const {
  return panelStack.empty() ? nullptr : panelStack.back().Get();
}

BasePanel* UIMgr::Display(EUIPanel type, const nlohmann::json& param) {
  // TopPanel reads only the last entry; a dead one left there would hide a live screen below,
  // which would then not be paused.
  std::erase_if(panelStack, [](const Held& h) { return h.Get() == nullptr; });
  if (BasePanel* top = TopPanel(); top && top->PanelType() == type) return top;
  // Made before the top is paused: a screen that cannot be shown leaves the current one as it is.
  BasePanel* panel = GetPanel(type);
  if (!panel) return nullptr;
  if (BasePanel* top = TopPanel()) top->OnPause();
  panelStack.push_back(Held{panel, panel->LifeToken()});
  // Set before OnEnter so the panel can read it there; null leaves its current parameters alone.
  if (!param.is_null()) panel->SetParam(param);
  PanelLookups lookups(*panel);
  panel->OnEnter();
  return panel;
}

void UIMgr::Back() {
  if (panelStack.empty()) return;
  Held top = panelStack.back();
  // Popped before OnExit, so code running there already sees the screen below as the top.
  panelStack.pop_back();
  if (BasePanel* p = top.Get()) p->OnExit();
  if (BasePanel* below = TopPanel()) {
    PanelLookups lookups(*below);
    below->OnResume();
  }
}

void UIMgr::Open(EUIPanel type, const nlohmann::json& param) {
  BasePanel* panel = GetPanel(type);
  if (!panel) return;
  if (!param.is_null()) panel->SetParam(param);
  {
    PanelLookups lookups(*panel);
    panel->OnEnter();
  }
  // Opening an open pop-up enters it again but counts it once: two Opens leave wndCount at 1, and
  // one Close brings it back to 0.
  if (cachePanels.insert(type).second) {
    openOrder_.push_back(type);
    ++wndCount;
  }
}

void UIMgr::Close(EUIPanel type, const nlohmann::json& param) {
  // Erasing first makes a repeated Close, even one from inside OnExit, return here. During OnExit
  // IsOpen is already false while wndCount still includes this pop-up.
  if (!cachePanels.erase(type)) return;
  std::erase(openOrder_, type);
  if (BasePanel* panel = GetPanel(type)) {
    if (!param.is_null()) panel->SetParam(param);
    panel->OnExit();
  }
  if (wndCount > 0) --wndCount;
}

std::vector<EUIPanel> UIMgr::StackTypes() const {
  std::vector<EUIPanel> out;
  for (auto& h : panelStack)
    if (BasePanel* p = h.Get()) out.push_back(p->PanelType());
  return out;
}

TipView* UIMgr::Tip() {
  // The cached pointer carries no token of its own, so Existing checks that the panel is still
  // alive before it is reused.
  if (!_tip || !Existing(EUIPanel::Tip)) _tip = dynamic_cast<TipView*>(GetPanel(EUIPanel::Tip));
  return _tip;
}

LoadingView* UIMgr::Loading() {
  if (!_loading || !Existing(EUIPanel::Loading)) _loading = dynamic_cast<LoadingView*>(GetPanel(EUIPanel::Loading));
  return _loading;
}

void UIMgr::ShowToast(const std::string& text) {
  if (TipView* t = Tip()) t->ShowToast(text);
}

void UIMgr::BeginLoading() {
  if (LoadingView* l = Loading()) {
    l->OnEnter();
    // Set only when the overlay exists, since this flag makes HandleBackKey ignore the key.
    loadingShown_ = true;
  }
}

void UIMgr::EndLoading() {
  if (LoadingView* l = Loading()) l->OnExit();
  loadingShown_ = false;
}

namespace {
// Containers draw in layer order; within one, a panel placed later draws above.
bool DrawnAbove(const BasePanel& a, const BasePanel& b) {
  // Sibling indices compare only within one container, so the layer decides first: Pop (1) is
  // above Normal (0) whatever their indices.
  if (a.Layer() != b.Layer()) return static_cast<int>(a.Layer()) > static_cast<int>(b.Layer());
  return a.GetNode()->SiblingIndex() > b.GetNode()->SiblingIndex();
}
}  // namespace

BasePanel* UIMgr::TopOpenPanel() const {
  BasePanel* best = nullptr;
  for (EUIPanel t : openOrder_) {
    BasePanel* p = Existing(t);
    if (p && (!best || DrawnAbove(*p, *best))) best = p;
  }
  return best;
}

void UIMgr::HandleBackKey() {
  if (loadingShown_) return;
  BasePanel* pop = TopOpenPanel();
  BasePanel* screen = TopPanel();
  // A pop-up left open under a screen displayed after it is not what the player sees.
  if (pop && screen && DrawnAbove(*screen, *pop)) pop = nullptr;
  // A pop-up that returns false passes the key on to the screen.
  if (pop && pop->OnBackKey()) return;
  if (screen) screen->OnBackKey();
}
