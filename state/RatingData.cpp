#include "state/RatingData.h"

#include "core/SafeMath.h"
#include "state/storage/StorageTool.h"

namespace {
constexpr const char* kRateLevelKey = "RateLevel";
}  // namespace

int RatingData::GetLastPopGapPassDays() const {
  return (DateTime::UtcNow().WithKind(DateTimeKind::Unspecified) - record_.U().LastPopRateGameTime).Days();
}

int RatingData::RateLevel() const { return StorageTool::GetInt(kRateLevelKey); }
void RatingData::SetRateLevel(int value) { StorageTool::SetInt(kRateLevelKey, value); }

void RatingData::CountDayPlayed() {
  UserData* u = record_.Get();
  if (!u) return;
  DateTime today = DateTime::UtcNow().Date().WithKind(DateTimeKind::Unspecified);
  if (u->LastGameTime.Ticks() == today.Ticks()) return;
  u->GapDays = SatAdd(u->GapDays, 1);
  u->LastGameTime = today;
  record_.Save();
}
