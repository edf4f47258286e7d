/*
 * Runs players on two tracks at once: their own clock state, which is kept in every case, and the
 * mixer, which is driven only while the device is open. Play, Pause and UnPause update the clock
 * state first and then pass the change on. Live players are listed so that JoinDevice can start
 * those already playing when the device opens.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/Clock.h"
#include "engine/MixerApi.h"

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

std::vector<AudioSource*>& Live() {
  static std::vector<AudioSource*> live;
  return live;
}

using audio_detail::Mixer;
}  // namespace

AudioSource::AudioSource(bool music) : music_(music) {
  // The first effect player gets channel 16, the next 17; the count never drops, so no two players
  // share one.
  if (!music_) channel_ = kSharedChannels + ChannelsTaken()++;
  Live().push_back(this);
}

AudioSource::~AudioSource() {
  Stop();
  // JoinDevice walks this list, so a destroyed player must leave it.
  std::erase(Live(), this);
}

void AudioSource::JoinDevice() {
  for (AudioSource* s : Live()) {
    // A one-shot effect asked for before the device opened would be heard late: it stays silent.
    if (!s->playing_ || s->paused_ || !s->clip_ || !(s->loop || s->music_)) continue;
    // Music that would have ended by now is not started; nor is unlooped music of unknown length
    // (0).
    if (!s->loop && s->Elapsed() >= s->clip_->Length()) continue;
    // Looping music of 10 seconds asked for 23 seconds ago joins at 3; looping effects start from
    // 0.
    if (s->clip_->Native()) s->StartInMixer(s->music_ ? s->Time() : 0.0);
  }
}

void AudioSource::StartInMixer(double at) {
  const int vol = static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
  const audio_detail::MixerApi* mix = Mixer();
  if (music_) {
    mix->VolumeMusic(vol);
    // Music joins at the point its clock has reached, so it is never heard from the start twice.
    if (at > 0.0) mix->FadeInMusicPos(static_cast<Mix_Music*>(clip_->Native()), loop ? -1 : 1, 0, at);
    else mix->PlayMusic(static_cast<Mix_Music*>(clip_->Native()), loop ? -1 : 1);
    return;
  }
  // Passing -1 only asks for the channel count. Channel 16 needs at least 17 allocated.
  if (mix->AllocateChannels(-1) <= channel_) mix->AllocateChannels(channel_ + 1);
  mix->Volume(channel_, vol);
  // For chunks 0 means no repeats, so played once, while music takes 1 for that; the last -1 sets
  // no time limit.
  mix->PlayChannelTimed(channel_, static_cast<Mix_Chunk*>(clip_->Native()), loop ? -1 : 0, -1);
}

void AudioSource::Play() {
  playing_ = false;
  paused_ = false;
  offset_ = 0.0;
  if (!clip_) return;
  playing_ = true;
  startedAt_ = Now();
  if (!Audio::Get().IsOpen() || !clip_->Native()) return;
  StartInMixer(0.0);
}

void AudioSource::Stop() {
  const bool was = playing_;
  playing_ = false;
  paused_ = false;
  offset_ = 0.0;
  // The mixer has one music stream, so stopping an idle music player must not halt it.
  if (!was || !Audio::Get().IsOpen()) return;
  if (music_) Mixer()->HaltMusic();
  else if (channel_ < Mixer()->AllocateChannels(-1)) Mixer()->HaltChannel(channel_);
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  // Must come before paused_ is set, since Elapsed then returns the stored offset.
  offset_ = Elapsed();
  paused_ = true;
  if (!Audio::Get().IsOpen()) return;
  if (music_) Mixer()->PauseMusic();
  else Mixer()->Pause(channel_);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  // Started at 10, paused at 13 and resumed at 20, the player has offset 3, so at 22 Elapsed gives
  // 5.
  startedAt_ = Now();
  if (!Audio::Get().IsOpen()) return;
  if (music_) Mixer()->ResumeMusic();
  else Mixer()->Resume(channel_);
}

double AudioSource::Elapsed() const { return paused_ ? offset_ : offset_ + (Now() - startedAt_); }

double AudioSource::Time() const {
  if (!playing_ || !clip_) return 0.0;
  const double length = clip_->Length();
  const double t = Elapsed();
  // An unknown length gives the plain elapsed time, which also keeps fmod from dividing by zero.
  if (length <= 0.0) return t;
  return loop ? std::fmod(t, length) : std::min(t, length);
}

// The mixer decides when it holds the clip, otherwise the clock does. playing_ alone is not
// enough, as it stays true after a clip runs out.
bool AudioSource::IsPlaying() const {
  if (!playing_ || paused_ || !clip_) return false;
  if (Audio::Get().IsOpen() && clip_->Native())
    return music_ ? Mixer()->PlayingMusic() != 0 : Mixer()->Playing(channel_) != 0;
  return loop || Elapsed() < clip_->Length();
}

}  // namespace eng
