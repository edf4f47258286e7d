/*
 * Tracks the daily wheel spins in the player record. UpdatePlayDay refills them when the date
 * changes, ReduceFortuneWheel uses them up, and FollowRemote keeps the wheel switches in step with
 * the remote configuration. Events go out after the save, so their listeners find the record
 * already updated.
 */
#include "state/WheelData.h"

#include "core/DateTime.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "core/SafeMath.h"
#include "state/ConfigMgr.h"

WheelData::~WheelData() {
  // The listener captures this, so it must be removed before the object goes.
  if (listener_) ConfigMgr::Unlisten(listener_);
}

void WheelData::SetNeedHintFortuneWheel(bool value) {
  UserData* u = record_.Get();
  if (!u || u->NeedHintFortuneWheel == value) return;
  u->NeedHintFortuneWheel = value;
  record_.Save();
}

int WheelData::FortuneWheelFreeCount() const {
  auto c = ConfigMgr::FortuneWheelConfig();
  // The second entry of times is the share reserved for ads: with 4 spins left and 3 reserved, 1
  // is free.
  int adSpins = c.times.size() > 1 ? c.times[1] : 0;
  return SatSub(FortuneWheelCount(), adSpins);
}

bool WheelData::ReduceFortuneWheel() {
  UserData* u = record_.Get();
  if (!u || u->FortuneWheelCount <= 0) return false;
  u->FortuneWheelCount -= 1;
  u->PlayFortuneWheelTimer = SatAdd(u->PlayFortuneWheelTimer, 1);
  record_.Save();
  EventMgr::Trigger(GEvent::GE_RefreshFortuneWheel);
  return true;
}

void WheelData::UpdatePlayDay() {
  UserData* u = record_.Get();
  if (!u || !u->FortuneWheelOpen) return;
  DateTime today = DateTime::Today();
  // Any different date counts as a new day, an earlier one included. Unused spins are replaced,
  // not added to.
  if (u->LastPlayTime.Ticks() == today.Ticks()) return;
  u->NeedHintFortuneWheel = true;
  u->LastPlayTime = today.WithKind(DateTimeKind::Unspecified);
  // The new day's spins are part of the same write, so a kill cannot leave the day counted without them.
  u->FortuneWheelCount = ConfigMgr::FortuneWheelConfig().Count();
  record_.Save();
  EventMgr::Trigger(GEvent::GE_NewDay);
}

void WheelData::UpdateFortuneWheelData(const ::FortuneWheelConfig& config) {
  UserData* u = record_.Get();
  if (!u) return;
  // Unchanged switches cost no write.
  if (u->FortuneWheelOpen == config.enable && u->FortuneWheelPopup == config.popup &&
      u->FortuneWheelStartLevel == config.start)
    return;
  u->FortuneWheelOpen = config.enable;
  u->FortuneWheelPopup = config.popup;
  u->FortuneWheelStartLevel = config.start;
  record_.Save();
}

void WheelData::FollowRemote() {
  // A second call would otherwise register again and lose the first id.
  if (listener_) return;
  listener_ = ConfigMgr::Listen<::FortuneWheelConfig>(
      "luckyspin_config", [this](const ::FortuneWheelConfig& c) { UpdateFortuneWheelData(c); });
}
