/*
 * Keeps one calendar cell's picture, number, star and marker in step with its day state. Open
 * assigns a date, Refresh reads that date's progress, and Close, Refresh and SetState end in
 * UpdateLook, which derives the look from the state. A press is only handed to the callback;
 * selection is decided outside and comes back through SetSelected.
 */
#include "ui/panels/CalendarItem.h"

#include "core/EventEnum.h"
#include "core/EventMgr.h"
#include "daily/CalendarRules.h"
#include "daily/PlayerGlobalData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenMgr.h"

namespace {
const eng::Color kDarkDay = eng::Color::FromRgb(0x15131F);
}  // namespace

// The click listener captures `this`, so the item must stay at one address; the calendar view
// holds it by unique_ptr, so a growing list does not move it.
CalendarItem::CalendarItem(eng::Node* cell, int index, std::function<void(CalendarItem*)> onPress)
    : _node(cell), _index(index) {
  eng::Node* bg = cell->FindOptional("Bg");
  _bgImg = (bg ? bg : cell)->GetComponent<eng::Image>();
  _btn = cell->GetOrAddComponent<eng::Button>();
  if (eng::Node* day = cell->Find("Day")) _dayTex = day->GetComponent<eng::Text>();
  _starImg = cell->Find("StarIcon");
  _selectImg = cell->Find("Select");
  _btn->AddClickListener([this, onPress] {
    // Locked and closed cells do not react.
    if (_state == CalendarItemState::Lock || _state == CalendarItemState::Close) return;
    if (onPress) onPress(this);
  });
}

void CalendarItem::Close() {
  _state = CalendarItemState::Close;
  HasWatchAd = false;
  UpdateLook();
}

// Leaves the state as it was, so Refresh has to follow to match it to the new date.
void CalendarItem::Open(const DateTime& date) {
  _curDate = date;
  if (_bgImg) _bgImg->SetEnabled(true);
  if (_dayTex) {
    _dayTex->SetEnabled(true);
    _dayTex->SetText(std::to_string(date.Day()));
  }
  if (_starImg) _starImg->SetActive(false);
  if (_selectImg) _selectImg->SetActive(false);
}

void CalendarItem::Refresh() {
  const CalendarDay day = CalendarRules::DayState(PlayerGlobalData::Instance().DCQuery(), _curDate);
  HasWatchAd = day.hasWatchAd;
  _state = day.state;
  UpdateLook();
}

void CalendarItem::SetState(CalendarItemState state) {
  _state = state;
  // The play button checks this flag, so a finished day replays without an advertisement.
  if (state == CalendarItemState::Finish) HasWatchAd = true;
  UpdateLook();
}

void CalendarItem::UpdateLook() {
  const bool closed = _state == CalendarItemState::Close;
  if (_bgImg) _bgImg->SetEnabled(!closed);
  if (_btn) _btn->SetInteractable(_state == CalendarItemState::UnLock || _state == CalendarItemState::Finish);
  if (_starImg) _starImg->SetActive(_state == CalendarItemState::Finish);
  if (_dayTex) {
    // A finished day shows its star in place of the number.
    _dayTex->SetEnabled(!closed && _state != CalendarItemState::Finish);
    // Day numbers read at 4.5:1 or more on their cell: dark on a locked (dimmed) cell, white on an
    // open one.
    _dayTex->SetColor(_state == CalendarItemState::Lock ? kDarkDay : eng::Color::White());
  }
  if (closed && _selectImg) _selectImg->SetActive(false);
}

void CalendarItem::SetSelected(bool selected) {
  if (_selectImg) _selectImg->SetActive(selected);
}

void CalendarItem::PopStar() {
  if (!_starImg) return;
  // A pop still running would fight the new one over the scale.
  eng::TweenMgr::Get().KillTarget(_starImg);
  _starImg->SetLocalScale({0.f, 0.f, 1.f});
  eng::Tweens::Scale(*_starImg, 1.f, 0.2f).SetEase(eng::Ease::OutCirc);
}
