#pragma once
// The daily challenge's calendar pop-up: a month as 42 day cells, the month's name, its gem filling
// up with finished days, a finished/total counter, the previous and next month, and play for the
// selected day (free, or after a rewarded advertisement).
#include <memory>
#include <vector>

#include "ui/BasePanel.h"
#include "ui/panels/CalendarItem.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class DailyChallengeView : public BasePanel {
 public:
  static constexpr int DayNum = 42;
  static constexpr const char* AdPlacement = "daily_play";

  EUILayer Layer() const override { return EUILayer::Pop; }
  void OnCreate() override;
  void OnEnter() override;
  void OnExit() override;
  // Closes as the close button does, so a queue behind the calendar goes on.
  bool OnBackKey() override;

  // What the script and tests look at.
  const CalendarItem* Selected() const { return _curItem; }
  const std::vector<std::unique_ptr<CalendarItem>>& Cells() const { return _calendarList; }
  bool PlayNeedsAd() const { return _adFace; }

 private:
  void RefreshMonth(bool isSelCurDay);
  void RefreshHeader();
  void SelectItem(CalendarItem* item);
  void RefreshPlayButton();
  void OnLastMonth();
  void OnNextMonth();
  void OnPlay();
  void PlayDay();
  void OnClose();
  void OnFinishDay(int day, bool finished);
  int FirstCell() const;

  std::vector<std::unique_ptr<CalendarItem>> _calendarList;
  CalendarItem* _curItem = nullptr;
  float _kingSize = 0.f;  // full height of the gem area
  bool _adFace = false;
  eng::Node* _lastMonthBtn = nullptr;
  eng::Node* _nextMonthBtn = nullptr;
  eng::Node* _freeFace = nullptr;
  eng::Node* _adFaceNode = nullptr;
  eng::Node* _mask = nullptr;
  eng::Image* _gem = nullptr;
  eng::Image* _gemBg = nullptr;
  eng::Text* _monthTex = nullptr;
  eng::Text* _achieveTex = nullptr;
};
