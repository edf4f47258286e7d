/*
 * Gives panels their shared behaviour and keeps the table that builds them. Registrars fill the
 * table with factories, and Create looks one up to put the panel on a template's root. From then
 * on the life-cycle slots switch the node on and off, and OnEnter also notifies listeners shared
 * by all panels.
 */
#include "ui/BasePanel.h"

#include <map>

#include "engine/Button.h"
#include "engine/tween/Target.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"

namespace {
eng::Callbacks<EUIPanel>& EnterListeners() {
  static eng::Callbacks<EUIPanel> listeners;
  return listeners;
}
// A function-local static is built on first use, so file-scope registrars in other files can
// register whatever the initialisation order.
std::map<EUIPanel, PanelRegistry::Factory>& Factories() {
  static std::map<EUIPanel, PanelRegistry::Factory> factories;
  return factories;
}
}  // namespace

void BasePanel::OnEnter() {
  GetNode()->SetActive(true);
  RefreshTexts();
  // Notified last, so listeners find the node activated and its texts refreshed.
  EnterListeners().Notify(_panelType);
}

void BasePanel::OnPause() { GetNode()->SetActive(false); }

void BasePanel::OnResume() { GetNode()->SetActive(true); }

void BasePanel::OnExit() {
  GetNode()->SetActive(false);
  m_data = nullptr;
}

// An open pop-up closes; otherwise the top screen goes back if another lies below it. With a stack
// depth of 1 this returns false and the key stays unhandled.
bool BasePanel::OnBackKey() {
  UIMgr& mgr = UIMgr::Get();
  if (mgr.IsOpen(_panelType)) {
    mgr.Close(_panelType);
    return true;
  }
  if (mgr.StackDepth() > 1 && mgr.TopPanel() == this) {
    mgr.Back();
    return true;
  }
  return false;
}

void BasePanel::RefreshTexts() {
  std::vector<LocalizedText*> texts;
  GetNode()->GetComponentsInChildren<LocalizedText>(texts, true);
  for (auto* t : texts) t->Refresh();
}

eng::Button* BasePanel::RegistBtnAndClick(eng::Node* parent, std::string_view path, std::function<void()> onClick) {
  if (!parent) return nullptr;
  eng::Node* n = parent->Find(path);
  if (!n) return nullptr;
  auto* b = n->GetOrAddComponent<eng::Button>();
  // Listeners add up, so registering the same button twice runs both.
  if (onClick) b->AddClickListener(std::move(onClick));
  return b;
}

bool BasePanel::ActiveForDelay() const { return GetNode() && GetNode()->ActiveInHierarchy(); }

eng::RoutineHandle BasePanel::DelayDo(float seconds, std::function<void()> action) {
  if (!action) return {};
  return eng::RoutineMgr::Get().Delay(
      seconds,
      [this, action = std::move(action)] {
        // Checked when the time is up, not when the delay is requested.
        if (ActiveForDelay()) action();
      },
      eng::TargetOf(*this));
}

eng::RoutineHandle BasePanel::DelayDo(std::function<bool()> until, std::function<void()> action) {
  if (!action) return {};
  // The lambda captures nothing: its parameters are kept in the coroutine frame, while captures
  // would be lost with the lambda when DelayDo returns.
  auto body = [](BasePanel* self, std::function<bool()> cond, std::function<void()> act) -> eng::Routine {
    co_await eng::WaitUntil(std::move(cond));
    if (self->ActiveForDelay()) act();
  };
  return eng::RoutineMgr::Get().Start(body(this, std::move(until), std::move(action)), eng::TargetOf(*this));
}

int BasePanel::AddEnterListener(std::function<void(EUIPanel)> fn) { return EnterListeners().Add(std::move(fn)); }
void BasePanel::RemoveEnterListener(int id) { EnterListeners().Remove(id); }

// A second registration for the same type replaces the first.
void PanelRegistry::Register(EUIPanel type, Factory factory) { Factories()[type] = std::move(factory); }
bool PanelRegistry::Has(EUIPanel type) { return Factories().count(type) > 0; }
void PanelRegistry::Remove(EUIPanel type) { Factories().erase(type); }

BasePanel* PanelRegistry::Create(EUIPanel type, eng::Node& root) {
  auto it = Factories().find(type);
  return it == Factories().end() ? nullptr : it->second(root);
}
