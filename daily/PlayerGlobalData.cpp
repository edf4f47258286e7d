/*
 * Creates the progress object and the gem pictures on first use and keeps them for the game.
 * UpdateBeginValue passes the calendar's lower limit to the progress object, StartDay marks a day
 * as started, and WireLuckyRecords lets the player state query and update lucky records through
 * callbacks.
 */
#include "daily/PlayerGlobalData.h"

#include "analytics/BallAnalytics.h"
#include "daily/CalendarExtension.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"
#include "state/storage/StorageTool.h"

DailyChallengeData& PlayerGlobalData::Data() {
  if (!_data) _data = std::make_unique<DailyChallengeData>();
  return *_data;
}

int PlayerGlobalData::LocalBeginTimeValue() {
  const int stored = StorageTool::GetInt(LocalBeginTimeKey);
  // Zero or less counts as not stored yet; the current month is then saved, so later calls keep
  // returning that first month.
  if (stored > 0) return stored;
  const int value = CalendarExtension::MonthValue(DateTime::Now());
  SetLocalBeginTimeValue(value);
  return value;
}

void PlayerGlobalData::SetLocalBeginTimeValue(int value) {
  StorageTool::SetInt(LocalBeginTimeKey, value);
  StorageTool::Save();
}

void PlayerGlobalData::UpdateBeginValue() {
  const bool monthSwitch = ConfigMgr::DailyChallengeConfig().month_switch;
  DCData().UpdateBeginTimeValue(monthSwitch ? DefaultBeginTimeValue : LocalBeginTimeValue());
}

int PlayerGlobalData::BeginValue() const {
  if (ConfigMgr::DailyChallengeConfig().month_switch) return DefaultBeginTimeValue;
  const int stored = StorageTool::GetInt(LocalBeginTimeKey);
  return stored > 0 ? stored : CalendarExtension::MonthValue(DateTime::Now());
}

const DailyChallengeGemConfig& PlayerGlobalData::GemConfig() {
  if (!_gems) _gems = std::make_unique<DailyChallengeGemConfig>(DailyChallengeGemConfig::Load());
  return *_gems;
}

bool PlayerGlobalData::StartDay(const DateTime& date) {
  auto& data = Data();
  // SearchPlayByDay and UpdatePlayRecord take a bare day number and act on the shown month, so the
  // date's month has to be shown first.
  if (!CalendarExtension::SameMonth(data.Date(), date)) data.SetDate(date);
  const bool first = !data.SearchPlayByDay(date.Day());
  if (first) {
    data.UpdatePlayRecord(date.Day());
    BallAnalytics::OnChanllengeLevelFirstStart();
  }
  GData::Instance().SelDailyChallengeDate(date);
  return first;
}

void PlayerGlobalData::WireLuckyRecords() {
  auto& h = GData::Instance().DailyLucky;
  // The progress object is looked up on each call. A pointer kept from wiring time would dangle
  // after ReloadData.
  auto data = [] { return &PlayerGlobalData::Instance().Data(); };
  h.SearchPlayLuckyByDay = [data](const DateTime& d) { return data()->SearchPlayLuckyByDay(d); };
  h.SearchLuckyByDay = [data](const DateTime& d) { return data()->SearchLuckyByDay(d); };
  h.UpdatePlayLuckyRecord = [data](const DateTime& d) { data()->UpdatePlayLuckyRecord(d); };
  h.UpdateLuckyRecord = [data](const DateTime& d, bool lucky) { data()->UpdateLuckyRecord(d, lucky); };
  // Asks by full date, since the day in question may belong to a month other than the one shown.
  h.SearchFinishStateByDay = [data](const DateTime& d) { return data()->SearchFinishStateByDate(d); };
}
