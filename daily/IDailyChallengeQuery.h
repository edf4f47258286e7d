#pragma once
// The reading side of the daily-challenge progress.
#include "core/DateTime.h"

class IDailyChallengeQuery {
 public:
  virtual ~IDailyChallengeQuery() = default;
  virtual const DateTime& Date() const = 0;     // the date whose month is shown
  virtual const DateTime& EndDate() const = 0;  // today, as fixed when the progress was loaded
  virtual bool SearchFinishStateByDay(int day) const = 0;
  virtual bool SearchWatchAdByDay(int day) const = 0;
  virtual bool SearchPlayByDay(int day) const = 0;
  virtual bool SearchLuckyByDay(const DateTime& date) const = 0;
  virtual bool SearchPlayLuckyByDay(const DateTime& date) const = 0;
};
