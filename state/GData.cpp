#include "state/GData.h"

#include "core/CalculagraphHelper.h"
#include "state/ConfigMgr.h"
#include "state/storage/StorageTool.h"

namespace {
constexpr const char* kUndoTagKey = "UndoTag";
constexpr const char* kDebugKey = "open_debug_in_release";
}  // namespace

GData::GData() = default;
GData::~GData() = default;

void GData::ResetForTests() {
  Single<GData>::ResetForTests();
  ProgressData::ResetModeForTests();
}

bool GData::IsOpenDebugInRelease() { return StorageTool::GetInt(kDebugKey) > 0; }
void GData::SetIsOpenDebugInRelease(bool on) { StorageTool::SetInt(kDebugKey, on ? 1 : 0); }

void GData::InitLocalData(bool variantOne) {
  // 1. the player record
  if (!record_.Load()) {
    // 2. a new player
    auto wheel = ConfigMgr::FortuneWheelConfig();
    UserData fresh = UserData::CreateNew();
    fresh.FortuneWheelCount = wheel.Count();
    fresh.FortuneWheelOpen = wheel.enable;
    fresh.FortuneWheelPopup = wheel.popup;
    fresh.FortuneWheelStartLevel = wheel.start;
    record_.Create(fresh);
    StorageTool::SetInt(kUndoTagKey, 1);
    SetUndo(MaxUndoStep, GetRewardType::Free, "");
    AddTube(2, GetRewardType::Free, "");
  }
  // 3. the one-time merge of an older version's free extra-tube uses
  UserData& u = *record_.Get();
  if (!u.MergeTubeData) {
    u.MergeTubeData = true;
    if (FreeAddTubeNum() > 0) AddTube(FreeAddTubeNum(), GetRewardType::Free, "");
    SaveUserData();
  }
  // 4. days played, by UTC date
  rating_.CountDayPlayed();
  // Both records are on disk before the first screen shows.
  Setting();
  // 5. the fortune-wheel day, now and every second
  if (!variantOne) {
    UpdatePlayDay();
    CalculagraphHelper::Instance().AddCalulagraph(PlayDayTimerId, -1, 1.0, [this]() { UpdatePlayDay(); });
  }
  wheel_.FollowRemote();
}
