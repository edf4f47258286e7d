#pragma once
// The in-game screen's half of the helps: what a tap on undo, extra tube, replay or skip costs
// (a free use, a stored booster, a rewarded advertisement or the booster pop-up) and what the
// buttons show. The screen owns one, draws its state and forwards its buttons' taps.
#include <functional>
#include <string>

class GameMgr;

class BoosterButtons {
 public:
  struct State {
    int undoCount = 0;
    bool undoAdIcon = false;      // advertisement icon on the undo button
    bool undoAdBtn = false;       // the separate advertisement-for-undo button
    int tubeCount = 0;
    bool tubeCountShown = false;  // the small count label of the extra-tube button
    bool tubeAdIcon = false;
    bool addTubeInteractable = true;
    bool skipShown = false;
  };

  explicit BoosterButtons(GameMgr* mgr) : _mgr(mgr) {}
  ~BoosterButtons() { RemoveListener(); }
  BoosterButtons(const BoosterButtons&) = delete;
  BoosterButtons& operator=(const BoosterButtons&) = delete;

  void AddListener();
  void RemoveListener();

  // ---- the buttons ----
  void OnUndoBtnClick();
  void OnAddTubeBtnClick();
  void OnResetBtnClick();
  void OnSkipBtnClick();

  // ---- the controller's answers ----
  void OnGameStart();
  void OnUndo(bool undone);
  void ChangeUndoState();
  void OnAddTube();
  void CanAddTube(bool canMove);

  const State& GetState() const { return _state; }
  // The user action behind a tap ("click_undo", ...); raises "on_user_click_action" when unset.
  std::function<void(const std::string& posName)> UserAction;
  // Called after the state changed, so the screen redraws the buttons.
  std::function<void()> OnChanged;

  static constexpr int BoosterPrice = 150;

 private:
  void Report(const std::string& posName);
  void RefillUndoByAd();
  void AddTubeNow();
  void RefreshAddTube();
  void RefreshSkip();
  void Changed();

  GameMgr* _mgr = nullptr;
  State _state;
  bool _listening = false;
};
