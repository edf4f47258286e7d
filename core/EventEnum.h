#pragma once
// Names of the daily-challenge and download events.

struct EventEnum {
  static constexpr const char* OnFinishDay = "on_finish_day";                    // int day, bool finished
  static constexpr const char* PlaySomethingDay = "play_something_day";          // bool first play of the day
  static constexpr const char* ChangeSelDC = "change_sel_daily_challenge";       // CalendarItem tapped day
  static constexpr const char* DownloadData = "download_data";                   // DownloadTask
  static constexpr const char* DataDownloaded = "data_downloaded";               // DownloadTask with Result
};
