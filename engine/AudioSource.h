#pragma once
// An audio player: one clip at a time, played once or looping, at a volume, with pause and resume.
// Effect players each own a mixer channel; the music player streams. Without an audio device the
// player keeps the same state on the real-time clock (playing for the clip's length), so the game
// and its tests see the same players whether or not anything is heard.
#include <memory>

namespace eng {

class AudioClip;

class AudioSource {
 public:
  explicit AudioSource(bool music = false);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  float volume = 1.f;
  bool loop = false;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  bool IsPaused() const { return playing_ && paused_; }
  // Seconds into the clip (wrapping when looping).
  double Time() const;

  // The device has just opened: music and looping players already playing start in the mixer.
  static void JoinDevice();

 private:
  void StartInMixer(double at);
  double Elapsed() const;
  bool music_;
  int channel_ = -1;
  std::shared_ptr<AudioClip> clip_;
  bool playing_ = false;
  bool paused_ = false;
  double startedAt_ = 0.0;  // real time at the last start or resume
  double offset_ = 0.0;     // seconds played before that
};

}  // namespace eng
