#pragma once
// Player-wide values around the daily-challenge calendar: its first month and the grey of past days.
#include "core/Single.h"
#include "engine/Math.h"

class PlayerGlobalData : public Single<PlayerGlobalData> {
 public:
  static constexpr int DefaultBeginTimeValue = 24265;  // 2022 * 12 + 1: January 2022
  static constexpr const char* LocalBeginTimeKey = "LocalBeginTimeValue";
  static constexpr eng::Color CalendarGrayColor{123.f / 255.f, 123.f / 255.f, 123.f / 255.f, 1.f};

  // Year * 12 + month of the first time the calendar was shown: stored on first read (local date now).
  int LocalBeginTimeValue();
  void SetLocalBeginTimeValue(int value);
};
