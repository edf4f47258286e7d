#pragma once
// Names of the game's events, with the values each carries (raisers and handlers of a name agree on them).

struct GEvent {
  static constexpr const char* GE_GameStart = "game_start";                // none
  static constexpr const char* GE_GameEnd = "game_end";                    // int level
  static constexpr const char* GE_StartGame = "Start_game";                // none
  static constexpr const char* GE_ResetGame = "reset_game";                // none
  static constexpr const char* GE_PauseGame = "pause_game";                // bool move board out of view
  static constexpr const char* GE_ResumeGame = "resume_game";              // bool move board back
  static constexpr const char* GE_Undo = "undo";                           // none
  static constexpr const char* GE_Skip = "skip";                           // none
  static constexpr const char* GE_ChangeStep = "change_boom_step";         // int pours left
  static constexpr const char* GE_StartGuide = "start_guide";              // int guide level
  static constexpr const char* GE_DeadEnd = "dead_end";                    // bool: the notice shows
  static constexpr const char* GE_LuckyCoin = "lucky_coin";                // eng::Vec3 ball position
  static constexpr const char* GE_ChangeUIShow = "change_ui_show";         // none
  static constexpr const char* GE_QuitChallengeMode = "quit_daily_challenge_mode";  // none
  static constexpr const char* GE_QuitSpecialMode = "quit_special_mode";   // none
  static constexpr const char* GE_AddTube = "add_tube";                    // none
  static constexpr const char* GE_AddTubeCount = "add_tube_count";         // int change of stock
  static constexpr const char* GE_UndoResult = "undo_result";              // bool undone
  static constexpr const char* GE_AddTubeResult = "add_tube_result";       // bool
  static constexpr const char* GE_AddUndoCount = "add_undo_count";         // none
  static constexpr const char* GE_Next = "next_level";                     // E_GameMode
  static constexpr const char* GE_OnAdInited = "on_ad_inited";             // none
  static constexpr const char* GE_RefreshGameDesc = "refresh_game_desc";   // std::string guide text
  static constexpr const char* GE_CanMove = "can_move";                    // none
  static constexpr const char* GE_CanMoveResult = "can_move_result";       // bool no pour under way
  static constexpr const char* OnChangeGameMode = "on_change_game_mode";   // E_GameMode
  static constexpr const char* ChangeCoins = "on_change_coins";            // int change of balance
  static constexpr const char* ShowCoinArea = "show_coin_area";            // EUIPanel on top
  static constexpr const char* ChangeTubeTheme = "change_tube_theme";      // none
  static constexpr const char* ChangeBackgroundTheme = "change_background_theme";  // none
  static constexpr const char* ChangeBallSkin = "change_tube_color";       // none
  static constexpr const char* RefreshADTimer = "refresh_ad_timer";        // int seconds left
  static constexpr const char* ThemeADReward = "theme_ad_reward";          // none
  static constexpr const char* GE_NetWorkStatus = "network_status";        // none
  static constexpr const char* OnApplicationPause = "on_application_pause";  // bool going to background
  static constexpr const char* GE_NewDay = "wheel_new_day";                // none
  static constexpr const char* GE_RefreshFortuneWheel = "refresh_fortune_wheel";  // none
  static constexpr const char* GE_ResetCalculagraphWheel = "reset_calculagraph_wheel";  // none
};
