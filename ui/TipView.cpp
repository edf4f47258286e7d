/*
 * Plays one toast at a time on a panel that stays active and is hidden by opacity alone. OnCreate
 * finds the nodes, and ShowToast resets them through Clear before queuing four tweens that share
 * offsetTime. _aniPlay stays true until the last fade completes.
 */
#include "ui/TipView.h"

#include "engine/CanvasGroup.h"
#include "engine/Text.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenMgr.h"

static PanelRegistrar<TipView> tipViewRegistrar(EUIPanel::Tip);

void TipView::OnCreate() {
  _selfCG = GetNode()->GetOrAddComponent<eng::CanvasGroup>();
  _selfCG->SetBlocksInput(false);  // a toast never swallows a tap
  _selfCG->SetAlpha(0.f);
  _tipTran = GetNode()->Find("TipTran");
  if (!_tipTran) _tipTran = GetNode();
  _descTex = RegistCompent<eng::Text>(_tipTran, "Desc");
  GetNode()->SetActive(true);
}

void TipView::Clear() {
  eng::TweenMgr::Get().KillTarget(_selfCG);
  eng::TweenMgr::Get().KillTarget(_tipTran);
  _selfCG->SetAlpha(0.f);
  _tipTran->SetLocalPosition({0.f, -100.f, 0.f});
  if (_descTex) _descTex->SetText("");
}

void TipView::ShowToast(const std::string& text) {
  if (text.empty()) return;
  // A repeat of the running text is dropped; a different text restarts the toast at once.
  if (_aniPlay && (content.empty() || content == text)) return;
  if (!_selfCG) return;
  content = text;
  Clear();
  _aniPlay = true;
  if (_descTex) _descTex->SetText(text);
  eng::Tweens::Fade(*_selfCG, 1.f, offsetTime);
  eng::Tweens::LocalMoveY(*_tipTran, 0.f, offsetTime);
  // With offsetTime 0.2 the slide in ends at 0.2 s, the text rests until 1.2 s, and it is gone at
  // 1.4 s.
  eng::Tweens::LocalMoveY(*_tipTran, 100.f, offsetTime).SetDelay(1.f + offsetTime);
  eng::Tweens::Fade(*_selfCG, 0.f, offsetTime).SetDelay(1.f + offsetTime).OnComplete([this] { _aniPlay = false; });
}
