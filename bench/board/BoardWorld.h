#pragma once
// A fresh engine and player state for a board benchmark: nothing left from the previous run, on a
// virtual screen of w x h pixels. The caller makes the board.
#include <SDL2/SDL.h>

#include "board/PoolMgr.h"
#include "core/EventMgr.h"
#include "engine/Engine.h"
#include "engine/store/PrefStore.h"
#include "state/GData.h"

namespace bench {

inline void FreshBoardWorld(int w, int h) {
  SDL_SetMainReady();
  eng::Engine::ResetForTests();
  eng::PrefStore::Get().ResetForTests();
  EventMgr::ResetForTests();
  GData::ResetForTests();
  PoolMgr::Reset();
  eng::Engine::Get().SetScreenSize(w, h);
}

}  // namespace bench
