/*
 * Walks the player from a star row to an optional feedback page and on to a thanks page. OnEnter
 * resets the panel and slides it in; after that, star presses arrive through OnStar, and Update
 * gathers typed text while the feedback page is up. Both pages end in Commit, which hands the
 * rating to CommentManager and moves to the thanks page. Dismiss slides the panel out before
 * closing it. The flags _committing, _closing and _showingStars keep delayed steps and widget
 * callbacks from being taken for new input.
 */
#include "ui/panels/RateView.h"

#include "analytics/BallAnalytics.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Target.h"
#include "engine/tween/TweenMgr.h"
#include "state/GData.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/rating/CommentManager.h"
#include "ui/widgets/UIRatingStars.h"

static PanelRegistrar<RateView> rateViewRegistrar(EUIPanel::Rate);

namespace {
// In the order of the State values: SetState picks a page with state - 1, so RATING_STATE_FEEDBACK
// (2) is entry 1.
const char* kNodeNames[] = {"Root/EnterNode", "Root/FeedbackNode", "Root/ThanksNode"};
float HalfScreen() { return 0.5f * 1920.f; }
}  // namespace

void RateView::OnCreate() {
  eng::Node* root = GetNode();
  _root = root->Find("Root");
  for (int i = 0; i < 3; ++i) _nodes[i] = root->Find(kNodeNames[i]);
  _enterStars = MakeStars("Root/EnterNode/Stars");
  _feedbackStars = MakeStars("Root/FeedbackNode/Stars");
  _closeBtn = root->Find("Root/CloseBtn");
  _feedbackTitle = RegistCompent<eng::Text>(root, "Root/FeedbackNode/TitleTex");
  _feedbackDetail = RegistCompent<eng::Text>(root, "Root/FeedbackNode/DetailTex");
  _inputText = RegistCompent<eng::Text>(root, "Root/FeedbackNode/Input/Text");
  _placeholder = root->Find("Root/FeedbackNode/Input/Placeholder");
  _sad = root->Find("Root/FeedbackNode/Sad");
  _happy = root->Find("Root/FeedbackNode/Happy");
  RegistBtnAndClick(root, "Root/FeedbackNode/SubmitBtn", [this] { Commit(_stars, _feedback); });
  RegistBtnAndClick(root, "Root/ThanksNode/OkBtn", [this] { Dismiss(); });
  RegistBtnAndClick(root, "Root/CloseBtn", [this] { Dismiss(); });
}

void RateView::OnEnter() {
  BasePanel::OnEnter();
  BallAnalytics::ShowRatingPage();
  BallAnalytics::OnRateFilterPopup();
  // Recorded on opening, before any star is picked.
  GData::Instance().SetHasShowRate(true);
  _stars = 0;
  _committing = false;
  _closing = false;
  SetFeedbackText("");
  SetState(RATING_STATE_ENTER);
  if (_enterStars) _enterStars->ResetStarts();
  if (_feedbackStars) _feedbackStars->ResetStarts();
  LayOutForLanguage();
  if (_root && _root->Rect()) {
    eng::Node* r = _root;
    // A slide left over from an earlier showing would fight the new one over the same position.
    eng::TweenMgr::Get().KillTarget(r);
    r->Rect()->SetAnchoredPosition({0.f, -HalfScreen()});
    // Rises from 960 units below its place to 30 above it, then settles at 0, half a second in
    // all.
    eng::Tweens::NewSequence(eng::TargetOf(*r))
        .Append(eng::Tweens::AnchorPosY(*r, 30.f, 0.25f).SetEase(eng::Ease::OutSine))
        .Append(eng::Tweens::AnchorPosY(*r, 0.f, 0.25f));
  }
}

// Hides all pages before showing one, so two are never up together. The first page appears at once
// because the whole panel is sliding in; moving to feedback or thanks fades in over 0.5 s.
void RateView::SetState(State state) {
  const bool again = state == _state;
  for (auto* n : _nodes)
    if (n) n->SetActive(false);
  eng::Node* target = _nodes[state - 1];
  _state = state;
  if (!target) return;
  target->SetActive(true);
  auto* group = target->GetOrAddComponent<eng::CanvasGroup>();
  eng::TweenMgr::Get().KillTarget(group);
  const bool atOnce = state == RATING_STATE_ENTER || (state == RATING_STATE_FEEDBACK && again);
  group->SetAlpha(atOnce ? 1.f : 0.f);
  if (!atOnce) eng::Tweens::Fade(*group, 1.f, 0.5f);
}

UIRatingStars* RateView::MakeStars(const char* path) {
  eng::Node* row = GetNode()->Find(path);
  if (row == nullptr) return nullptr;
  // Ids run from 1 to 5 to match the star count; a star missing from the row is skipped.
  for (int s = 1; s <= 5; ++s)
    if (eng::Node* star = row->Find("Star" + std::to_string(s))) star->GetOrAddComponent<UIRatingStarItem>()->Id = s;
  auto* stars = row->GetOrAddComponent<UIRatingStars>();
  stars->OnValueChanged = [this](int value) {
    if (!_showingStars) OnStar(value);
  };
  return stars;
}

// The flag is up only during SetValue, so it silences a callback made inside that call and not a
// later one.
void RateView::ShowStars(UIRatingStars* row, int stars) {
  if (!row) return;
  _showingStars = true;
  row->SetValue(stars);
  _showingStars = false;
}

void RateView::LayOutForLanguage() {
  _isRtl = LocalizationHelper::IsRightToLeft();
  if (_enterStars) _enterStars->IsRTL(_isRtl);
  if (_feedbackStars) _feedbackStars->IsRTL(_isRtl);
  if (_closeBtn && _closeBtn->Rect()) {
    const float side = _isRtl ? 1.f : 0.f;
    _closeBtn->Rect()->SetAnchors({side, 1.f}, {side, 1.f});
    // The offset changes sign with the anchor, keeping the button 80 units inside whichever top
    // corner it uses.
    _closeBtn->Rect()->SetAnchoredPosition({_isRtl ? -80.f : 80.f, -80.f});
  }
  const eng::TextAlign field = _isRtl ? eng::TextAlign::UpperRight : eng::TextAlign::UpperLeft;
  if (_inputText) _inputText->SetAlignment(field);
  if (_placeholder)
    if (auto* hint = _placeholder->GetComponent<eng::Text>()) hint->SetAlignment(field);
}

// Four stars on the first page open the feedback page with four already shown; on that page a
// press only updates the count, face and texts, unless it is the fifth star.
void RateView::OnStar(int stars) {
  if (_committing || _state == RATING_STATE_THANKS) return;
  _stars = stars;
  if (_state == RATING_STATE_FEEDBACK) {
    ShowStars(_feedbackStars, stars);
    RefreshFeedbackTexts();
    return;
  }
  if (stars >= 5) {
    // Set before the half-second wait, so further presses during it are ignored.
    _committing = true;
    DelayDo(0.5f, [this] { Commit(5, ""); });
    return;
  }
  SetState(RATING_STATE_FEEDBACK);
  RefreshFeedbackTexts();
  ShowStars(_feedbackStars, stars);
}

void RateView::RefreshFeedbackTexts() {
  const bool happy = _stars > 3;
  if (_feedbackTitle) _feedbackTitle->SetText(LocalizedText::Lookup(happy ? "70014" : "70010"));
  if (_feedbackDetail)
    _feedbackDetail->SetText(LocalizedText::Lookup(happy ? "70015" : "70011") + "\n" + LocalizedText::Lookup("70012"));
  if (_sad) _sad->SetActive(!happy);
  if (_happy) _happy->SetActive(happy);
  // Reached when the player raises the count to five on the feedback page; the rating goes out
  // with an empty text.
  if (_stars == 5) Commit(5, "");
}

// Edits a copy and touches the widgets only on a change. The limit counts bytes but whole
// characters are dropped: 499 bytes plus a two-byte character make 501, and trimming returns to
// 499.
void RateView::Update(float) {
  if (_state != RATING_STATE_FEEDBACK || _committing) return;
  std::string text = _feedback;
  if (eng::Input::GetKeyDown(eng::Key::Backspace)) EraseLastCharacter(text);
  text += eng::Input::TextThisFrame();
  while (text.size() > MaxFeedbackLength) EraseLastCharacter(text);
  if (text != _feedback) SetFeedbackText(text);
}

void RateView::EraseLastCharacter(std::string& text) {
  if (text.empty()) return;
  size_t at = text.size() - 1;
  // Continuation bytes of UTF-8 are 10xxxxxx: step back to the character's first byte.
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  // Erases from the first byte to the end: for C3 A9 the loop steps back from A9 to C3 and both
  // go.
  text.erase(at);
}

void RateView::SetFeedbackText(const std::string& text) {
  _feedback = text;
  if (_inputText) _inputText->SetText(text);
  if (_placeholder) _placeholder->SetActive(text.empty());
}

// Does nothing without a star, or once the thanks page is up. When CommitRating returns true, the
// thanks page waits 0.1 s.
void RateView::Commit(int stars, const std::string& text) {
  if (stars < 1 || _state == RATING_STATE_THANKS) return;
  _committing = true;
  const bool mailed = CommentManager::CommitRating(stars, text);
  if (mailed) DelayDo(0.1f, [this] { SetState(RATING_STATE_THANKS); });
  else SetState(RATING_STATE_THANKS);
}

void RateView::Dismiss() {
  if (_closing) return;
  _closing = true;
  // On the thanks page a rating has already been committed, so leaving it is not reported as a
  // dismissal.
  if (_state != RATING_STATE_THANKS) CommentManager::OnDismissed();
  if (!_root || !_root->Rect()) {
    UIMgr::Get().Close(EUIPanel::Rate);
    return;
  }
  eng::Node* r = _root;
  eng::Tweens::AnchorPosY(*r, -HalfScreen(), 0.3f).SetEase(eng::Ease::InSine).OnComplete([] {
    UIMgr::Get().Close(EUIPanel::Rate);
  });
}

bool RateView::OnBackKey() {
  Dismiss();
  return true;
}
