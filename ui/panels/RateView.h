#pragma once
// The star-rating pop-up: five stars first; fewer than five lead to a feedback page (stars again,
// a text and Submit), five commit at once; a thanks page ends it. What a rating does is the
// comment manager's; this panel only walks the pages.
#include <string>

#include "ui/BasePanel.h"

namespace eng {
class Text;
}
class UIRatingStars;

class RateView : public BasePanel {
 public:
  enum State { RATING_STATE_ENTER = 1, RATING_STATE_FEEDBACK = 2, RATING_STATE_THANKS = 3 };
  EUILayer Layer() const override { return EUILayer::Tip; }
  void OnCreate() override;
  void OnEnter() override;
  bool OnBackKey() override;

  State CurrentState() const { return _state; }
  int Stars() const { return _stars; }
  // Puts the feedback text into the field.
  void SetFeedbackText(const std::string& text);
  // Typing on the feedback page: the frame's text is added, Backspace takes the last character.
  void Update(float dt) override;
  // Drops the last UTF-8 character of a text.
  static void EraseLastCharacter(std::string& text);
  static constexpr size_t MaxFeedbackLength = 500;

 private:
  void SetState(State state);
  // The star widget of a row, its presses reported to OnStar.
  UIRatingStars* MakeStars(const char* path);
  void OnStar(int stars);
  // Shows a count on a widget without it counting as the player's choice.
  void ShowStars(UIRatingStars* row, int stars);
  // Mirrors the close button, the stars and the feedback field for right-to-left languages.
  void LayOutForLanguage();
  void RefreshFeedbackTexts();
  void Commit(int stars, const std::string& text);
  void Dismiss();

  eng::Node* _root = nullptr;
  eng::Node* _nodes[3] = {nullptr, nullptr, nullptr};
  UIRatingStars* _enterStars = nullptr;
  UIRatingStars* _feedbackStars = nullptr;
  eng::Node* _closeBtn = nullptr;
  eng::Text* _feedbackTitle = nullptr;
  eng::Text* _feedbackDetail = nullptr;
  eng::Text* _inputText = nullptr;
  eng::Node* _placeholder = nullptr;
  eng::Node* _sad = nullptr;
  eng::Node* _happy = nullptr;
  State _state = RATING_STATE_ENTER;
  int _stars = 0;
  std::string _feedback;
  bool _committing = false;
  bool _closing = false;
  bool _showingStars = false;
  bool _isRtl = false;
};
