#include "ui/UIRoot.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "ui/UIMgr.h"

void UIRoot::Awake() {
  SingleMono<UIRoot>::Awake();
  if (!IsTheInstance()) return;
  eng::Node* n = GetNode();
  canvas_ = n->GetOrAddComponent<eng::Canvas>();
  FitScreenShape();
  resizeListener_ = eng::Engine::Get().AddResizeListener([this](int, int) { FitScreenShape(); });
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

void UIRoot::FitScreenShape() {
  // Tall tablets follow the screen height so the panels keep their height on a wide screen.
  canvas_->SetMatchWidthOrHeight(UIMgr::IsPadScreen() ? 1.f : 0.f);
  canvas_->Refresh();
}

void UIRoot::OnDestroy() {
  if (resizeListener_ >= 0) eng::Engine::Get().RemoveResizeListener(resizeListener_);
  resizeListener_ = -1;
}

eng::Node* UIRoot::GetParent(EUILayer layer) const {
  switch (layer) {
    case EUILayer::Normal: return _normalLayer;
    case EUILayer::Pop: return _popLayer;
    case EUILayer::Mask: return _maskLayer;
    case EUILayer::Tip: return _tipLayer;
  }
  return nullptr;
}

void UIRoot::Update(float) {
  if (eng::Input::BackPressed()) UIMgr::Get().HandleBackKey();
}
