#pragma once
// The player-wide daily-challenge holder: the progress object (handed out as its changing and its
// reading side), the calendar's first month, the gem pictures and the start of a day's level.
#include <memory>

#include "core/Single.h"
#include "daily/DailyChallengeData.h"
#include "daily/DailyChallengeGemConfig.h"
#include "engine/Math.h"

class PlayerGlobalData : public Single<PlayerGlobalData> {
  friend class Single<PlayerGlobalData>;

 public:
  static constexpr int DefaultBeginTimeValue = DailyChallengeData::BeginMonthValue;
  static constexpr const char* LocalBeginTimeKey = "LocalBeginTimeValue";
  static constexpr eng::Color CalendarGrayColor{123.f / 255.f, 123.f / 255.f, 123.f / 255.f, 1.f};

  // Made on first use; its today is fixed then.
  IDailyChallenge& DCData() { return Data(); }
  IDailyChallengeQuery& DCQuery() { return Data(); }
  DailyChallengeData& Data();
  // Drops the progress object, so the next use takes today afresh (after the clock was moved).
  void ReloadData() { _data.reset(); }

  // Year * 12 + month of the first time the calendar was shown: stored on first read (local date now).
  int LocalBeginTimeValue();
  void SetLocalBeginTimeValue(int value);
  // The earliest month the calendar may show, before every refresh: January 2022 with the month
  // switch on, else the first-use month.
  void UpdateBeginValue();
  // The value UpdateBeginValue would set, without storing a first-use month.
  int BeginValue() const;

  const DailyChallengeGemConfig& GemConfig();

  // Starts the level of `date`: records its first start (and reports it), makes it the daily
  // challenge's day. True when the day had never been started.
  bool StartDay(const DateTime& date);

  // The lucky-coin questions the player state asks of the daily challenge.
  void WireLuckyRecords();

 private:
  PlayerGlobalData() = default;
  std::unique_ptr<DailyChallengeData> _data;
  std::unique_ptr<DailyChallengeGemConfig> _gems;
};
