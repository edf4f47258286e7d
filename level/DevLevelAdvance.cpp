/*
 * Listens for the end of a game and, after a short delay run by the current GameMgr, asks for the
 * next normal level; a flag keeps repeated installs from adding the listener twice.
 */
#include "level/DevLevelAdvance.h"

#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "level/GameMgr.h"
#include "state/GData.h"

namespace {

bool g_installed = false;

void OnGameEnd(int /*nextLevel*/) {
  GameMgr* mgr = GameMgr::Current();
  if (mgr == nullptr) return;
  mgr->Delay(DevLevelAdvance::PauseAfterWin, [] { EventMgr::Trigger(GEvent::GE_Next, E_GameMode::Normal); });
}

}  // namespace

void DevLevelAdvance::Install() {
  if (g_installed) return;
  EventMgr::Add(GEvent::GE_GameEnd, &OnGameEnd);
  g_installed = true;
}

void DevLevelAdvance::Uninstall() {
  EventMgr::Remove(GEvent::GE_GameEnd, &OnGameEnd);
  g_installed = false;
}

bool DevLevelAdvance::Installed() { return g_installed; }
