/*
 * Turns game happenings into named records with parameters and passes them to the ZelkoSDK facade.
 * Plain events go through Send, which packs name and parameters into a callback for SendOrHold;
 * between HoldUntilFacadeReady and ReleaseHeld such callbacks wait in a queue and then run in
 * their original order. Level start, end, fail, replay and level-up are handed to the facade at
 * once, even during a hold. OnLevelEnd also raises the BPlay and BLevel counters, and the new
 * BPlay decides whether a milestone event follows. The state is static and has no lock.
 */
#include "analytics/BallAnalytics.h"

#include <nlohmann/json.hpp>

#include "core/SafeMath.h"
#include "sdk/ZelkoSDK.h"
#include "state/GData.h"

using nlohmann::json;

namespace {

int CurLevel() { return GData::Instance().Level(); }
std::string CurPuzzle() { return GData::Instance().PuzzleId(); }
// Name and parameters are captured by value because a held callback runs after the caller's
// arguments are gone. An event without parameters passes a JSON null.
void Send(const std::string& name, const json& params = nullptr) {
  BallAnalytics::SendOrHold([name, params] { ZelkoSDK::LogEvent(name, params); });
}
// Both values are read from GData when the event happens, so a held record keeps the level and
// puzzle of that moment, not those current at release.
json LevelAndPuzzle() { return {{"level", CurLevel()}, {"puzzle_id", CurPuzzle()}}; }
// The doubled braces matter: the JSON library reads a list of key-value pairs as an object, while
// a single pair of braces would give an array of two strings.
json Category() { return {{"item_category", BallAnalytics::LevelCategory()}}; }
const char* OffOn(bool on) { return on ? "on" : "off"; }

}  // namespace

// The prefix follows the mode in force at the call, not the level number, so LevelName(6) gives
// "main_6" in normal play and "D_6" in the daily challenge. Call it before the mode changes.
std::string BallAnalytics::LevelFix() { return LevelFixOf(GData::Mode()); }
std::string BallAnalytics::LevelCategory() { return LevelCategoryOf(GData::Mode()); }

// The result serves as a parameter key, not a value, so changing a word here changes the shape of
// the theme events that use it.
std::string BallAnalytics::ThemeKey(ThemeType type) {
  switch (type) {
    case ThemeType::Conduit: return "tube";
    case ThemeType::Background: return "theme";
    case ThemeType::Color: return "ball";
  }
  // Reached only by a value outside the three cases, which is then reported under the tube key.
  return "tube";
}

// Every queued callback must own what it uses, since it may run much later than this call.
void BallAnalytics::SendOrHold(std::function<void()> send) {
  if (holding) held.push_back(std::move(send));
  else send();
}

void BallAnalytics::HoldUntilFacadeReady() { holding = true; }

// Ends the hold and sends what was kept, oldest first. With nothing held it only clears the flag.
void BallAnalytics::ReleaseHeld() {
  // Cleared before the queue runs, so a record sent from inside a held callback goes out directly
  // instead of being queued again.
  holding = false;
  // The queue is moved to a local first: if a callback starts a new hold, later records are added
  // to the member and not to the vector being looped over, which could invalidate the loop.
  auto pending = std::move(held);
  held.clear();
  for (auto& send : pending) send();
}

// Held records are dropped without being sent. Forgetting the last level name lets the same level
// count as a new entry again.
void BallAnalytics::ResetForTests() {
  holding = false;
  held.clear();
  lastEnterLevel = -1;
  lastEnterName.clear();
  appStartDate = {};
  lastEvent.clear();
}

// With a count of 20, plays 1 to 20 qualify, 21 to 99 do not, and 100 does. A count of 0 leaves
// just the four fixed numbers for positive plays.
bool BallAnalytics::IsMilestone(int bPlay, int count) {
  return bPlay <= count || bPlay == 100 || bPlay == 300 || bPlay == 500 || bPlay == 800;
}

// ---------------------------------------------------------------- screens

// The first screens show before the facade has started: their records wait like the level's.
void BallAnalytics::ShowHomePage() { SendOrHold([] { ZelkoSDK::SetScreen("home", "MainView"); }); }
void BallAnalytics::ShowGamePage() { SendOrHold([] { ZelkoSDK::SetScreen("game", "GameView"); }); }
void BallAnalytics::ShowSuccessPage() { SendOrHold([] { ZelkoSDK::SetScreen("success", "SuccessView"); }); }
void BallAnalytics::ShowRatingPage() { SendOrHold([] { ZelkoSDK::SetScreen("rating", "RateView"); }); }
void BallAnalytics::ShowSettingPage() { SendOrHold([] { ZelkoSDK::SetScreen("settings", "SettingView"); }); }

// ---------------------------------------------------------------- level lifecycle

void BallAnalytics::OnLevelInit(int level, const std::string& puzzleId) {
  // A level built again under the same name (replay, restart) is not a new entry; the name carries the
  // mode, so daily day 6 after normal level 6 is one.
  const std::string name = LevelName(level);
  // Only the latest name is remembered, so going from main_6 to D_6 and back to main_6 sends three
  // entries.
  if (name == lastEnterName) return;
  lastEnterName = name;
  lastEnterLevel = level;
  Send("level_enter",
       {{"level_name", name}, {"level", level}, {"puzzle_id", puzzleId}, {"item_category", LevelCategory()}});
  // Goes through the same queue as the entry record, so during a hold the property is still set
  // after that record and before any later one.
  SendOrHold([level] { ZelkoSDK::SetUserProperty("level", std::to_string(level)); });
}

// The puzzle id is given twice, as the facade's own argument and as an extra parameter. The replay
// flag likewise also picks the word "replay" or "play".
void BallAnalytics::OnLevelStart(int level, const std::string& puzzleId, bool isReplay) {
  ZelkoSDK::LogLevelStart(level, isReplay ? "replay" : "play", LevelCategory(), LevelName(level), puzzleId, isReplay,
                          {{"puzzle_id", puzzleId}});
  ZelkoSDK::SetUserProperty("level", std::to_string(level));
}

void BallAnalytics::OnLevelEnd(int level, const std::string& puzzleId, const std::string& success,
                               const std::string& result, int duration, int step, int tube, int undo) {
  // Must stay a reference: the increments below have to reach the shared counters, which
  // OnLevelEndSuccess reads again.
  auto& counters = ZelkoSDK::Runtime().analytics;
  // Success arrives as text, and only the exact word "true" moves the counters. With another word
  // the end record is still sent.
  if (success == "true") {
    counters.SetBPlay(SatAdd(counters.BPlay(), 1));
    // BPlay counts successes in every mode, BLevel those in normal mode alone: a daily win at
    // BPlay 9 and BLevel 7 leaves 10 and 7.
    if (GData::Mode() == E_GameMode::Normal) counters.SetBLevel(SatAdd(counters.BLevel(), 1));
    OnLevelUp(level);
  }
  // The user properties are set after the counters rise and before the end record, so the facade
  // has the new totals when that record reaches it.
  ZelkoSDK::SetUserProperty("level", std::to_string(level));
  ZelkoSDK::SetUserBLevel(counters.BLevel());
  ZelkoSDK::SetUserBPlay(counters.BPlay());
  // A skipped level is reported as a success too; the milestone event carries the real result word.
  ZelkoSDK::LogLevelEnd(level, "success", LevelCategory(), LevelName(level), puzzleId, duration, step, std::nullopt,
                        {{"tube", tube}, {"undo", undo}, {"puzzle_id", puzzleId}});
  // Tests the counter as raised above: with levelEndSuccessNum at 20, the 20th win sends its
  // milestone, and the 21st to 99th send none.
  if (IsMilestone(counters.BPlay(), ZelkoSDK::Runtime().settings.levelEndSuccessNum))
    OnLevelEndSuccess(level, puzzleId, result, duration, step, tube, undo);
}

// Leaves both counters and the user properties as they are, so failing never brings a milestone
// closer.
void BallAnalytics::OnLevelFail(int level, const std::string& puzzleId, int duration, int step, int tube, int undo) {
  ZelkoSDK::LogLevelFail(level, LevelCategory(), LevelName(level), puzzleId, duration, step, std::nullopt,
                         {{"tube", tube}, {"undo", undo}, {"puzzle_id", puzzleId}});
}

// Reported as a level end with the word "replay". The counters stay put, so restarting a level
// does not count as a play.
void BallAnalytics::OnLevelReplay(int level, const std::string& puzzleId, int duration, int step, int tube,
                                  int undo) {
  ZelkoSDK::LogLevelEnd(level, "replay", LevelCategory(), LevelName(level), puzzleId, duration, step, std::nullopt,
                        {{"tube", tube}, {"undo", undo}, {"puzzle_id", puzzleId}});
}

// OnLevelEnd calls this for a success before it logs the end, so the level-up record comes first.
void BallAnalytics::OnLevelUp(int level) { ZelkoSDK::LogLevelUp(level, "", Category()); }

void BallAnalytics::OnLevelEndSuccess(int level, const std::string& puzzleId, const std::string& result,
                                      int duration, int step, int tube, int undo) {
  // Read again rather than passed in, so nothing may change BPlay between the milestone test and
  // this call, or the number in the event name would differ from the one tested.
  int bPlay = ZelkoSDK::Runtime().analytics.BPlay();
  // The count is part of the event name, so each milestone is an event of its own, such as
  // level_end_success_100. The puzzle id appears under both item_id and puzzle_id.
  Send("level_end_success_" + std::to_string(bPlay),
       {{"level", level},
        {"level_name", LevelName(level)},
        {"item_category", LevelCategory()},
        {"success", "true"},
        {"result", result},
        {"duration", duration},
        {"item_id", puzzleId},
        {"step", step},
        {"tube", tube},
        {"undo", undo},
        {"puzzle_id", puzzleId}});
}

void BallAnalytics::TutorialBegin() { Send("tutorial_begin"); }
void BallAnalytics::TutorialCompleted() { Send("tutorial_complete"); }

// The level comes from the caller but the puzzle id from GData, so call this while the skipped
// level is still current; later the two would describe different levels.
void BallAnalytics::OnSkipLevelClick(int level) {
  Send("skip_level_clk", {{"level", level}, {"puzzle_id", CurPuzzle()}, {"item_category", LevelCategory()}});
}

// ---------------------------------------------------------------- in-level buttons and boosters

void BallAnalytics::OnPlayBtnClick() { Send("play_clk"); }
void BallAnalytics::OnAddTubeBtnClick() { Send("tube_add_clk", LevelAndPuzzle()); }
void BallAnalytics::OnUndoBtnClick() { Send("undo_clk", LevelAndPuzzle()); }
void BallAnalytics::OnUndoBtnVideoClick() { Send("undo_video_clk", LevelAndPuzzle()); }
void BallAnalytics::OnRePlayBtnClick() { Send("replay_clk", LevelAndPuzzle()); }
// Here item_category carries the ad placement, not the level category it holds in most level
// events.
void BallAnalytics::OnRadsNotReady(const std::string& placement) { Send("rads_not_ready", {{"item_category", placement}}); }
// The caller's text becomes the event name unchanged.
void BallAnalytics::OnShopUnoOrTubeClick(const std::string& name) { Send(name); }
void BallAnalytics::OnHomeBtnClick() { Send("home_clk"); }
void BallAnalytics::OnLuckyCoinCollect() { Send("luckycoins_get", Category()); }
void BallAnalytics::OnDeadEnd(int level, int pours, int tubes) {
  // The level parameter is the prefixed name, such as "main_12", while the button events above
  // send a plain number under the same key.
  Send("dead_end_shown", {{"level", LevelName(level)}, {"pours", pours}, {"tubes", tubes}});
}

// ---------------------------------------------------------------- bomb levels

void BallAnalytics::BoomOver(int step, int level) { Send("bomb_over", {{"step", step}, {"level", LevelName(level)}}); }
void BallAnalytics::BoomFull(int step) { Send("bomb_full", {{"step", step}}); }
void BallAnalytics::BoomWin(int step) { Send("bomb_step_win", {{"step", step}}); }
void BallAnalytics::OnBoomSkipClick() { Send("bomb_skip_clk"); }
void BallAnalytics::BoomReplay() { Send("bomb_fail_replay_clk"); }
// Continuing with coins and continuing with an ad are told apart by event name alone; neither
// record has parameters.
void BallAnalytics::BoomContinueCoin() { Send("bomb_continue_clk"); }
void BallAnalytics::BoomContinueAd() { Send("bomb_fail_continue_clk"); }

// ---------------------------------------------------------------- results, coins, fortune wheel

void BallAnalytics::OnResultNextBtnClick() { Send("result_next_clk"); }
void BallAnalytics::OnCoinsClaimClick() { Send("get_claim_clk", Category()); }
void BallAnalytics::OnCoinsCollectClick() { Send("get_collect_clk", Category()); }
void BallAnalytics::OnFortuneWheelBtnClick() { Send("luckyspin_clk", Category()); }
void BallAnalytics::OnSpinPop() { Send("luckyspin_popup"); }
void BallAnalytics::OnSpin() { Send("luckyspin_spin"); }
void BallAnalytics::OnFreeSpinClick() { Send("luckyspin_free_clk"); }
void BallAnalytics::OnFreeSpinPopClick() { Send("luckyspin_free_clk_popup"); }
// The index counts from 0 and the report from 1, so index 0 is sent as 1.
void BallAnalytics::OnADSpinClick(int index) { Send("luckyspin_spinrv_clk", {{"item_category", index + 1}}); }
void BallAnalytics::OnNoADSpinClick() { Send("luckyspin_spin_clk"); }
void BallAnalytics::OnFirstCloseSpinPop() { Send("luckyspinfirst_close_clk"); }

// ---------------------------------------------------------------- themes

void BallAnalytics::OnThemeBtnClick() { Send("skin_clk"); }
void BallAnalytics::ChangeTubeArea() { Send("tube_clk"); }
void BallAnalytics::ChangeBackgroundArea() { Send("theme_clk"); }
void BallAnalytics::ChangeColorArea() { Send("color_clk"); }
void BallAnalytics::UseTube() { Send("use_tube_clk"); }
void BallAnalytics::UseBackground() { Send("use_theme_clk"); }
void BallAnalytics::UseColor() { Send("use_color_clk"); }
void BallAnalytics::UseNumberColor() { Send("use_numberball"); }
// The theme type chooses the key and the index is its value: Color with index 3 sends "ball": 3,
// Conduit with the same index sends "tube": 3.
void BallAnalytics::BuyTheme(ThemeType type, int index) { Send("buy_skin_clk", {{ThemeKey(type), index}}); }
void BallAnalytics::BuyThemePopClick(ThemeType type, int index) { Send("get_coins_popup", {{ThemeKey(type), index}}); }
void BallAnalytics::OnPopupADBtnClick(ThemeType type, int index) {
  Send("get_coins_popup_get_clk", {{ThemeKey(type), index}});
}
void BallAnalytics::CostCoinsByCoinsHint(int coins) { Send("cost_coins_gototheme", {{"value", coins}}); }
void BallAnalytics::OnThemeADBtnClick() { Send("get_coins_clk"); }
void BallAnalytics::OnThemeClaimClk(const std::string& themeId) { Send("theme_claim_clk", {{"theme_id", themeId}}); }
void BallAnalytics::OnGetThemeUse(int category, const std::string& themeId) {
  // Category 0 is sent as "unlock" and every other number as "theme".
  Send("get_theme_use", {{"item_category", category == 0 ? "unlock" : "theme"}, {"theme_id", themeId}});
}
void BallAnalytics::OnLevelEndClaimClk(const std::string& themeId) {
  // The level is the one current in GData at the click, so report the claim before moving on to
  // the next level.
  Send("levelend_claim_theme_clk", {{"theme_id", themeId}, {"level", CurLevel()}});
}
void BallAnalytics::OnLevelEndClaimClkFree(const std::string& themeId) {
  Send("claim_freetheme_clk", {{"theme_id", themeId}, {"level", CurLevel()}});
}
void BallAnalytics::OnLevelEndSkipClk() { Send("levelend_skip_theme_clk", {{"level", CurLevel()}}); }
void BallAnalytics::OnLevelEndSkipImp() { Send("levelend_skip_theme_imp", {{"level", CurLevel()}}); }
void BallAnalytics::CoinsEnoughHintPop() { Send("enoughcoins_theme_popup"); }
void BallAnalytics::EnoughCoinsLaterClick() { Send("enoughcoins_theme_later_clk"); }
void BallAnalytics::EnoughCoinsToThemeClick() { Send("enoughcoins_theme_go_clk"); }

// ---------------------------------------------------------------- settings, sharing, rating, daily, app

void BallAnalytics::OnSettingBtnClick() { Send("settings_clk"); }
void BallAnalytics::OnAudioBtnClick(bool on) { Send("sound_effect_clk", {{"off_on", OffOn(on)}}); }
void BallAnalytics::OnMusicBtnClick(bool on) { Send("music_clk", {{"off_on", OffOn(on)}}); }
void BallAnalytics::OnVibrationBtnClick(bool on) { Send("vibrate_effect_clk", {{"off_on", OffOn(on)}}); }
void BallAnalytics::OnContactBtnClick() { Send("contact_us_clk"); }
void BallAnalytics::OnShareBtnClick() { Send("share"); }
void BallAnalytics::OnShareSuccessed() { Send("share_successed"); }
void BallAnalytics::OnShareFailed(const std::string& reason) { Send("share_failed", {{"items", reason}}); }
void BallAnalytics::OnRateFilterPopup() { Send("rateusfilter_popup"); }
void BallAnalytics::OnRateFilter5Stars() { Send("rateusfilter_clk_5stars"); }
void BallAnalytics::OnRateFilterOtherStars() { Send("rateusfilter_clk_otherstars"); }
void BallAnalytics::DailyChallengeBtnClk() { Send("dailychallenge_clk"); }
void BallAnalytics::OnChanllengeLevelFirstStart() { Send("dailychallenge_start"); }
void BallAnalytics::FinishedAllChallengeInMonth(int month) { Send("completed_daily", {{"month", month}}); }

// Sets the starting point for the life time sent by OnAppQuit, so it has to run first. The steady
// clock is not affected by changes to the system time.
void BallAnalytics::OnAppStart() { appStartDate = std::chrono::steady_clock::now(); }

void BallAnalytics::OnAppQuit() {
  // Seconds with a fraction: a run of a minute and a half gives about 90.0.
  double lifeTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - appStartDate).count();
  const std::string name = "game_app_quit";
  Send(name, {{"life_time", lifeTime}});
  lastEvent = name;
  // The breadcrumb goes straight to the crash reporter, even when the record itself is being held.
  ZelkoSDK::Runtime().crash.Breadcrumb(name);
}
