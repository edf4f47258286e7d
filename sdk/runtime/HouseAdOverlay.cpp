/*
 * Builds the card for a house ad as a small tree of UI nodes and keeps it in step with AdService.
 * Show creates the tree, Refresh copies the countdown and the skip permission from the service
 * into it, and Hide destroys it. The skip button only asks the service to skip; it does not remove
 * the card itself.
 */
#include "sdk/runtime/HouseAdOverlay.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "sdk/runtime/AdService.h"

namespace zelko {

void HouseAdOverlay::Show() {
  // A second Show while the card is up would build another tree and lose the pointer to the first.
  if (root_) return;
  auto& engine = eng::Engine::Get();
  root_ = engine.Root().CreateUIChild("HouseAd");
  auto* canvas = root_->AddComponent<eng::Canvas>();
  canvas->SetSortOrder(kSortOrder);
  canvas->SetFitScreenShape(true);  // the game's panels' rule: a wide window keeps the card's height
  canvas->Refresh();
  eng::Node* bg = root_->CreateUIChild("Background");
  bg->Rect()->SetStretch();
  // The card swallows taps so nothing under the ad reacts while it plays.
  bg->AddComponent<eng::Image>(eng::Color::FromRgb(0x0B1020, 0.96f));

  eng::Node* title = root_->CreateUIChild("Title");
  title->Rect()->SetAnchorPoint({0.5f, 0.6f});
  title->Rect()->SetSize({900.f, 200.f});
  auto* t = title->AddComponent<eng::Text>("Vialyn Puzzle", 110.f);
  t->SetBold(true);
  t->SetColor(eng::Color::FromRgb(0xFFF4D6));

  eng::Node* count = root_->CreateUIChild("Countdown");
  count->Rect()->SetAnchorPoint({0.5f, 0.45f});
  count->Rect()->SetSize({900.f, 120.f});
  countdown_ = count->AddComponent<eng::Text>("", 60.f);
  countdown_->SetColor(eng::Color::FromRgb(0xC9D6FF));

  skip_ = root_->CreateUIChild("SkipBtn");
  skip_->Rect()->SetAnchorPoint({0.5f, 0.25f});
  skip_->Rect()->SetSize({420.f, 140.f});
  auto* img = skip_->AddComponent<eng::Image>(eng::Color::FromRgb(0x4CC38A));
  img->SetShape(eng::Shape::RoundedRect, 40.f);
  auto* btn = skip_->AddComponent<eng::Button>();
  // The listener captures this, so the overlay must outlive the button.
  btn->AddClickListener([this]() { ads_.Skip(); });
  eng::Node* label = skip_->CreateUIChild("Label");
  label->Rect()->SetStretch();
  label->AddComponent<eng::Text>("Skip", 56.f);
  skip_->SetActive(false);
  // Fills the countdown text at once instead of leaving it empty until the next per-frame Refresh.
  Refresh();
}

void HouseAdOverlay::Hide() {
  if (!root_) return;
  root_->Destroy();
  root_ = nullptr;
  countdown_ = nullptr;
  skip_ = nullptr;
}

void HouseAdOverlay::Refresh() {
  if (!root_) return;
  float left = ads_.CountdownLeft();
  if (countdown_) {
    // Rounding up keeps the number above zero until time runs out: 2.5 s left reads "Skip in 3".
    // Once left is 0, an elapsed time of 3.2 s leaves 1.8 of the 5 s and reads "Reward in 2".
    countdown_->SetText(left > 0 ? "Skip in " + std::to_string(static_cast<int>(std::ceil(left)))
                                 : "Reward in " + std::to_string(static_cast<int>(
                                                      std::ceil(AdService::kAdLength - ads_.Elapsed()))));
  }
  if (skip_) skip_->SetActive(ads_.CanSkip());
}

}  // namespace zelko
