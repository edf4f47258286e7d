/*
 * Builds two full-screen images on one canvas and fills them from the background record in use.
 * Create adds the component, Awake makes the images, subscribes to the theme-change event and does
 * a first Refresh, and later events run Refresh again. PlacePicture shifts just the picture.
 */
#include "themes/ThemeBackground.h"

#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "themes/ThemeConfig.h"

namespace {
constexpr int kBackgroundOrder = -100;

eng::Image* FullScreenImage(eng::Node* parent, const char* name) {
  eng::Node* n = parent->CreateChild(name);
  n->AddRect()->SetStretch();
  auto* img = n->AddComponent<eng::Image>();
  img->SetRaycastTarget(false);
  return img;
}
}  // namespace

ThemeBackground* ThemeBackground::Create(eng::Node* parent) {
  // While one exists anywhere under the root, parent is ignored.
  if (auto* existing = eng::Engine::Get().Root().GetComponentInChildren<ThemeBackground>(true)) return existing;
  eng::Node* node = parent->CreateChild("ThemeBackground");
  node->AddRect();
  node->AddComponent<eng::Canvas>()->SetSortOrder(kBackgroundOrder);
  return node->AddComponent<ThemeBackground>();
}

void ThemeBackground::Awake() {
  // Both images must exist before Refresh, which uses them without a null check.
  gradient_ = FullScreenImage(GetNode(), "Gradient");
  picture_ = FullScreenImage(GetNode(), "Picture");
  EventMgr::Add(GEvent::ChangeBackgroundTheme, this, &ThemeBackground::Refresh);
  Refresh();
}

// The event manager was given this pointer, so the subscription must end with the component.
void ThemeBackground::OnDestroy() { EventMgr::RemoveTarget(this); }

void ThemeBackground::Refresh() {
  const BackgroundConfig* bg = ThemeConfig::Instance().CurrentBackground();
  if (bg == nullptr) {
    gradient_->GetNode()->SetActive(false);
    picture_->GetNode()->SetActive(false);
    return;
  }
  gradient_->GetNode()->SetActive(true);
  gradient_->SetColor(eng::Color::White());
  gradient_->SetGradient(bg->tint, bg->tint2);
  // The camera takes the gradient's second colour, so whatever the canvas leaves uncovered matches
  // its lower end.
  eng::Engine::Get().MainCamera().SetBackgroundColor(bg->tint2);
  auto tex = bg->sprite.empty() ? nullptr : eng::Resources::LoadTexture(bg->sprite);
  picture_->GetNode()->SetActive(tex != nullptr);
  picture_->SetTexture(tex);
  picture_->SetType(eng::ImageType::Simple);
}

void ThemeBackground::PlacePicture(float anchoredY) {
  if (picture_ == nullptr || picture_->GetNode()->Rect() == nullptr) return;
  picture_->GetNode()->Rect()->SetStretch({0.f, -anchoredY}, {0.f, anchoredY});
}
