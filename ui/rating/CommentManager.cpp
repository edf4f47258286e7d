/*
 * Decides when to ask for a rating and stores the outcome for the next decision. CurrentFacts
 * gathers the player's state, Decide turns it into an action without side effects, and
 * RunRatingCheck carries it out. CommitRating closes the loop by writing the finish flag or the
 * deferred level that Decide reads later.
 */
#include "ui/rating/CommentManager.h"

#include "analytics/BallAnalytics.h"
#include "core/DateTime.h"
#include "core/Debuger.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"
#include "ui/rating/MailMgr.h"

CommentManager::RatingAction CommentManager::Decide(const RatingFacts& f) {
  if (f.mode != E_GameMode::Normal || f.hasFinishRate) return RatingAction::None;
  // The level must lie above finish_games: with 10, level 10 is refused and level 11 passes.
  if (f.config.finish_games >= f.normalLevel) return RatingAction::None;
  if (f.gapDays < f.config.gap_days) return RatingAction::None;
  // The waiting time counts only once the panel has been shown; a first request is not held back
  // by it.
  if (f.hasShowRate && f.lastPopGapPassDays < f.config.last_pop_gap_days) return RatingAction::None;
  if (f.rateLevel == 0) return RatingAction::OpenRatePanel;
  // A deferred review needs a level beyond the stored one: 5 stars at level 20 with iar_pop_levels
  // 3 store 23, so the review can start at level 24.
  if (f.rateLevel < f.normalLevel) return RatingAction::StartReview;
  return RatingAction::None;
}

CommentManager::RatingFacts CommentManager::CurrentFacts() {
  auto& g = GData::Instance();
  RatingFacts f;
  f.mode = GData::Mode();
  f.hasFinishRate = g.HasFinishRate();
  f.hasShowRate = g.HasShowRate();
  f.normalLevel = g.NormalLevel();
  f.gapDays = g.GapDays();
  f.lastPopGapPassDays = g.GetLastPopGapPassDays();
  f.rateLevel = g.RateLevel();
  f.config = ConfigMgr::AppRater();
  return f;
}

CommentManager::RatingAction CommentManager::RunRatingCheck() {
  const RatingAction action = Decide(CurrentFacts());
  if (action == RatingAction::OpenRatePanel) {
    GoToComment();
  } else if (action == RatingAction::StartReview) {
    InAppReview::OpenReview();
    // From here on Decide answers None, so the review is requested once by this route.
    GData::Instance().SetHasFinishRate(true);
  }
  return action;
}

void CommentManager::GoToComment() {
  if (OpenRatePanel) OpenRatePanel();
  else Debuger::LogWarning("rating: no rating panel in this build");
}

bool CommentManager::CommitRating(int stars, const std::string& feedback) {
  auto& g = GData::Instance();
  // Fewer than 5 stars leave the finish flag and the rate level alone, so the panel may open again
  // after the configured gap.
  if (stars < 5) {
    g.SetLastPopRateGameTime(DateTime::UtcNow().WithKind(DateTimeKind::Unspecified));
    BallAnalytics::OnRateFilterOtherStars();
    if (feedback.empty()) return false;
    MailMgr::SendFeedbackMail(stars, feedback);
    return true;
  }
  BallAnalytics::OnRateFilter5Stars();
  const int defer = ConfigMgr::AppRater().iar_pop_levels;
  if (defer < 1) {
    g.SetHasFinishRate(true);
    InAppReview::OpenReview();
  } else {
    g.SetRateLevel(g.NormalLevel() + defer);
  }
  return false;
}

void CommentManager::OnDismissed() {
  GData::Instance().SetLastPopRateGameTime(DateTime::UtcNow().WithKind(DateTimeKind::Unspecified));
}

void InAppReview::OpenReview() {
  ++requests;
  // The local rating service stands in for the store's review sheet; it reports nothing back.
  ZelkoSDK::ShowRating();
}
