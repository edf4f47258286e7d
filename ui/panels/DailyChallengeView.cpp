/*
 * Runs the daily challenge calendar over one fixed set of cells that is refilled whenever another
 * month is shown. The shown month lives in PlayerGlobalData and the chosen day in GData, so the
 * two can differ. A pressed cell raises ChangeSelDC, which SelectItem handles; OnPlay then starts
 * the selected day, at once or after a rewarded advertisement. When a day ends, OnFinishDay stores
 * the result, updates its cell and the header, and moves the selection on.
 */
#include "ui/panels/DailyChallengeView.h"

#include "analytics/BallAnalytics.h"
#include "core/EventEnum.h"
#include "core/EventMgr.h"
#include "daily/CalendarExtension.h"
#include "daily/CalendarRules.h"
#include "daily/PlayerGlobalData.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"
#include "themes/ResMgr.h"
#include "ui/LocalizedText.h"
#include "ui/PopSceneManager.h"
#include "ui/UIMgr.h"
#include "ui/results/RewardAd.h"
#include "ui/widgets/RtlMirror.h"

static PanelRegistrar<DailyChallengeView> dailyChallengeViewRegistrar(EUIPanel::DailyChallengeView);

namespace {
constexpr int kCellTemplate = 2;
PlayerGlobalData& Holder() { return PlayerGlobalData::Instance(); }
}  // namespace

void DailyChallengeView::OnCreate() {
  eng::Node* window = GetNode()->Find("Window");
  if (!window) return;
  RegistBtnAndClick(window, "CloseBtn", [this] { OnClose(); });
  RegistBtnAndClick(window, "LastMonthBtn", [this] { OnLastMonth(); });
  RegistBtnAndClick(window, "NextMonthBtn", [this] { OnNextMonth(); });
  RegistBtnAndClick(window, "PlayBtn", [this] { OnPlay(); });
  _lastMonthBtn = window->Find("LastMonthBtn");
  _nextMonthBtn = window->Find("NextMonthBtn");
  _freeFace = window->Find("PlayBtn/Free");
  _adFaceNode = window->Find("PlayBtn/Ad");
  _mask = window->Find("KingIcon/Mask");
  _gem = RegistCompent<eng::Image>(window, "KingIcon/Mask/Gem");
  _gemBg = RegistCompent<eng::Image>(window, "KingIconBg");
  _monthTex = RegistCompent<eng::Text>(window, "MonthTex");
  _achieveTex = RegistCompent<eng::Text>(window, "AchieveTex");
  // The empty gem's height is the full height of the fill mask, which RefreshHeader scales by the
  // month's progress.
  if (eng::Node* bg = window->Find("KingIconBg"); bg && bg->Rect()) _kingSize = bg->Rect()->Size().y;

  eng::Node* calendar = window->Find("Calendar");
  if (!calendar) return;
  for (int i = 0; i < DayNum; ++i) {
    eng::Node* cell = ResMgr::Instance().GetTemplate(kCellTemplate, calendar);
    if (!cell) cell = ResMgr::Instantiate("CalendarItem", calendar);
    // Stopping early leaves fewer than DayNum cells, which is why later code checks indices
    // against the list's size.
    if (!cell) break;
    cell->SetName("Day" + std::to_string(i));
    // The press travels as an event, so it reaches SelectItem only between OnEnter and OnExit.
    _calendarList.push_back(std::make_unique<CalendarItem>(
        cell, i, [](CalendarItem* item) { EventMgr::Trigger(EventEnum::ChangeSelDC, item); }));
  }
  // Right to left: the week and the month buttons run from the right.
  RtlMirror::Mirror(window);
  RefreshMonth(true);
}

void DailyChallengeView::OnEnter() {
  BasePanel::OnEnter();
  EventMgr::Add(EventEnum::OnFinishDay, this, &DailyChallengeView::OnFinishDay);
  EventMgr::Add(EventEnum::ChangeSelDC, this, &DailyChallengeView::SelectItem);
}

void DailyChallengeView::OnExit() {
  EventMgr::RemoveTarget(this);
  BasePanel::OnExit();
}

// The cell of the shown month's day 1; day d sits at FirstCell() + d - 1.
int DailyChallengeView::FirstCell() const { return CalendarRules::FirstCell(Holder().DCData().Week()); }

void DailyChallengeView::RefreshHeader() {
  IDailyChallenge& data = Holder().DCData();
  if (_monthTex) _monthTex->SetText(data.MonthName());
  if (_achieveTex)
    _achieveTex->SetText(std::to_string(data.FinishDayNumInMonth()) + "/" + std::to_string(data.DayNumInMonth()));
  // The gem fills from the bottom with the finished share of the month.
  const float progress = data.AchieveProgress();
  // With a full height of 200 and a progress of 0.25 the mask becomes 50 high; its width is kept.
  if (_mask && _mask->Rect() && _kingSize > 0.f)
    _mask->Rect()->SetSize({_mask->Rect()->Size().x, _kingSize * progress});
  const auto& gems = Holder().GemConfig();
  if (_gem) {
    // Months count from 1 and the gem pictures from 0, so January takes picture 0.
    _gem->SetTexture(eng::Resources::LoadTexture(gems.Gem(data.Month() - 1)));
    _gem->SetFillAmount(progress);
  }
  if (_gemBg) _gemBg->SetTexture(eng::Resources::LoadTexture(gems.EmptyGem(data.Month() - 1)));
}

void DailyChallengeView::RefreshMonth(bool isSelCurDay) {
  RefreshHeader();
  Holder().UpdateBeginValue();
  IDailyChallenge& data = Holder().DCData();
  if (_lastMonthBtn) _lastMonthBtn->SetActive(!data.IsAchieveBeginTime());
  if (_nextMonthBtn) _nextMonthBtn->SetActive(!data.IsAchieveEndTime());

  const std::vector<DateTime> days = data.GetDaysByMonth();
  const int first = FirstCell();
  const int count = static_cast<int>(days.size());
  for (int i = 0; i < static_cast<int>(_calendarList.size()); ++i) {
    CalendarItem& cell = *_calendarList[i];
    // With first = 2 and 30 days, cells 2 to 31 hold the month and the others are closed.
    if (i < first || i > first + count - 1) {
      cell.Close();
      continue;
    }
    cell.Open(days[i - first]);
    cell.Refresh();
  }
  // The old selection is dropped before choosing again, because SelectItem ignores the cell that
  // is already current and would then leave the play button showing the previous month's face.
  if (_curItem) _curItem->SetSelected(false);
  _curItem = nullptr;
  const DateTime& chosen = GData::Instance().DailyChallengeDate();
  const DateTime& shown = Holder().DCQuery().Date();
  // The chosen day is selected only while its month is the one shown.
  const bool chosenShown = CalendarExtension::SameMonth(chosen, shown);
  // For the 15th with first = 2 this is cell 2 + 14 = 16; without a chosen day to show it is the
  // cell of day 1.
  const int sel = first + (isSelCurDay && chosenShown ? chosen.Day() - 1 : 0);
  if (sel >= 0 && sel < static_cast<int>(_calendarList.size())) SelectItem(_calendarList[sel].get());
}

void DailyChallengeView::SelectItem(CalendarItem* item) {
  if (!item || item == _curItem) return;
  if (_curItem) _curItem->SetSelected(false);
  _curItem = item;
  _curItem->SetSelected(true);
  RefreshPlayButton();
}

void DailyChallengeView::RefreshPlayButton() {
  // The advertisement face needs the config switch, a selected cell and a day not yet free to
  // play; with nothing selected the free face shows.
  _adFace = ConfigMgr::DailyChallengeConfig().rv && _curItem && !_curItem->HasWatchAd;
  if (_freeFace) _freeFace->SetActive(!_adFace);
  if (_adFaceNode) _adFaceNode->SetActive(_adFace);
}

void DailyChallengeView::OnLastMonth() {
  Holder().DCData().LastMonth();
  RefreshMonth(false);
}

void DailyChallengeView::OnNextMonth() {
  // The shared month moves first, since RefreshMonth reads it; the selection then falls on day 1.
  Holder().DCData().NextMonth();
  RefreshMonth(false);
}

void DailyChallengeView::OnPlay() {
  // RefreshMonth selects a cell without looking at its state, so a locked day can be the current
  // one here.
  if (!_curItem || _curItem->State() == CalendarItemState::Lock || _curItem->State() == CalendarItemState::Close)
    return;
  if (!_adFace) {
    PlayDay();
    return;
  }
  CalendarItem* item = _curItem;
  // The reward belongs to the cell selected at the press. Its day is recorded before Refresh
  // rereads the flag, and it is made current again because PlayDay starts whatever _curItem points
  // to.
  RewardAd::Show(AdPlacement, [this, item] {
    Holder().DCData().UpdateWatchAdByDay(item->Date().Day());
    item->Refresh();
    _curItem = item;
    RefreshPlayButton();
    PlayDay();
  });
}

void DailyChallengeView::PlayDay() {
  // Needs a selected item, which both callers ensure. The day starts before the event goes out
  // because the event carries StartDay's result.
  const bool first = Holder().StartDay(_curItem->Date());
  UIMgr::Get().Close(EUIPanel::DailyChallengeView);
  EventMgr::Trigger(EventEnum::PlaySomethingDay, first);
  PopSceneManager::Get().Run();
}

bool DailyChallengeView::OnBackKey() {
  OnClose();
  return true;
}

void DailyChallengeView::OnClose() {
  UIMgr::Get().Close(EUIPanel::DailyChallengeView);
  PopSceneManager::Get().Run();
}

void DailyChallengeView::OnFinishDay(int day, bool finished) {
  DailyChallengeData& data = Holder().Data();
  // The day belongs to the chosen date's month; the calendar turns to it if another month is shown.
  const DateTime& chosen = GData::Instance().DailyChallengeDate();
  // This has to come before the count and the cell index below, as both depend on the month shown.
  if (!CalendarExtension::SameMonth(chosen, data.Date())) {
    data.SetDate(chosen);
    RefreshMonth(true);
  }
  // Taken before the update so that only a newly finished day can complete the month: going from
  // 29 to 30 of 30 counts, staying at 30 does not.
  const int before = data.FinishDayNumInMonth();
  data.UpdateFinishStateByDay(day, finished);
  const int index = FirstCell() + DailyChallengeData::ClampDay(day) - 1;
  if (index < 0 || index >= static_cast<int>(_calendarList.size())) return;
  CalendarItem& cell = *_calendarList[index];
  if (finished) {
    // The star pops only when the cell turns finished, not when a finished day is won again.
    // SetState comes first because it switches the star on.
    if (cell.State() != CalendarItemState::Finish) {
      cell.SetState(CalendarItemState::Finish);
      cell.PopStar();
    }
  } else {
    cell.Refresh();
  }
  RefreshHeader();
  const int now = data.FinishDayNumInMonth();
  if (now > before && now == data.DayNumInMonth()) {
    BallAnalytics::FinishedAllChallengeInMonth(data.Month());
    if (_gem) {
      if (eng::Node* effect = ResMgr::Instance().GetApertureEffect(_gem->GetNode()->Parent()))
        effect->SetPosition(_gem->GetNode()->Position());
    }
    // With the whole month finished there is no further day to move to, so the selection stays.
    return;
  }
  CalendarRules::Grid grid;
  for (int i = 0; i < DayNum && i < static_cast<int>(_calendarList.size()); ++i) grid[i] = _calendarList[i]->State();
  // Getting the same index back means the selection stays where it is.
  const int next = CalendarRules::NeighbourPlayableCell(grid, index);
  if (next != index) SelectItem(_calendarList[next].get());
}
