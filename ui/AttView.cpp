/*
 * Registers the panel and makes its OkBtn call UIMgr's Back.
 */
#include "ui/AttView.h"

#include "ui/UIMgr.h"

static PanelRegistrar<AttView> attViewRegistrar(EUIPanel::ATTView);

void AttView::OnCreate() {
  RegistBtnAndClick(GetNode(), "Panel/OkBtn", [] { UIMgr::Get().Back(); });
}
