#include "sdk/ZelkoSDKModel.h"

#include <nlohmann/json.hpp>

#include "engine/JsonSafe.h"
#include "sdk/ZelkoLog.h"
#include "state/storage/StorageTool.h"

ZelkoSDKModel::ZelkoSDKModel(std::function<double()> clock)
    : SuccessLevelId(0), TotalPlayedCount(0), UserId(std::string()), clock_(std::move(clock)) {}

void ZelkoSDKModel::Load() {
  std::string text = StorageTool::GetString(StoreKey);
  if (!text.empty()) {
    try {
      nlohmann::json j;
      std::string error;
      if (!eng::ParseJsonBounded(text, j, error)) throw std::runtime_error(error);
      if (!j.is_object()) throw std::runtime_error("not a JSON object");
      uid = j.contains("uid") ? eng::GetJsonStrict<std::string>(j["uid"]) : std::string();
      b_level = j.contains("b_level") ? eng::GetJsonStrict<int>(j["b_level"]) : 0;
      b_play = j.contains("b_play") ? eng::GetJsonStrict<int>(j["b_play"]) : 0;
    } catch (const std::exception& e) {
      zelko::LogError(std::string("--- Model load failed, a fresh one is used: ") + e.what());
      uid.clear();
      b_level = 0;
      b_play = 0;
    }
  }
  // The holders start from the stored values without notifying (nobody listens yet).
  SuccessLevelId.Value(b_level);
  TotalPlayedCount.Value(b_play);
  UserId.Value(uid);
  SuccessLevelId.Subscribe([this](const int& v) {
    b_level = v;
    Save(false);
  });
  TotalPlayedCount.Subscribe([this](const int& v) {
    b_play = v;
    Save(false);
  });
  UserId.Subscribe([this](const std::string& v) {
    uid = v;
    Save(false);
  });
}

std::string ZelkoSDKModel::ToJsonText() const {
  return nlohmann::json{{"uid", uid}, {"b_level", b_level}, {"b_play", b_play}}.dump();
}

void ZelkoSDKModel::Save(bool force) {
  // The text reaches the store at once, so whichever flush comes next (the level's, right after a
  // win) carries the counters together with what they count; only the model's own flush waits.
  StorageTool::SetString(StoreKey, ToJsonText());
  double now = clock_ ? clock_() : 0.0;
  if (!force && now - lastSave_ < SaveInterval) {
    pending_ = true;
    return;
  }
  lastSave_ = now;
  Write();
}

void ZelkoSDKModel::FlushIfDue() {
  if (pending_ && (clock_ ? clock_() : 0.0) - lastSave_ >= SaveInterval) Save(false);
}

void ZelkoSDKModel::Write() {
  pending_ = false;
  ++writes_;
  StorageTool::SetString(StoreKey, ToJsonText());
  StorageTool::Save();
}
