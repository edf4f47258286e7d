/*
 * Turns a sound kind or path into a cached clip and plays it on an idle effect player, or on the
 * separate music player for the background loop. Awake fills the effect pool and records the music
 * setting; Update then compares that record with GData each frame and starts or pauses the music
 * on a change. OnDestroy drops the players but keeps the clip map.
 */
#include "sound/AudioMgr.h"

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "state/GData.h"

const char* AudioMgr::PathOf(ESound sound) {
  switch (sound) {
    case ESound::Ball: return "Audio/ball";
    case ESound::BtnClk: return "Audio/btnclk";
    case ESound::Success: return "Audio/success";
    case ESound::Background: return "Audio/bgm";
  }
  return "";
}

void AudioMgr::Awake() {
  SingleMono<AudioMgr>::Awake();
  if (!IsTheInstance()) return;
  for (int i = 0; i < _audioNum; ++i) _audioSources.push_back(std::make_unique<eng::AudioSource>());
  // Taking the current setting here means Update sees no change at first: with music already on,
  // the first start must come from a PlayBackGroundMusic call.
  _musicSetting = GData::Instance().Music();
}

void AudioMgr::OnDestroy() {
  Stop();
  _audioSources.clear();
  back_music.reset();
}

void AudioMgr::Update(float) {
  // The music follows its setting whoever changes it: the settings toggle, or the remote default
  // applied at a level change while the player has not touched the toggle.
  const bool on = GData::Instance().Music();
  if (on == _musicSetting) return;
  _musicSetting = on;
  if (on) PlayBackGroundMusic();
  else PauseBackGroundMusic();
}

std::shared_ptr<eng::AudioClip> AudioMgr::Clip(const std::string& path, bool music) {
  auto it = _clipMap.find(path);
  if (it != _clipMap.end()) return it->second;
  ++_loads;
  auto clip = eng::AudioClip::Load(path, music);
  // A missing sound is remembered too, so it is not looked for again on every request.
  _clipMap.emplace(path, clip);
  return clip;
}

eng::AudioSource* AudioMgr::FreePlayer() {
  for (auto& p : _audioSources)
    if (!p->IsPlaying()) return p.get();
  // With all six initial players busy, a seventh is added and stays in the pool for reuse.
  _audioSources.push_back(std::make_unique<eng::AudioSource>());
  return _audioSources.back().get();
}

void AudioMgr::Play(ESound sound) {
  if (sound == ESound::Background) {
    eng::Log::Warn("Audio Clip Path Is Null !");
    return;
  }
  PlaySound(PathOf(sound));
}

void AudioMgr::PlaySound(const std::string& path) {
  auto clip = Clip(path, false);
  // Recorded before the checks, so a muted or missing effect still shows as the last request, with
  // _lastEffectPlayed false.
  _lastEffect = path;
  _lastEffectPlayed = false;
  if (!GData::Instance().Sound() || !clip) return;
  eng::AudioSource* player = FreePlayer();
  player->SetClip(clip);
  player->volume = 1.f;
  player->loop = false;
  player->Play();
  _lastEffectPlayed = true;
}

void AudioMgr::PlayBackGroundMusic() {
  _lastMusic = "play";
  if (VialynOne) return;
  if (!back_music) {
    back_music = std::make_unique<eng::AudioSource>(true);
    back_music->volume = 1.f;
    back_music->loop = true;
    back_music->SetClip(Clip(PathOf(ESound::Background), true));
    back_music->Play();
    return;
  }
  // A call while the music is already playing changes nothing.
  if (back_music->IsPaused()) back_music->UnPause();
}

void AudioMgr::PauseBackGroundMusic() {
  _lastMusic = "pause";
  if (back_music) back_music->Pause();
}

void AudioMgr::Stop() {
  for (auto& p : _audioSources) {
    p->Stop();
    p->SetClip(nullptr);
  }
}
