/*
 * Keeps the calendar's first month as one month count, so that later reads do not move with the
 * clock.
 */
#include "state/storage/PlayerGlobalData.h"

#include "core/DateTime.h"
#include "state/storage/StorageTool.h"

int PlayerGlobalData::LocalBeginTimeValue() {
  const int stored = StorageTool::GetInt(LocalBeginTimeKey);
  // A missing key reads as 0, so zero or less means not set.
  if (stored > 0) return stored;
  const DateTime now = DateTime::Now();
  const int value = now.Year() * 12 + now.Month();
  SetLocalBeginTimeValue(value);
  return value;
}

void PlayerGlobalData::SetLocalBeginTimeValue(int value) { StorageTool::SetInt(LocalBeginTimeKey, value); }
