// Sound, vibration and keep-awake in the start-up: the effect players made before the first frame,
// the music and keep-awake steps of the start-up order, the click sound of every button, the
// vibration of the player state; and the script's "sounds" dump field.
#include <nlohmann/json.hpp>

#include "app/AppHooks.h"
#include "app/AppOptions.h"
#include "app/LoadingMgr.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/script/ScriptDriver.h"
#include "sound/AudioMgr.h"
#include "sound/KeepWakeMgr.h"
#include "sound/VibrationController.h"
#include "state/GData.h"

namespace {

AudioMgr& Audio() {
  auto& a = AudioMgr::Get();
  a.VialynOne = AppOptions::Current().variantOne;
  return a;
}

nlohmann::json SoundsJson() {
  if (!AudioMgr::HasInstance()) return nullptr;
  const AudioMgr& a = AudioMgr::Get();
  const eng::AudioSource* music = a.MusicPlayer();
  const char* state = !music ? "none" : music->IsPlaying() ? "playing" : music->IsPaused() ? "paused" : "stopped";
  return {{"effect", a.LastEffect()},
          {"effect_played", a.LastEffectPlayed()},
          {"music_request", a.LastMusicRequest()},
          {"music", state},
          {"music_time", music ? music->Time() : 0.0},
          {"players", a.Count()}};
}

struct SoundSteps {
  SoundSteps() {
    auto& steps = LoadingMgr::Hooks();
    steps.PlayBackgroundMusic = [] { Audio().PlayBackGroundMusic(); };
    steps.OpenKeepWake = [](const KeepWakeConfig& config) { KeepWakeMgr::Instance().Open(config); };
  }
};
const SoundSteps steps;

AppStartup sound(20, [](const AppOptions&) {
  Audio();
  eng::Button::SetClickHook([] { AudioMgr::Get().Play(ESound::BtnClk); });
  GData::Instance().MediumVibration = [] { VibrationController::Instance().Vibration(HapticTypes::MediumImpact); };
  eng::ScriptDriver::Get().AddDumpField("sounds", SoundsJson);
});

}  // namespace
