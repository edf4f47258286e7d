/*
 * Runs the wheel panel as a state machine over the spin counts held in GData. Show picks the day's
 * state; PressMain draws a sector and, for a paid spin, waits for the advertisement before
 * BeginTurn spends the spin. The panel then has to call EndTurn, which grants the reward,
 * PressMain again for the claim, and EndClaim, which returns to the day's state. ChangeState is
 * where states are entered: it updates the face and then notifies the panel, so OnChanged sees a
 * finished face.
 */
#include "daily/FortuneWheel.h"

#include "analytics/BallAnalytics.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Random.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"

namespace {
// What a sector pays; null before the first turn (no sector drawn yet).
const WheelReward* RewardOf(int sector) {
  return sector >= 0 && sector < static_cast<int>(WheelSectors.size()) ? &WheelSectors[static_cast<size_t>(sector)]
                                                                         : nullptr;
}
}  // namespace

const char* FortuneStateName(FortuneState state) {
  switch (state) {
    case FortuneState::None: return "None";
    case FortuneState::Free: return "Free";
    case FortuneState::Ani: return "Ani";
    case FortuneState::Spin: return "Spin";
    case FortuneState::Claim: return "Claim";
    case FortuneState::ClaimAni: return "ClaimAni";
  }
  return "None";
}

int FortuneWheel::GetRandomResult(const std::vector<float>& weights, float r) {
  float sum = 0.f;
  for (size_t i = 0; i < weights.size() && i < WheelSectors.size(); ++i) {
    sum += weights[i] > 0.f ? weights[i] : 0.f;
    // The comparison is strict: with weights 10, 20, 30 and r = 10, the sum 10 does not pass but
    // 30 does, giving sector 1. With r = 60 no sum exceeds it and the result is sector 0.
    if (sum > r) return static_cast<int>(i);
  }
  return 0;
}

int FortuneWheel::Draw() const {
  const auto weights = ConfigMgr::FortuneWheelConfig().probability;
  float total = 0.f;
  // The total must skip negative weights and surplus entries just as GetRandomResult does, or the
  // drawn number would not match the running sums.
  for (size_t i = 0; i < weights.size() && i < WheelSectors.size(); ++i) total += weights[i] > 0.f ? weights[i] : 0.f;
  const int drawn = GetRandomResult(weights, eng::Random::Get().Range(0.f, total));
  // The first-spin rule replaces a result already drawn, so the random generator is used on that
  // spin too.
  return GData::Instance().PlayFortuneWheelTimer() == 0 ? FirstSpinSector : drawn;
}

void FortuneWheel::OnCreated() {
  auto& g = GData::Instance();
  // Read before the flag is set on the next line; the other order would make _firstOpen false
  // every time.
  _firstOpen = !g.HasShowFortuneWheel();
  g.SetHasShowFortuneWheel(true);
}

void FortuneWheel::Show(bool openedBySelf) {
  _openedBySelf = openedBySelf;
  _shown = true;
  _awaitingAd = false;
  GData::Instance().SetNeedHintFortuneWheel(false);
  _openDate = DateTime::Today().AddDays(1);
  // States change just part of the face, so it starts from the defaults to keep nothing from an
  // earlier showing.
  _face = WheelFace{};
  // Removing first keeps a single registration when Show is called again without Hide.
  EventMgr::Remove(GEvent::GE_NewDay, this, &FortuneWheel::OnNewDay);
  EventMgr::Add(GEvent::GE_NewDay, this, &FortuneWheel::OnNewDay);
  ChangeState(DayState());
}

void FortuneWheel::Hide() {
  _shown = false;
  EventMgr::Remove(GEvent::GE_NewDay, this, &FortuneWheel::OnNewDay);
}

FortuneState FortuneWheel::DayState() const {
  auto& g = GData::Instance();
  // Free spins take precedence over paid ones, and None is left for when both counts are used up.
  if (g.FortuneWheelFreeCount() > 0) return FortuneState::Free;
  if (g.FortuneWheelCount() <= 0) return FortuneState::None;
  return FortuneState::Spin;
}

void FortuneWheel::ChangeState(FortuneState state) {
  _state = state;
  switch (state) {
    case FortuneState::None:
      _face.showTimer = true;
      _face.bottomText = true;
      _face.mainButton = false;
      _face.wheelAlpha = 0.6f;
      break;
    case FortuneState::Free:
      _face.wheelAlpha = 1.f;
      _face.showTimer = false;
      _face.timerKey = "TrySpin";
      _face.bottomText = false;
      _face.mainButton = true;
      _face.buttonKey = "FreeSpin";
      _face.adMark = false;
      break;
    case FortuneState::Spin:
      _face.wheelAlpha = 1.f;
      _face.showTimer = true;
      _face.bottomText = false;
      _face.mainButton = true;
      _face.buttonKey = "Spin";
      _face.adMark = true;
      break;
    case FortuneState::Claim:
      // The reward is paid on entering Claim, before the tap, so it does not depend on the claim
      // animation finishing. The rest of the face is shared with Ani.
      Grant();
      [[fallthrough]];
    case FortuneState::Ani:
      _face.buttonKey = "70056";
      _face.adMark = false;
      // The caption says what the wheel is doing; the countdown comes back with the next state.
      _face.showTimer = false;
      _face.timerKey = state == FortuneState::Ani ? "WheelSpinning" : "WheelWon";
      break;
    // Closing, switched off by BeginTurn, comes back once the reward has been claimed.
    case FortuneState::ClaimAni: _face.closeEnabled = true; break;
  }
  if (OnChanged) OnChanged();
}

bool FortuneWheel::PressMain() {
  // A press while an advertisement is pending counts as handled, so a second one is not requested.
  if (_awaitingAd) return true;
  switch (_state) {
    case FortuneState::Free:
      if (_openedBySelf) BallAnalytics::OnFreeSpinPopClick();
      BallAnalytics::OnFreeSpinClick();
      BeginTurn(Draw());
      return true;
    case FortuneState::Spin: {
      // Drawn before the advertisement so the sector can be reported with the click; the callback
      // carries the same sector into the turn.
      const int sector = Draw();
      BallAnalytics::OnNoADSpinClick();
      if (!ZelkoSDK::IsRewardAdReady()) {
        BallAnalytics::OnRadsNotReady(AdPlacement);
        return false;
      }
      BallAnalytics::OnADSpinClick(sector);
      // Set before the request, so a callback that runs before the call returns is not
      // overwritten.
      _awaitingAd = true;
      // An advertisement not watched to the end discards the drawn sector and spends nothing.
      ZelkoSDK::ShowRewardAd(
          AdPlacement,
          [this, sector]() {
            _awaitingAd = false;
            // The state can change during the advertisement: OnNewDay turns Spin into Free, and
            // then no paid turn starts.
            if (_state == FortuneState::Spin) BeginTurn(sector);
          },
          [this](const std::string&) { _awaitingAd = false; });
      return true;
    }
    case FortuneState::Claim:
      _firstOpen = false;
      // The state changes before OnClaim, so a handler that calls EndClaim at once finds ClaimAni
      // and is accepted.
      ChangeState(FortuneState::ClaimAni);
      if (OnClaim) OnClaim(_sector);
      return true;
    default: return true;
  }
}

void FortuneWheel::BeginTurn(int sector) {
  BallAnalytics::OnSpin();
  GData::Instance().ReduceFortuneWheel();
  _sector = sector;
  _face.closeEnabled = false;
  // Ani is entered before OnTurn for the same reason: EndTurn ignores a call made in any other
  // state.
  ChangeState(FortuneState::Ani);
  if (OnTurn) OnTurn(sector);
}

void FortuneWheel::EndTurn() {
  // The state check also keeps a repeated call from granting the reward twice.
  if (_state == FortuneState::Ani) ChangeState(FortuneState::Claim);
}

void FortuneWheel::Grant() const {
  const WheelReward* r = RewardOf(_sector);
  if (r == nullptr) return;
  auto& g = GData::Instance();
  switch (r->RewardType) {
    case PropertyType::Coin: g.AddCoins(r->Count, GetRewardType::Fortune); break;
    case PropertyType::Undo: g.AddUndo(r->Count, GetRewardType::Fortune, ""); break;
    case PropertyType::Tube: g.AddTube(r->Count, GetRewardType::Fortune, ""); break;
  }
}

void FortuneWheel::EndClaim() {
  if (_state != FortuneState::ClaimAni) return;
  if (const WheelReward* r = RewardOf(_sector)) {
    // Grant has already added the boosters; just the announcement waits for the end of the
    // animation.
    if (r->RewardType == PropertyType::Undo) EventMgr::Trigger(GEvent::GE_AddUndoCount, 1);
    if (r->RewardType == PropertyType::Tube) EventMgr::Trigger(GEvent::GE_AddTubeCount, 1);
  }
  ChangeState(DayState());
}

void FortuneWheel::OnNewDay() {
  if (!_shown) return;
  GData::Instance().SetNeedHintFortuneWheel(false);
  _openDate = DateTime::Today().AddDays(1);
  // Free and ClaimAni need no change here: the first already offers the free spin, and the second
  // gets its next state from EndClaim.
  if (_state == FortuneState::None || _state == FortuneState::Spin) {
    ChangeState(FortuneState::Free);
  } else if (_state == FortuneState::Ani || _state == FortuneState::Claim) {
    // The spin or the won reward keeps its caption; the free spin is offered once it is claimed.
    _face.showTimer = false;
    if (OnChanged) OnChanged();
  }
}

bool FortuneWheel::Close() {
  if (!_face.closeEnabled) return false;
  if (_firstOpen) BallAnalytics::OnFirstCloseSpinPop();
  _firstOpen = false;
  Hide();
  return true;
}

std::string FortuneWheel::Countdown() {
  if (!_face.showTimer) return {};
  const int64_t left = static_cast<int64_t>((_openDate - DateTime::Now()).TotalSeconds());
  if (left <= 0) {
    // Later calls return at the top until a state turns the countdown on again.
    _face.showTimer = false;
    return {};
  }
  // For 3725 seconds left: 3725 / 3600 = 1, the remainder 125 / 60 = 2, and 3725 % 60 = 5, giving
  // "1h 2m 5s".
  return std::to_string(left / 3600) + "h " + std::to_string(left % 3600 / 60) + "m " + std::to_string(left % 60) + "s";
}

bool FortuneWheel::ShouldSelfOpen(bool variantOne) {
  auto& g = GData::Instance();
  // Show clears the hint flag, so one opening blocks further ones until the flag is set again.
  return !variantOne && g.FortuneWheelOpen() && g.NormalLevel() >= g.FortuneWheelStartLevel() &&
         g.NeedHintFortuneWheel() && g.FortuneWheelPopup();
}
