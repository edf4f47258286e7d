#pragma once
// Names of the events the in-game hint layer listens to.

struct HintsEvent {
  static constexpr const char* OnUserClickAction = "on_user_click_action";        // std::string what was tapped
  static constexpr const char* OnMainPlay = "on_main_play";                       // none
  static constexpr const char* OnLevelEnd = "on_level_end";                       // none
  static constexpr const char* OnLevelStart = "on_level_start";                   // std::string puzzle_id
  static constexpr const char* OnAddTubeBtnChanged = "on_add_tube_btn_changed";   // bool
};
