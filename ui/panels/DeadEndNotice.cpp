/*
 * Builds a hidden card under the game screen's root and a hidden ring on each help button it
 * finds, once, in the constructor. After that the GE_DeadEnd event drives Show, which slides the
 * card in or out and hands the same flag to Glow for the rings. The _shown flag keeps a repeated
 * event from restarting the motion. AddListener and RemoveListener belong together, since the
 * event manager holds this object as a target.
 */
#include "ui/panels/DeadEndNotice.h"

#include <algorithm>

#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenMgr.h"
#include "ui/LocalizedText.h"
#include "ui/localization/TranslationDefine.h"

namespace {
constexpr float kShownY = -380.f;  // under the top bar and its corner buttons, over the board's top edge
// The card hangs by its top edge: raised by 260 units, its 210 units of height end 50 above the
// screen's top.
constexpr float kHiddenY = 260.f;  // above the screen
constexpr float kCardWidth = 900.f;
constexpr float kCardHeight = 210.f;
constexpr float kGlowMargin = 18.f;
const char* const kHelps[] = {"UndoParent/UndoBtn", "AddTubeBtn", "ResetBtn"};

eng::Text* AddText(eng::Node* parent, const char* name, float y, float height, float size, eng::Color colour,
                   bool bold) {
  eng::Node* n = parent->CreateUIChild(name);
  n->Rect()->SetAnchors({0.f, 1.f}, {1.f, 1.f});
  n->Rect()->SetPivot({0.5f, 1.f});
  // The anchors span the parent's width, so -60 means 60 narrower: 840 units on the 900 wide card.
  n->Rect()->SetSizeDelta({-60.f, height});
  n->Rect()->SetAnchoredPosition({0.f, y});
  auto* t = n->AddComponent<eng::Text>();
  t->SetFontSize(size);
  t->SetBold(bold);
  t->SetAlignment(eng::TextAlign::MiddleCenter);
  t->SetAutoShrink(true, size * 0.6f);
  t->SetColor(colour);
  t->SetRaycastTarget(false);
  return t;
}
}  // namespace

DeadEndNotice::DeadEndNotice(eng::Node* screen) : _screen(screen) { Build(); }

void DeadEndNotice::Build() {
  if (_screen == nullptr) return;
  _card = _screen->CreateUIChild("DeadEndNotice");
  auto* rect = _card->Rect();
  rect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  rect->SetPivot({0.5f, 1.f});
  rect->SetSizeDelta({kCardWidth, kCardHeight});
  rect->SetAnchoredPosition({0.f, kHiddenY});
  auto* body = _card->AddComponent<eng::Image>();
  body->SetColor(eng::Color::FromRgb(0x23305A, 0.94f));
  body->SetShape(eng::Shape::RoundedRect, 48.f, true);
  body->SetRaycastTarget(false);
  // Title and hint stack without overlap: the title covers 28 to 118 units from the card's top,
  // the hint 118 to 182 of 210. Show finds both again by these node names.
  AddText(_card, "Title", -28.f, 90.f, 46.f, eng::Color::White(), true)
      ->SetText(LocalizedText::Lookup(TranslationDefine::DeadEndTitle));
  AddText(_card, "Hint", -118.f, 64.f, 36.f, eng::Color::FromRgb(0xFFD66B), false)
      ->SetText(LocalizedText::Lookup(TranslationDefine::DeadEndHint));
  _card->SetActive(false);

  for (const char* path : kHelps) {
    eng::Node* button = _screen->Find(path);
    if (button == nullptr || button->Rect() == nullptr) continue;
    eng::Node* glow = button->CreateUIChild("DeadEndGlow");
    glow->Rect()->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    glow->Rect()->SetSizeDelta({2.f * kGlowMargin, 2.f * kGlowMargin});
    auto* ring = glow->AddComponent<eng::Image>();
    ring->SetColor(eng::Color::FromRgb(0xFFD66B));
    // Round buttons get a round ring: the corners take half of the shorter side.
    const eng::Vec2 size = button->Rect()->Size();
    // For a 160 by 160 button this gives 80 + 18 = 98, half of the ring's side of 196, so the
    // outline is a circle.
    const float corner = 0.5f * std::min(size.x, size.y) + kGlowMargin;
    ring->SetShape({eng::Shape::RoundedRect, corner, false, 9.f});
    ring->SetRaycastTarget(false);
    glow->SetActive(false);
    _glows.push_back(glow);
  }
}

void DeadEndNotice::AddListener() { EventMgr::Add(GEvent::GE_DeadEnd, this, &DeadEndNotice::Show); }
void DeadEndNotice::RemoveListener() { EventMgr::RemoveTarget(this); }

void DeadEndNotice::Show(bool on) {
  if (_card == nullptr || on == _shown) return;
  _shown = on;
  // A slide-out still under way must stop first: its completion switches the card off, which would
  // hide a notice that has just come back.
  eng::TweenMgr::Get().KillTarget(_card);
  if (on) {
    // The texts follow the language in use when the notice comes.
    if (auto* t = _card->Find("Title")) t->GetComponent<eng::Text>()->SetText(LocalizedText::Lookup(TranslationDefine::DeadEndTitle));
    if (auto* t = _card->Find("Hint")) t->GetComponent<eng::Text>()->SetText(LocalizedText::Lookup(TranslationDefine::DeadEndHint));
    _card->SetActive(true);
    _card->SetAsLastSibling();
    eng::Tweens::AnchorPosY(*_card, kShownY, SlideTime).SetEase(eng::Ease::OutBack);
  } else {
    // The card stays active until it is above the screen. At 0.7 of SlideTime it leaves in 0.21 s.
    eng::Node* card = _card;
    eng::Tweens::AnchorPosY(*_card, kHiddenY, SlideTime * 0.7f).SetEase(eng::Ease::InSine).OnComplete([card] {
      card->SetActive(false);
    });
  }
  Glow(on);
}

void DeadEndNotice::Glow(bool on) {
  for (eng::Node* glow : _glows) {
    auto* ring = glow->GetComponent<eng::Image>();
    eng::TweenMgr::Get().KillTarget(ring);
    glow->SetActive(on);
    if (!on) continue;
    // The last pulse may have been stopped anywhere between 0.45 and 1, so the alpha returns to 1
    // before the endless fade starts again.
    eng::Color c = ring->GetColor();
    c.a = 1.f;
    ring->SetColor(c);
    eng::Tweens::Fade(*ring, 0.45f, 0.6f).SetLoops(-1, eng::LoopType::Yoyo).SetEase(eng::Ease::InOutSine);
  }
}
