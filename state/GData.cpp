#include "state/GData.h"

#include <algorithm>

#include "core/CalculagraphHelper.h"
#include "core/SafeMath.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Log.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"
#include "state/storage/LocalSetting.h"
#include "state/storage/StorageTool.h"
#include "state/storage/UserData.h"

namespace {
constexpr const char* kUndoNumberKey = "UndoNumber";
constexpr const char* kTubeCountKey = "TubeCount";
constexpr const char* kUndoTagKey = "UndoTag";
constexpr const char* kUndoAdGuideKey = "UndoAdGuide";
constexpr const char* kRateLevelKey = "RateLevel";
constexpr const char* kDebugKey = "open_debug_in_release";

const char* BoolText(bool b) { return b ? "True" : "False"; }

// A record member that failed to load must not take the game down: an empty record stands in.
UserData& EmptyRecord() {
  static UserData empty;
  empty = UserData{};
  return empty;
}
}  // namespace

GData::GData() : _curDateTime(DateTime::Now()) {}
GData::~GData() {
  if (_wheelListener) ConfigMgr::Unlisten(_wheelListener);
}

void GData::ResetForTests() {
  Single<GData>::ResetForTests();
  _mode = E_GameMode::Normal;
}

UserData& GData::U() { return userData ? *userData : EmptyRecord(); }
const UserData& GData::U() const { return userData ? *userData : EmptyRecord(); }

// ---------------------------------------------------------------- levels and mode

E_GameMode GData::Mode() { return _mode; }

void GData::SetMode(E_GameMode mode) {
  _mode = mode;
  EventMgr::Trigger(GEvent::OnChangeGameMode, mode);
}

void GData::ChangeGameMode(E_GameMode mode) {
  if (mode != _mode) SetMode(mode);
}

void GData::ChangeGameModeWithoutEvent(E_GameMode mode) { _mode = mode; }

int GData::NormalLevel() {
  if (_level > 0) return _level;
  _level = std::max(1, StorageTool::GetInt(LevelKey));
  return _level;
}

void GData::SetNormalLevel(int level) {
  _level = level;
  StorageTool::SetInt(LevelKey, level);
  StorageTool::Save();  // the level reached is progress: it must survive a kill
}

int GData::SpecifiedLevel() {
  _specifiedConfig = ConfigMgr::SpecifiedLevelConfig();
  const auto& c = _specifiedConfig;
  if (c.offset < 1) {
    static bool told = false;
    if (!told) eng::Log::Warn("GData: special-level offset " + std::to_string(c.offset) + " is below 1; no special level");
    told = true;
    return 0;
  }
  return ClampToInt((static_cast<std::int64_t>(NormalLevel()) - c.start - 1) / c.offset + 1);
}

int GData::GetLevelByMode() {
  switch (_mode) {
    case E_GameMode::Specified:
    case E_GameMode::Boom: return SpecifiedLevel();
    case E_GameMode::DailyChallenge: return _curDateTime.Day();
    default: return NormalLevel();
  }
}

void GData::SetLevelByMode(int value) {
  if (_mode == E_GameMode::Normal) SetNormalLevel(value);
}

// The last level of the int range is replayed rather than wrapping back to level 1.
void GData::EnterNextLevel() { SetLevelByMode(SatAdd(GetLevelByMode(), 1)); }
void GData::BackLastLevel() { SetLevelByMode(SatSub(GetLevelByMode(), 1)); }

int GData::ShowSpecifiedViewLevel() {
  if (_showSpecifiedViewLevel > 0) return _showSpecifiedViewLevel;
  _showSpecifiedViewLevel = std::max(1, StorageTool::GetInt(ShowSpecifiedViewLevelKey));
  return _showSpecifiedViewLevel;
}

void GData::SetShowSpecifiedViewLevel(int level) {
  _showSpecifiedViewLevel = level;
  StorageTool::SetInt(ShowSpecifiedViewLevelKey, level);
  StorageTool::Save();
}

bool GData::IsEnterSpecifiedLevel() {
  _specifiedConfig = ConfigMgr::SpecifiedLevelConfig();
  const auto& c = _specifiedConfig;
  if (!c.enable) return false;
  if (c.offset < 1) {
    eng::Log::Warn("GData: special-level offset " + std::to_string(c.offset) +
                   " is below 1, so no special level is offered");
    return false;
  }
  int normal = NormalLevel();
  if (c.start >= normal) return false;
  if ((static_cast<std::int64_t>(normal) - 1) % c.offset != 0) return false;
  int count = SpecifiedLevelCount ? SpecifiedLevelCount() : 0;
  if (count < SpecifiedLevel()) return false;
  if (ShowSpecifiedViewLevel() >= normal) return false;
  SetShowSpecifiedViewLevel(normal);
  return true;
}

// ---------------------------------------------------------------- reports

std::string GData::LevelLabel() { return std::string(LevelFixOf(_mode)) + std::to_string(GetLevelByMode()); }

void GData::ReportGrant(const std::string& item, int n, int balance, GetRewardType reward, const std::string& scene,
                        bool booster) {
  const std::string label = LevelLabel();
  switch (reward) {
    case GetRewardType::LevelSuccess:
      ZelkoSDK::LogEarnVirtualCurrencyByLevelComplete(item, n, balance, label, "levelend");
      break;
    case GetRewardType::WatchAD:
      if (booster) ZelkoSDK::LogEarnVirtualCurrencyByAds(item, n, balance, label, scene);
      else ZelkoSDK::LogEarnVirtualCurrencyByAds("coin", n, balance, label, "skin");
      break;
    case GetRewardType::Free:
      ZelkoSDK::LogEarnVirtualCurrency(item, n, balance, "reward", "first_open", label, "new_free");
      break;
    case GetRewardType::Fortune:
      ZelkoSDK::LogEarnVirtualCurrencyByLottery(item, n, balance, label, "spin");
      break;
    case GetRewardType::LuckyCoin:
      if (!booster) ZelkoSDK::LogEarnVirtualCurrencyByLevelComplete("coin", n, balance, label, "ingame");
      break;
    case GetRewardType::UseCoin:
      if (booster) ZelkoSDK::LogEarnPropByProp("coin", item, scene, n, balance, label);
      break;
  }
}

// ---------------------------------------------------------------- coins

int GData::Coins() const { return U().Coins; }

bool GData::UseCoins(int n) {
  if (!userData || Coins() < n) return false;
  userData->Coins = SatSub(userData->Coins, n);
  SaveUserData();
  ZelkoSDK::SetUserCoin(userData->Coins);
  return true;
}

void GData::AddCoins(int n, GetRewardType reward) {
  if (!userData) {
    eng::Log::Error("GData: coins granted before the player record was loaded");
    return;
  }
  userData->Coins = SatAdd(userData->Coins, n);
  ZelkoSDK::SetUserCoin(userData->Coins);
  switch (reward) {
    case GetRewardType::LevelSuccess:
    case GetRewardType::WatchAD:
    case GetRewardType::Free:
    case GetRewardType::Fortune:
    case GetRewardType::LuckyCoin:
      userData->NonIapCoin = SatAdd(userData->NonIapCoin, n);
      ZelkoSDK::SetUserNonIapCoin(userData->NonIapCoin);
      ReportGrant("coin", n, userData->Coins, reward, "", false);
      break;
    default: break;
  }
  SaveUserData();
}

int GData::NonIapCoins() const { return U().NonIapCoin; }

int GData::LevelCoinsNeedWinTimes() {
  auto c = ConfigMgr::LevelCoinsConfig();
  if (c.wintimes.empty()) return 0;
  int i = std::clamp(U().LevelCoinIndex, 0, static_cast<int>(c.wintimes.size()) - 1);
  return c.wintimes[static_cast<size_t>(i)];
}

int GData::CoinProgress() const { return U().LevelCoinProgress; }
bool GData::FullCoinProgress() { return CoinProgress() >= LevelCoinsNeedWinTimes(); }

bool GData::AddCoinProgress() {
  if (!userData) return false;
  auto c = ConfigMgr::LevelCoinsConfig();
  int size = static_cast<int>(c.wintimes.size());
  if (userData->LevelCoinProgress < LevelCoinsNeedWinTimes()) {
    userData->LevelCoinProgress += 1;
  } else {
    userData->LevelCoinProgress = 1;
    userData->LevelCoinIndex = SatAdd(userData->LevelCoinIndex, 1);
    // Wrap to the second entry: the first applies to the first reward only. A table of one entry
    // has no second, so it stays on its only entry.
    if (userData->LevelCoinIndex >= size) userData->LevelCoinIndex = size > 1 ? 1 : 0;
  }
  SaveUserData();
  return FullCoinProgress();
}

// ---------------------------------------------------------------- boosters

int GData::UndoNumber() const { return StorageTool::GetInt(kUndoNumberKey); }

void GData::AddUndo(int n, GetRewardType reward, const std::string& scene) {
  int stock = SatAdd(UndoNumber(), n);
  ReportGrant("undo", n, stock, reward, scene, true);
  StorageTool::SetInt(kUndoNumberKey, stock);
  StorageTool::Save();
}

void GData::ReduceUndo(int n) {
  int stock = SatSub(UndoNumber(), n);
  ZelkoSDK::LogSpendVirtualCurrency("undo", n, stock, "prop", "", LevelLabel(), "ingame");
  StorageTool::SetInt(kUndoNumberKey, stock);
  StorageTool::Save();
}

void GData::SetUndo(int number, GetRewardType reward, const std::string& scene) {
  int stock = UndoNumber();
  if (number == stock) return;
  if (number > stock) AddUndo(SatSub(number, stock), reward, scene);
  else ReduceUndo(SatSub(stock, number));
}

bool GData::UndoTag() const {
  auto c = ConfigMgr::UndoConfig();
  if (c.refresh_enable) return !c.refresh;
  if (StorageTool::GetInt(kUndoTagKey) == 1) return true;
  return c.enable;
}

void GData::SetUndoTag(bool value) { StorageTool::SetInt(kUndoTagKey, value ? 1 : 0); }
bool GData::UndoAdGuide() const { return StorageTool::GetInt(kUndoAdGuideKey) == 1; }
void GData::SetUndoAdGuide(bool value) { StorageTool::SetInt(kUndoAdGuideKey, value ? 1 : 0); }

int GData::TubeCount() const { return StorageTool::GetInt(kTubeCountKey); }

void GData::AddTube(int n, GetRewardType reward, const std::string& scene) {
  int stock = SatAdd(TubeCount(), n);
  ReportGrant("add_tube", n, stock, reward, scene, true);
  StorageTool::SetInt(kTubeCountKey, stock);
  StorageTool::Save();
}

void GData::UseTube(int n) {
  if (FreeAddTubeNum() > 0) StorageTool::SetInt(UseFreeKey, SatAdd(UseFreeCount(), 1));
  int stock = SatSub(TubeCount(), n);
  ZelkoSDK::LogSpendVirtualCurrency("add_tube", n, stock, "prop", "", LevelLabel(), "ingame");
  StorageTool::SetInt(kTubeCountKey, stock);
  StorageTool::Save();
}

int GData::FreeAddTubeNum() const { return SatSub(DefaultFreeTubeNum, UseFreeCount()); }
int GData::UseFreeCount() const { return StorageTool::GetInt(UseFreeKey); }
void GData::SetUseFreeCount(int value) { StorageTool::SetInt(UseFreeKey, value); }

// ---------------------------------------------------------------- fortune wheel

int GData::FortuneWheelCount() const { return U().FortuneWheelCount; }
int GData::PlayFortuneWheelTimer() const { return U().PlayFortuneWheelTimer; }
bool GData::FortuneWheelOpen() const { return U().FortuneWheelOpen; }
bool GData::FortuneWheelPopup() const { return U().FortuneWheelPopup; }
int GData::FortuneWheelStartLevel() const { return U().FortuneWheelStartLevel; }
bool GData::NeedHintFortuneWheel() const { return U().NeedHintFortuneWheel; }
bool GData::HasShowFortuneWheel() const { return U().HasShowFortuneWheel; }

void GData::SetNeedHintFortuneWheel(bool value) {
  if (!userData || userData->NeedHintFortuneWheel == value) return;
  userData->NeedHintFortuneWheel = value;
  SaveUserData();
}

void GData::SetHasShowFortuneWheel(bool value) {
  if (!userData) return;
  userData->HasShowFortuneWheel = value;
  SaveUserData();
}

int GData::FortuneWheelFreeCount() const {
  auto c = ConfigMgr::FortuneWheelConfig();
  int adSpins = c.times.size() > 1 ? c.times[1] : 0;
  return SatSub(FortuneWheelCount(), adSpins);
}

bool GData::ReduceFortuneWheel() {
  if (!userData || userData->FortuneWheelCount <= 0) return false;
  userData->FortuneWheelCount -= 1;
  userData->PlayFortuneWheelTimer = SatAdd(userData->PlayFortuneWheelTimer, 1);
  SaveUserData();
  EventMgr::Trigger(GEvent::GE_RefreshFortuneWheel);
  return true;
}

void GData::UpdatePlayDay() {
  if (!userData || !userData->FortuneWheelOpen) return;
  DateTime today = DateTime::Today();
  if (userData->LastPlayTime.Ticks() == today.Ticks()) return;
  userData->NeedHintFortuneWheel = true;
  userData->LastPlayTime = today.WithKind(DateTimeKind::Unspecified);
  // The new day's spins are part of the same write, so a kill cannot leave the day counted without them.
  userData->FortuneWheelCount = ConfigMgr::FortuneWheelConfig().Count();
  SaveUserData();
  EventMgr::Trigger(GEvent::GE_NewDay);
}

void GData::UpdateFortuneWheelData(const ::FortuneWheelConfig& config) {
  if (!userData) return;
  auto& u = *userData;
  if (u.FortuneWheelOpen == config.enable && u.FortuneWheelPopup == config.popup &&
      u.FortuneWheelStartLevel == config.start)
    return;
  u.FortuneWheelOpen = config.enable;
  u.FortuneWheelPopup = config.popup;
  u.FortuneWheelStartLevel = config.start;
  SaveUserData();
}

// ---------------------------------------------------------------- rating

bool GData::HasShowRate() const { return U().HasShowRate; }
bool GData::HasFinishRate() const { return U().HasFinishRate; }
int GData::GapDays() const { return U().GapDays; }
DateTime GData::LastPopRateGameTime() const { return U().LastPopRateGameTime; }
DateTime GData::LastGameTime() const { return U().LastGameTime; }
DateTime GData::LastPlayTime() const { return U().LastPlayTime; }

#define GDATA_SETTER(Name, Type)       \
  void GData::Set##Name(Type value) {  \
    if (!userData) return;             \
    userData->Name = value;            \
    SaveUserData();                    \
  }
GDATA_SETTER(HasShowRate, bool)
GDATA_SETTER(HasFinishRate, bool)
GDATA_SETTER(GapDays, int)
GDATA_SETTER(LastPopRateGameTime, const DateTime&)
GDATA_SETTER(LastGameTime, const DateTime&)
GDATA_SETTER(LastPlayTime, const DateTime&)
GDATA_SETTER(CoinEnoughHintLevel, int)
GDATA_SETTER(LuckyCoinProbCount, int)
GDATA_SETTER(CurNormalPlayLevel, const std::string&)
GDATA_SETTER(CurSpecialPlayLevel, const std::string&)
GDATA_SETTER(NewVersionPlayer, bool)
#undef GDATA_SETTER

int GData::GetLastPopGapPassDays() const {
  return (DateTime::UtcNow().WithKind(DateTimeKind::Unspecified) - U().LastPopRateGameTime).Days();
}

int GData::RateLevel() const { return StorageTool::GetInt(kRateLevelKey); }
void GData::SetRateLevel(int value) { StorageTool::SetInt(kRateLevelKey, value); }

// ---------------------------------------------------------------- themes

const std::vector<std::string>& GData::UnlockThmeList() { return U().UnlockTheme; }

void GData::AddUnlockTheme(const std::string& id) {
  if (!userData) return;
  auto& list = userData->UnlockTheme;
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
  SaveUserData();
}

const std::vector<std::string>& GData::CurrentThemeList() { return U().CurrentTheme; }

void GData::ChangeCurrentTheme(ThemeType kind, const std::string& id) {
  if (!userData) return;
  const char* key = kind == ThemeType::Conduit ? "TUBE" : kind == ThemeType::Background ? "THEME" : "BALL";
  auto& list = userData->CurrentTheme;
  auto it = std::find_if(list.begin(), list.end(), [key](const std::string& s) { return s.find(key) != std::string::npos; });
  if (it != list.end()) list.erase(it);
  list.push_back(id);
  SaveUserData();
}

std::string GData::GetThemeBoosterName(int kind) {
  switch (kind) {
    case 0: return "skin_tube";
    case 1: return "skin_theme";
    case 2: return "skin_ball";
    default: return "";
  }
}

bool GData::HadShowThemeHand() const { return U().HintThemeHand; }

void GData::SetHintThemeHandAni() {
  if (!userData) return;
  userData->HintThemeHand = true;
  SaveUserData();
}

int GData::CoinEnoughHintLevel() const { return U().CoinEnoughHintLevel; }

// ---------------------------------------------------------------- lucky coin

int GData::LuckyCoinProbCount() const { return U().LuckyCoinProbCount; }
std::string GData::CurNormalPlayLevel() const { return U().CurNormalPlayLevel; }
std::string GData::CurSpecialPlayLevel() const { return U().CurSpecialPlayLevel; }

bool GData::IsLuckyCoinCurLevel() {
  std::string text;
  switch (_mode) {
    case E_GameMode::Specified:
    case E_GameMode::Boom: text = CurSpecialPlayLevel(); break;
    case E_GameMode::Normal: text = CurNormalPlayLevel(); break;
    case E_GameMode::DailyChallenge:
      return DailyLucky.SearchPlayLuckyByDay ? DailyLucky.SearchPlayLuckyByDay(_curDateTime) : false;
    default: return false;
  }
  if (text.empty()) return false;
  auto dash = text.find('-');
  try {
    return std::stoi(text.substr(0, dash)) == GetLevelByMode();
  } catch (const std::exception&) {
    return false;  // a damaged text counts as no record
  }
}

bool GData::CurLevelLucky() {
  switch (_mode) {
    case E_GameMode::Specified:
    case E_GameMode::Boom:
    case E_GameMode::Normal: {
      std::string text = _mode == E_GameMode::Normal ? CurNormalPlayLevel() : CurSpecialPlayLevel();
      auto dash = text.find('-');
      return dash != std::string::npos && text.substr(dash + 1) == "True";
    }
    case E_GameMode::DailyChallenge: {
      const auto& h = DailyLucky;
      bool finished = h.SearchFinishStateByDay && h.SearchFinishStateByDay(_curDateTime);
      bool played = h.SearchPlayLuckyByDay && h.SearchPlayLuckyByDay(_curDateTime);
      return !finished && played && h.SearchLuckyByDay && h.SearchLuckyByDay(_curDateTime);
    }
    default: return false;
  }
}

void GData::SetLucyCoinData(bool lucky) {
  std::string text = std::to_string(GetLevelByMode()) + "-" + BoolText(lucky);
  switch (_mode) {
    case E_GameMode::Specified:
    case E_GameMode::Boom: SetCurSpecialPlayLevel(text); break;
    case E_GameMode::Normal: SetCurNormalPlayLevel(text); break;
    case E_GameMode::DailyChallenge:
      if (DailyLucky.UpdatePlayLuckyRecord) DailyLucky.UpdatePlayLuckyRecord(_curDateTime);
      if (DailyLucky.UpdateLuckyRecord) DailyLucky.UpdateLuckyRecord(_curDateTime, lucky);
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- settings

LocalSetting& GData::Setting() {
  if (!_setting) {
    _setting = std::make_unique<LocalSetting>();
    if (!StorageTool::LoadClassFromPlayerPrefs(LocalSettingName, *_setting)) {
      *_setting = LocalSetting::CreateNew();
      StorageTool::SaveClassToPlayerPrefs(LocalSettingName, *_setting);
    }
  }
  return *_setting;
}

bool GData::Sound() { return Setting().Sound; }
bool GData::Music() { return Setting().Music; }
bool GData::Vibration() { return Setting().Vibration; }
bool GData::PlayerChangeMusic() { return Setting().PlayerChangeMusic; }

void GData::SetSound(bool on) {
  Setting().Sound = on;
  StorageTool::SaveClassToPlayerPrefs(LocalSettingName, Setting());
}
void GData::SetMusic(bool on) {
  Setting().Music = on;
  StorageTool::SaveClassToPlayerPrefs(LocalSettingName, Setting());
}
void GData::SetVibration(bool on) {
  Setting().Vibration = on;
  StorageTool::SaveClassToPlayerPrefs(LocalSettingName, Setting());
}
void GData::SetPlayerChangeMusic(bool value) {
  if (Setting().PlayerChangeMusic == value) return;
  Setting().PlayerChangeMusic = value;
  StorageTool::SaveClassToPlayerPrefs(LocalSettingName, Setting());
}

void GData::OpenVibration() {
  if (Vibration() && MediumVibration) MediumVibration();
}

// ---------------------------------------------------------------- other

bool GData::IsNewUser() const { return userData && userData->IsNewUser; }
bool GData::NewVersionPlayer() const { return U().NewVersionPlayer; }
bool GData::IsOpenDebugInRelease() { return StorageTool::GetInt(kDebugKey) > 0; }
void GData::SetIsOpenDebugInRelease(bool on) { StorageTool::SetInt(kDebugKey, on ? 1 : 0); }

void GData::SaveUserData() {
  if (!userData) {
    eng::Log::Error("GData: SaveUserData without a player record; nothing saved");
    return;
  }
  StorageTool::SaveClassToPlayerPrefs(UserDataName, *userData);
}

void GData::SetUserProp() {
  ZelkoSDK::SetUserCoin(Coins());
  ZelkoSDK::SetUserNonIapCoin(NonIapCoins());
  ZelkoSDK::SetUserBLevel(ZelkoSDK::Runtime().analytics.BLevel());
  ZelkoSDK::SetUserBPlay(ZelkoSDK::Runtime().analytics.BPlay());
}

void GData::InitLocalData(bool variantOne) {
  // 1. the player record
  auto loaded = std::make_unique<UserData>();
  bool found = StorageTool::LoadClassFromPlayerPrefs(UserDataName, *loaded);
  if (found) {
    userData = std::move(loaded);
  } else {
    // 2. a new player
    auto wheel = ConfigMgr::FortuneWheelConfig();
    userData = std::make_unique<UserData>(UserData::CreateNew());
    userData->FortuneWheelCount = wheel.Count();
    userData->FortuneWheelOpen = wheel.enable;
    userData->FortuneWheelPopup = wheel.popup;
    userData->FortuneWheelStartLevel = wheel.start;
    StorageTool::SetInt(kUndoTagKey, 1);
    SetUndo(MaxUndoStep, GetRewardType::Free, "");
    AddTube(2, GetRewardType::Free, "");
  }
  // 3. the one-time merge of an older version's free extra-tube uses
  if (!userData->MergeTubeData) {
    userData->MergeTubeData = true;
    if (FreeAddTubeNum() > 0) AddTube(FreeAddTubeNum(), GetRewardType::Free, "");
    SaveUserData();
  }
  // 4. days played, by UTC date
  DateTime today = DateTime::UtcNow().Date().WithKind(DateTimeKind::Unspecified);
  if (userData->LastGameTime.Ticks() != today.Ticks()) {
    userData->GapDays = SatAdd(userData->GapDays, 1);
    userData->LastGameTime = today;
    SaveUserData();
  }
  // Both records are on disk before the first screen shows.
  Setting();
  // 5. the fortune-wheel day, now and every second
  if (!variantOne) {
    UpdatePlayDay();
    CalculagraphHelper::Instance().AddCalulagraph(PlayDayTimerId, -1, 1.0, [this]() { UpdatePlayDay(); });
  }
  // The player's copies of the remote wheel switches follow each new remote text of the wheel.
  if (!_wheelListener)
    _wheelListener = ConfigMgr::Listen<::FortuneWheelConfig>(
        "luckyspin_config", [this](const ::FortuneWheelConfig& c) { UpdateFortuneWheelData(c); });
}
