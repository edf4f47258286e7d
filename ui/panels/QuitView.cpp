/*
 * Asks before a level is abandoned; OK runs Confirm, which closes the panel, reports the quit and
 * starts the next normal level.
 */
#include "ui/panels/QuitView.h"

#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "state/GData.h"
#include "ui/UIMgr.h"

static PanelRegistrar<QuitView> quitViewRegistrar(EUIPanel::QuitView);

void QuitView::OnCreate() {
  RegistBtnAndClick(GetNode(), "Box/CloseBtn", [] { UIMgr::Get().Close(EUIPanel::QuitView); });
  RegistBtnAndClick(GetNode(), "Box/OkBtn", [] { Confirm(); });
}

void QuitView::Confirm() {
  UIMgr::Get().Close(EUIPanel::QuitView);
  // Taken before ChangeGameMode, since the mode being left decides which quit event is sent.
  const E_GameMode mode = GData::Mode();
  if (mode == E_GameMode::Specified || mode == E_GameMode::Boom) EventMgr::Trigger(GEvent::GE_QuitSpecialMode);
  else if (mode == E_GameMode::DailyChallenge) EventMgr::Trigger(GEvent::GE_QuitChallengeMode);
  GData::ChangeGameMode(E_GameMode::Normal);
  EventMgr::Trigger(GEvent::GE_Next, E_GameMode::Normal);
}
