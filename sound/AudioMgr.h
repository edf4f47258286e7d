#pragma once
// The game's sound: short effects on a set of reused players and the looping background music.
// Effects follow the sound setting (loaded either way, played only when it is on); the music
// follows the music setting. Each sound is loaded once, on first use. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SingleMono.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"

enum class ESound { Ball = 0, BtnClk = 1, Success = 2, Background = 3 };

// The sounds beyond the four of ESound that screens ask for by path.
struct SoundPath {
  static constexpr const char* Coin = "Audio/coin";
  static constexpr const char* WheelTick = "Audio/wheel_tick";
  static constexpr const char* TubeComplete = "Audio/tube_complete";
};

class AudioMgr : public SingleMono<AudioMgr> {
 public:
  static AudioMgr& Get() { return Instance(); }
  // The resource of a sound kind ("Audio/ball", ...).
  static const char* PathOf(ESound sound);

  void Awake() override;
  void OnDestroy() override;
  void Update(float dt) override;

  // One effect, once. Background has no effect resource: it is logged and nothing plays.
  void Play(ESound sound);
  // Any effect by resource path (coin, wheel tick, tube complete).
  void PlaySound(const std::string& path);
  // Starts the music the first time, resumes it afterwards; nothing in the one-variant build.
  void PlayBackGroundMusic();
  void PlayMusic() { PlayBackGroundMusic(); }
  void PauseBackGroundMusic();
  // Stops every effect player and clears its sound.
  void Stop();
  int Count() const { return static_cast<int>(_audioSources.size()); }

  // The one-variant build plays no music (set once at start-up).
  bool VialynOne = false;

  // ---- inspection ----
  const std::vector<std::unique_ptr<eng::AudioSource>>& Players() const { return _audioSources; }
  const eng::AudioSource* MusicPlayer() const { return back_music.get(); }
  bool IsLoaded(const std::string& path) const { return _clipMap.count(path) != 0; }
  int Loads() const { return _loads; }
  const std::string& LastEffect() const { return _lastEffect; }
  bool LastEffectPlayed() const { return _lastEffectPlayed; }
  const std::string& LastMusicRequest() const { return _lastMusic; }

 private:
  std::shared_ptr<eng::AudioClip> Clip(const std::string& path, bool music);
  eng::AudioSource* FreePlayer();

  int _audioNum = 6;
  std::vector<std::unique_ptr<eng::AudioSource>> _audioSources;
  std::map<std::string, std::shared_ptr<eng::AudioClip>> _clipMap;
  std::unique_ptr<eng::AudioSource> back_music;
  bool _musicSetting = false;  // the music setting last followed
  int _loads = 0;
  std::string _lastEffect;
  bool _lastEffectPlayed = false;
  std::string _lastMusic;
};
