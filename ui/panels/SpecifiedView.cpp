/*
 * Shows the special level's number and turns the player's answer into the next step. Both answers
 * close the panel and run the pop-up queue again; accepting also switches the game mode to
 * Specified and triggers GE_Next. OnCreate finds the buttons, and OnEnter replays their entrance
 * on each showing.
 */
#include "ui/panels/SpecifiedView.h"

#include "analytics/BallAnalytics.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Text.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"
#include "ui/PopSceneManager.h"
#include "ui/UIMgr.h"
#include "ui/results/LevelResultRules.h"
#include "ui/results/PanelAnim.h"

static PanelRegistrar<SpecifiedView> specifiedViewRegistrar(EUIPanel::SpecifiedView);

void SpecifiedView::OnCreate() {
  RegistBtnAndClick(GetNode(), "Box/EnterBtn", [this] { OnEnterClick(); });
  RegistBtnAndClick(GetNode(), "SkipBtn", [this] { OnSkipClick(); });
  _enterNode = GetNode()->Find("Box/EnterBtn");
  _skipNode = GetNode()->Find("SkipBtn");
}

void SpecifiedView::OnEnter() {
  BasePanel::OnEnter();
  if (auto* level = RegistCompent<eng::Text>(GetNode(), "Box/Badge/LevelTex"))
    level->SetText(std::to_string(GData::Instance().SpecifiedLevel()));
  if (_enterNode) PanelAnim::PopIn(*_enterNode, 0.f);
  if (_skipNode) {
    // Hidden first, so that a scale left from an earlier showing does not display the button
    // before its entrance.
    PanelAnim::HideByScale(*_skipNode);
    PanelAnim::PopIn(*_skipNode, 0.7f);
  }
}

void SpecifiedView::OnEnterClick() {
  UIMgr::Get().Close(EUIPanel::SpecifiedView);
  // The mode is set before GE_Next goes out, so its listeners already find Specified as the
  // current mode.
  GData::ChangeGameMode(E_GameMode::Specified);
  EventMgr::Trigger(GEvent::GE_Next, E_GameMode::Specified);
  PopSceneManager::Get().Run();
}

void SpecifiedView::OnSkipClick() {
  const BoomConfig boom = ConfigMgr::BoomConfig();
  if (boom.enable && LevelResultRules::IsBoomLevel(boom, GData::Instance().SpecifiedLevel()))
    BallAnalytics::OnBoomSkipClick();
  UIMgr::Get().Close(EUIPanel::SpecifiedView);
  PopSceneManager::Get().Run();
}

// The back key declines the offer, so the rest of the queue still comes.
bool SpecifiedView::OnBackKey() {
  OnSkipClick();
  return true;
}
