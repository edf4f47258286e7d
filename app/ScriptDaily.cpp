// Script commands and dump fields of the daily challenge and the fortune wheel.
#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/AppHooks.h"
#include "core/TimeUtility.h"
#include "daily/CalendarRules.h"
#include "daily/FortuneWheel.h"
#include "daily/PlayerGlobalData.h"
#include "engine/script/ScriptDriver.h"
#include "state/GData.h"
#include "ui/UIMgr.h"
#include "ui/panels/DailyChallengeView.h"

namespace {

// Gathers live game state into JSON when a script asks for it. A start-up hook hands DailyDump and
// WheelDump to the script driver, and both read the shared singletons on each call, so a dump
// shows that moment's values. The set-date command changes what today is, then refreshes the
// player data that later dumps read.
nlohmann::json DailyDump() {
  auto& holder = PlayerGlobalData::Instance();
  auto& data = holder.Data();
  nlohmann::json days = nlohmann::json::array();
  const DateTime& shown = data.Date();
  for (int d = 1; d <= data.DayNumInMonth(); ++d) {
    // The days belong to the month on show, data.Date(), while "today" below is EndDate(), so the
    // two may lie in different months.
    const CalendarDay day = CalendarRules::DayState(data, DateTime(shown.Year(), shown.Month(), d));
    days.push_back({{"day", d},
                    {"state", CalendarItemStateName(day.state)},
                    {"free", day.hasWatchAd},
                    {"played", data.SearchPlayByDay(d)}});
  }
  nlohmann::json out = {{"date", GData::Instance().DailyChallengeDate().Format("yyyy-MM-dd")},
          {"today", data.EndDate().Format("yyyy-MM-dd")},
          {"month", data.MonthName()},
          {"month_value", data.CurTimeValue},
          {"finished", data.FinishDayNumInMonth()},
          {"days_in_month", data.DayNumInMonth()},
          {"can_go_back", holder.BeginValue() < data.CurTimeValue},
          {"can_go_forward", !data.IsAchieveEndTime()},
          {"days", days}};
  // Both keys are missing when there is no such panel; with a panel but no chosen day, "selected"
  // is present and null.
  if (auto* view = UIMgr::Get().GetPanel<DailyChallengeView>(EUIPanel::DailyChallengeView)) {
    out["selected"] = view->Selected() ? nlohmann::json(view->Selected()->Date().Day()) : nlohmann::json();
    out["play_needs_ad"] = view->PlayNeedsAd();
  }
  return out;
}

nlohmann::json WheelDump() {
  auto& w = FortuneWheel::Instance();
  auto& g = GData::Instance();
  // Sector 0 is a real result, so only a negative number becomes null.
  const int sector = w.LastSector();
  return {{"state", FortuneStateName(w.State())},
          {"shown", w.Shown()},
          {"spins_left", g.FortuneWheelCount()},
          {"free_spins", g.FortuneWheelFreeCount() > 0 ? g.FortuneWheelFreeCount() : 0},
          {"last_sector", sector >= 0 ? nlohmann::json(sector) : nlohmann::json()},
          {"button", w.Face().mainButton ? w.Face().buttonKey : ""},
          {"ad_mark", w.Face().adMark}};
}

AppStartup scriptDaily(20, [](const AppOptions&) {
  auto& d = eng::ScriptDriver::Get();
  d.AddDumpField("daily", DailyDump);
  d.AddDumpField("wheel", WheelDump);
#if VIALYN_TEST_AIDS
  // Testing aid: a chosen local date becomes today, as if the game had been started on it.
  d.AddCommand("set-date", "YYYY-MM-DD", [](const std::vector<std::string>& a) {
    int y = 0, m = 0, day = 0;
    char tail = 0;
    // The trailing %c catches leftovers: 2024-05-06 converts three fields and passes, 2024-05-06x
    // converts four and is refused. The date is set only after that count fits, and a false return
    // raises the same error.
    if (std::sscanf(a[0].c_str(), "%4d-%2d-%2d%c", &y, &m, &day, &tail) != 3 ||
        !TimeUtility::SetTodayForTesting(y, m, day))
      throw eng::ScriptError("expected a date YYYY-MM-DD from 1971 on, got '" + a[0] + "'");
    // Reached only once a date is accepted; a refused one reloads nothing.
    PlayerGlobalData::Instance().ReloadData();
    GData::Instance().SelDailyChallengeDate(DateTime::Now());
    GData::Instance().UpdatePlayDay();
  });
#endif
});

}  // namespace
