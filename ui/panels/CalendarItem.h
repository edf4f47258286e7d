#pragma once
// One day cell of the calendar: a plain object over a copy of the cell template, with its date, its
// state and whether it can be played without an advertisement.
#include <functional>

#include "core/DateTime.h"
#include "daily/CalendarItemState.h"
#include "engine/Node.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class CalendarItem {
 public:
  // `cell` is the cell's node (background picture, button, children Day, StarIcon, Select).
  CalendarItem(eng::Node* cell, int index, std::function<void(CalendarItem*)> onPress);

  int Index() const { return _index; }
  const DateTime& Date() const { return _curDate; }
  CalendarItemState State() const { return _state; }
  bool HasWatchAd = false;

  // Outside the shown month: nothing shows and nothing can be pressed.
  void Close();
  // A day of the shown month: background, button and text on, star and marker off.
  void Open(const DateTime& date);
  // State and free flag from the progress, then the look.
  void Refresh();
  void SetState(CalendarItemState state);
  void SetSelected(bool selected);
  // The star pops in (a day just finished).
  void PopStar();
  eng::Node* Node() const { return _node; }

 private:
  void UpdateLook();

  eng::Node* _node;
  int _index;
  DateTime _curDate;
  CalendarItemState _state = CalendarItemState::Close;
  eng::Image* _bgImg = nullptr;
  eng::Button* _btn = nullptr;
  eng::Text* _dayTex = nullptr;
  eng::Node* _starImg = nullptr;
  eng::Node* _selectImg = nullptr;
};
