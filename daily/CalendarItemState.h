#pragma once
// State of one calendar cell: can be played, finished (and replayable), a day after today, or
// outside the shown month.
enum class CalendarItemState { UnLock = 0, Finish = 1, Lock = 2, Close = 3 };
