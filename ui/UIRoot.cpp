/*
 * Builds the canvas and the layer containers that UIMgr places panels in, and polls the back key
 * on each update.
 */
#include "ui/UIRoot.h"

#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "ui/UIMgr.h"

void UIRoot::Awake() {
  SingleMono<UIRoot>::Awake();
  // A duplicate root stops here, with no canvas or containers set up.
  if (!IsTheInstance()) return;
  eng::Node* n = GetNode();
  canvas_ = n->GetOrAddComponent<eng::Canvas>();
  // Tall tablets and wide windows follow the screen height so the panels keep their height.
  canvas_->SetFitScreenShape(true);
  canvas_->Refresh();
  // Reuses a container the scene already has and creates it otherwise; either way it is stretched
  // over the root.
  auto layer = [n](const char* name) {
    eng::Node* c = n->Find(name);
    if (!c) c = n->CreateUIChild(name);
    c->Rect()->SetStretch();
    return c;
  };
  _normalLayer = layer("Normal");
  _popLayer = layer("Pop");
  _maskLayer = layer("Mask");
  _tipLayer = layer("Tip");
}

eng::Node* UIRoot::GetParent(EUILayer layer) const {
  switch (layer) {
    case EUILayer::Normal: return _normalLayer;
    case EUILayer::Pop: return _popLayer;
    case EUILayer::Mask: return _maskLayer;
    case EUILayer::Tip: return _tipLayer;
  }
  // Reached only by a value outside the enum; UIMgr::GetPanel logs the null and gives up on the
  // panel.
  return nullptr;
}

void UIRoot::Update(float) {
  if (eng::Input::BackPressed()) UIMgr::Get().HandleBackKey();
}
