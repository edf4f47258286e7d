#pragma once
// Base of every screen and pop-up: a component on the root of a panel template. The panel manager
// creates it once, sets its type and calls the life-cycle slots; panels override them and call the
// base (OnEnter first, OnExit before or after their own clean-up).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Callbacks.h"
#include "engine/Node.h"
#include "engine/routine/RoutineMgr.h"
#include "ui/EUIPanel.h"

namespace eng {
class Button;
}

class BasePanel : public eng::Component {
 public:
  // The container this panel lives in (a constant per panel class).
  virtual EUILayer Layer() const = 0;
  // Base: activate the panel's node, refresh its localized texts, tell the enter listeners.
  virtual void OnEnter();
  // Base: deactivate the node (a full screen covered by another).
  virtual void OnPause();
  // Base: activate the node again.
  virtual void OnResume();
  // Base: deactivate the node and clear the parameters.
  virtual void OnExit();
  // Called once when the panel was built from its template and placed (look up children here).
  virtual void OnCreate() {}
  // The device's back key while this panel is the top-most one shown; true when it was handled.
  // Base: a pop-up closes itself, a full screen goes back unless it is the last one on the stack.
  virtual bool OnBackKey();

  EUIPanel PanelType() const { return _panelType; }
  void SetPanelType(EUIPanel type) { _panelType = type; }
  // Parameters of the current showing: null, or the array given to Display/Open/Close.
  const nlohmann::json& Data() const { return m_data; }
  void SetParam(nlohmann::json param) { m_data = std::move(param); }
  // Parameter `index` of the current showing when it is given and of type T (bool, int or
  // std::string); empty otherwise.
  template <class T> std::optional<T> Param(size_t index) const {
    if (!m_data.is_array() || index >= m_data.size()) return std::nullopt;
    const nlohmann::json& v = m_data[index];
    bool typed;
    if constexpr (std::is_same_v<T, bool>) typed = v.is_boolean();
    else if constexpr (std::is_same_v<T, int>) typed = v.is_number_integer();
    else if constexpr (std::is_same_v<T, std::string>) typed = v.is_string();
    else static_assert(!sizeof(T), "Param reads bool, int or std::string");
    return typed ? std::optional<T>(v.get<T>()) : std::nullopt;
  }

  // The component T of the descendant at a slash-separated path; null if parent, node or component
  // is missing.
  template <class T> static T* RegistCompent(eng::Node* parent, std::string_view path) {
    if (!parent) return nullptr;
    eng::Node* n = parent->Find(path);
    return n ? n->GetComponent<T>() : nullptr;
  }
  // The button of the descendant at path (added when it has none) with onClick as a click listener;
  // null when the node is missing. The click sound comes from the buttons' common click hook.
  static eng::Button* RegistBtnAndClick(eng::Node* parent, std::string_view path, std::function<void()> onClick);
  // Calls action after `seconds` of game time, only if the panel's node is still active then.
  eng::RoutineHandle DelayDo(float seconds, std::function<void()> action);
  // Calls action once `until` holds, only if the panel's node is still active then.
  eng::RoutineHandle DelayDo(std::function<bool()> until, std::function<void()> action);

  // Called with the panel type after every base OnEnter (the coin area shows itself for a panel).
  static int AddEnterListener(std::function<void(EUIPanel)> fn);
  static void RemoveEnterListener(int id);

  // Texts of the template that carry a localization key (set by the panel manager).
  void RefreshTexts();

 protected:
  nlohmann::json m_data;

 private:
  EUIPanel _panelType = EUIPanel::Main;
  bool ActiveForDelay() const;
};

// Panel classes register themselves with their identifier from a file-scope object:
//   static PanelRegistrar<GameView> reg(EUIPanel::Game);
class PanelRegistry {
 public:
  using Factory = std::function<BasePanel*(eng::Node& root)>;
  static void Register(EUIPanel type, Factory factory);
  static bool Has(EUIPanel type);
  static void Remove(EUIPanel type);
  // Adds the registered panel class to the root of a built template; null when none is registered.
  static BasePanel* Create(EUIPanel type, eng::Node& root);
};

template <class T> struct PanelRegistrar {
  explicit PanelRegistrar(EUIPanel type) {
    PanelRegistry::Register(type, [](eng::Node& root) -> BasePanel* { return root.AddComponent<T>(); });
  }
};
