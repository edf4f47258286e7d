// Sound and vibration beside the start-up order (which makes the sound manager, starts the music and
// the keep-awake rule itself): the click sound of every button, the vibration of the player state,
// the chime of coins coming in; and the script's "sounds" dump field.
#include <nlohmann/json.hpp>

#include "app/AppHooks.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/script/ScriptDriver.h"
#include "sound/AudioMgr.h"
#include "sound/VibrationController.h"
#include "state/GData.h"

namespace {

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

AppStartup sound(20, [](const AppOptions&) {
  eng::Button::SetClickHook([] { AudioMgr::Get().Play(ESound::BtnClk); });
  GData::Instance().MediumVibration = [] { VibrationController::Instance().Vibration(HapticTypes::MediumImpact); };
  eng::ScriptDriver::Get().AddDumpField("sounds", SoundsJson);
  // Coins coming in chime, whichever screen or reward brought them.
  static const int coinChime = 0;
  EventMgr::Add(GEvent::ChangeCoins, &coinChime, [](int change) {
    if (change > 0) AudioMgr::Get().PlaySound(SoundPath::Coin);
  });
});

}  // namespace
