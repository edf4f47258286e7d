#pragma once
// The facade's persisted record: the user id it knows, the highest main level completed and the
// number of levels completed. Stored as {"uid","b_level","b_play"} under "com.zelko.sdk.model.save",
// written at most every few seconds and at once on pause and quit.
#include <functional>
#include <string>

#include "state/storage/BindableProperty.h"

class ZelkoSDKModel {
 public:
  static constexpr const char* StoreKey = "com.zelko.sdk.model.save";
  static constexpr double SaveInterval = 3.0;  // seconds since application start between two writes

  std::string uid;
  int b_level = 0;
  int b_play = 0;

  // Holders over the three fields; a change through a holder writes the field back and saves.
  BindableProperty<int> SuccessLevelId;
  BindableProperty<int> TotalPlayedCount;
  BindableProperty<std::string> UserId;

  // The clock the save interval is measured on (seconds since application start).
  explicit ZelkoSDKModel(std::function<double()> clock);
  ZelkoSDKModel(const ZelkoSDKModel&) = delete;
  ZelkoSDKModel& operator=(const ZelkoSDKModel&) = delete;

  // Reads the stored text; an unreadable text is logged and a fresh model is kept.
  void Load();
  // Puts the text into the store at once (any flush carries it). Unless forced, the model's own flush
  // within the interval of the previous one is held back and made as soon as the interval has passed
  // (see FlushIfDue), so a change is never lost to the interval.
  void Save(bool force);
  // Called every frame: makes a held-back write once it is due.
  void FlushIfDue();
  bool HasPendingWrite() const { return pending_; }
  double LastSaveTime() const { return lastSave_; }
  int Writes() const { return writes_; }
  std::string ToJsonText() const;

 private:
  void Write();
  std::function<double()> clock_;
  double lastSave_ = -1e300;
  bool pending_ = false;
  int writes_ = 0;
};
