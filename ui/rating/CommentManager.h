#pragma once
// The rating flow's rules: whether a won level asks for a rating (the star panel, or the in-app
// review once a deferred level has passed), and what a committed star rating does.
#include <functional>
#include <string>

#include "state/ConfigRecords.h"
#include "state/GameEnums.h"

class CommentManager {
 public:
  // What the check after a won level decides.
  enum class RatingAction { None, OpenRatePanel, StartReview };
  // Everything the check reads, so the rule can be tried on any player.
  struct RatingFacts {
    E_GameMode mode = E_GameMode::Normal;
    bool hasFinishRate = false;
    bool hasShowRate = false;
    int normalLevel = 1;
    int gapDays = 0;             // days played
    int lastPopGapPassDays = 0;  // whole days since the panel was last dismissed
    int rateLevel = 0;           // normal level after which the review starts (0: not set)
    AppRater config;
  };
  static RatingAction Decide(const RatingFacts& facts);
  static RatingFacts CurrentFacts();
  // Runs the check after a won level and acts on it.
  static RatingAction RunRatingCheck();

  // Opens the star panel (set by the screens layer; nothing without one).
  static void GoToComment();
  static inline std::function<void()> OpenRatePanel;

  // The player committed `stars` (1..5) with the feedback text: fewer than 5 stars move the
  // dismissal date and mail non-empty feedback; 5 stars start the review at once or defer it by
  // the configured levels. Returns whether a feedback mail was composed.
  static bool CommitRating(int stars, const std::string& feedback);
  // The panel was closed without a commit.
  static void OnDismissed();
};

// The platform's in-app review: requested and launched across frames; the game gets no result.
class InAppReview {
 public:
  static void OpenReview();
  static int Requests() { return requests; }

 private:
  static inline int requests = 0;
};
