#include "state/PlayerRecord.h"

#include "engine/Log.h"
#include "state/storage/StorageTool.h"

bool PlayerRecord::Load() {
  auto loaded = std::make_unique<UserData>();
  if (!StorageTool::LoadClassFromPlayerPrefs(Name, *loaded)) return false;
  record_ = std::move(loaded);
  return true;
}

const UserData& PlayerRecord::U() const {
  static const UserData empty;
  return record_ ? *record_ : empty;
}

void PlayerRecord::Save() {
  if (!record_) {
    eng::Log::Error("GData: SaveUserData without a player record; nothing saved");
    return;
  }
  StorageTool::SaveClassToPlayerPrefs(Name, *record_);
}
