/*
 * Plays a clip on the mixer while keeping its own record of playing, paused and elapsed time on
 * the real-time clock. Play resets that record before it looks for a device, so Time advances
 * whether or not there is sound. IsPlaying asks the mixer when the clip has a native copy and
 * otherwise compares elapsed time with the clip's length.
 */
#include "engine/AudioSource.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/Clock.h"

namespace eng {

namespace {
// Effect players take channels from the top of the mixer's range, so the engine's own one-shot
// sounds keep the low channels.
int& ChannelsTaken() {
  static int n = 0;
  return n;
}
constexpr int kSharedChannels = 16;

double Now() { return Clock::Get().RealtimeSinceStartup(); }
}  // namespace

AudioSource::AudioSource(bool music) : music_(music) {
  // Channels are handed out once and not reused: the first effect player gets 16, the next 17.
  if (!music_) channel_ = kSharedChannels + ChannelsTaken()++;
}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() {
  playing_ = false;
  paused_ = false;
  offset_ = 0.0;
  if (!clip_) return;
  playing_ = true;
  startedAt_ = Now();
  if (!Audio::Get().IsOpen() || !clip_->Native()) return;
  const int vol = static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
  if (music_) {
    Mix_VolumeMusic(vol);
    Mix_PlayMusic(static_cast<Mix_Music*>(clip_->Native()), loop ? -1 : 1);
    return;
  }
  // An argument of -1 only asks for the current count; channel 16 needs at least 17.
  if (Mix_AllocateChannels(-1) <= channel_) Mix_AllocateChannels(channel_ + 1);
  Mix_Volume(channel_, vol);
  Mix_PlayChannel(channel_, static_cast<Mix_Chunk*>(clip_->Native()), loop ? -1 : 0);
}

void AudioSource::Stop() {
  const bool was = playing_;
  playing_ = false;
  paused_ = false;
  offset_ = 0.0;
  // The music stream is shared, so a player never started or already stopped leaves the mixer
  // alone.
  if (!was || !Audio::Get().IsOpen()) return;
  if (music_) Mix_HaltMusic();
  else if (channel_ < Mix_AllocateChannels(-1)) Mix_HaltChannel(channel_);
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  // Taken before paused_ is set, because Elapsed returns offset_ itself once paused.
  offset_ = Elapsed();
  paused_ = true;
  if (!Audio::Get().IsOpen()) return;
  if (music_) Mix_PauseMusic();
  else Mix_Pause(channel_);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  startedAt_ = Now();
  if (!Audio::Get().IsOpen()) return;
  if (music_) Mix_ResumeMusic();
  else Mix_Resume(channel_);
}

double AudioSource::Elapsed() const { return paused_ ? offset_ : offset_ + (Now() - startedAt_); }

double AudioSource::Time() const {
  if (!playing_ || !clip_) return 0.0;
  const double length = clip_->Length();
  const double t = Elapsed();
  if (length <= 0.0) return t;
  // At 9 s into a 4 s clip, looping gives 1 and a single play gives 4.
  return loop ? std::fmod(t, length) : std::min(t, length);
}

bool AudioSource::IsPlaying() const {
  if (!playing_ || paused_ || !clip_) return false;
  if (Audio::Get().IsOpen() && clip_->Native())
    return music_ ? Mix_PlayingMusic() != 0 : Mix_Playing(channel_) != 0;
  return loop || Elapsed() < clip_->Length();
}

}  // namespace eng
