#pragma once
// The player record "UserData" that the pieces of GData share: loaded once at start-up, written whole
// after every change so the device always holds the latest values.
#include <memory>

#include "state/storage/UserData.h"

class PlayerRecord {
 public:
  static constexpr const char* Name = "UserData";

  // Reads the stored record; false (and none held) when nothing readable is stored.
  bool Load();
  void Create(const UserData& fresh) { record_ = std::make_unique<UserData>(fresh); }
  bool Loaded() const { return record_ != nullptr; }
  // The record, or null before one is loaded or created.
  UserData* Get() { return record_.get(); }
  // The record, or an empty one standing in: a read before start-up must not take the game down.
  const UserData& U() const;
  // Saves the whole record; without one, logs an error and saves nothing.
  void Save();
  // Sets one member and saves; nothing without a record.
  template <class T, class V>
  void Set(T UserData::*member, const V& value) {
    if (!record_) return;
    record_.get()->*member = value;
    Save();
  }

 private:
  std::unique_ptr<UserData> record_;
};
