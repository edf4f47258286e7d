/*
 * Maps a game mode to constant names and tags through plain switches; the results are string
 * literals, so they stay valid for the whole run and are not to be freed.
 */
#include "state/GameEnums.h"

const char* GameModeName(E_GameMode mode) {
  switch (mode) {
    case E_GameMode::None: return "None";
    case E_GameMode::Normal: return "Normal";
    case E_GameMode::Specified: return "Specified";
    case E_GameMode::Boom: return "Boom";
    case E_GameMode::DailyChallenge: return "DailyChallenge";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "None";
}

const char* LevelFixOf(E_GameMode mode) {
  switch (mode) {
    case E_GameMode::Specified:
    case E_GameMode::Boom: return "S_";
    case E_GameMode::DailyChallenge: return "D_";
    default: return "main_";
  }
}

const char* LevelCategoryOf(E_GameMode mode) {
  switch (mode) {
    case E_GameMode::Specified: return "special";
    case E_GameMode::Boom: return "bomb_special";
    case E_GameMode::DailyChallenge: return "daily";
    default: return "main";
  }
}
