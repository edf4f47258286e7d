#include "ui/AttView.h"

#include "ui/UIMgr.h"

static PanelRegistrar<AttView> attViewRegistrar(EUIPanel::ATTView);

void AttView::OnCreate() {
  // Opened as a pop-up: going Back would leave the screen below instead.
  RegistBtnAndClick(GetNode(), "Panel/OkBtn", [] { UIMgr::Get().Close(EUIPanel::ATTView); });
}
