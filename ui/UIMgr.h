#pragma once
// The panel manager. Full screens are displayed on a stack (displaying pauses the one below, Back
// exits the top and resumes the one below); pop-ups are opened and closed by type and counted (the
// level in play is paused while the count is above 0). Panels are made from their templates on first
// use, placed under the UI root's container for their layer, and kept for the rest of the run.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Single.h"
#include "ui/BasePanel.h"
#include "ui/EUIPanel.h"

class TipView;
class LoadingView;

class UIMgr : public Single<UIMgr> {
 public:
  static UIMgr& Get() { return Instance(); }

  // Pushes a full screen. The one on top already is returned as it is (not entered again).
  // Null when the panel cannot be made.
  BasePanel* Display(EUIPanel type, const nlohmann::json& param = nullptr);
  // Exits the top full screen and resumes the one below; nothing on an empty stack.
  void Back();
  // Shows a pop-up (again, with new parameters, when it is open already).
  void Open(EUIPanel type, const nlohmann::json& param = nullptr);
  // Hides an open pop-up; nothing when it is not open.
  void Close(EUIPanel type, const nlohmann::json& param = nullptr);
  // A typed look-up that never creates: null if no such panel exists yet or it is not a T.
  template <class T> T* GetPanel(EUIPanel type) const { return dynamic_cast<T*>(Existing(type)); }

  void ShowToast(const std::string& text);
  void BeginLoading();
  void EndLoading();
  int32_t WndCount() const { return wndCount; }
  TipView* Tip();
  LoadingView* Loading();

  // ---- inspection (script dump, tests) ----
  bool IsOpen(EUIPanel type) const { return cachePanels.count(type) > 0; }
  // Displayed screens, bottom first.
  std::vector<EUIPanel> StackTypes() const;
  // Open pop-ups in the order they were opened.
  std::vector<EUIPanel> OpenTypes() const { return openOrder_; }
  size_t StackDepth() const { return panelStack.size(); }
  BasePanel* TopPanel() const;
  // The open pop-up drawn on top: highest layer, then the one placed last in its container; null
  // when none is open.
  BasePanel* TopOpenPanel() const;
  // The device's back key: the top-most open pop-up when it is drawn above the top screen, else (or
  // when that pop-up declines) the top screen handles it; ignored while the loading overlay shows.
  void HandleBackKey();

 private:
  friend class Single<UIMgr>;
  UIMgr() = default;
  struct Held {
    BasePanel* panel = nullptr;
    std::weak_ptr<const void> token;
    BasePanel* Get() const { return token.expired() ? nullptr : panel; }
  };
  BasePanel* GetPanel(EUIPanel type);
  BasePanel* Existing(EUIPanel type) const;
  void Forget(EUIPanel type);

  std::map<EUIPanel, Held> PanelDict;
  std::vector<Held> panelStack;
  std::set<EUIPanel> cachePanels;
  std::vector<EUIPanel> openOrder_;
  int32_t wndCount = 0;
  TipView* _tip = nullptr;
  LoadingView* _loading = nullptr;
  bool loadingShown_ = false;
};
