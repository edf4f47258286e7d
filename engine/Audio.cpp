/*
 * Plays sound effects and one music track through SDL_mixer, reached by the function table Mixer()
 * returns. Open sets up the device and the cache; until it succeeds, requests are still logged and
 * the wanted music remembered, but nothing is heard. Sounds are loaded on first use and kept until
 * FreeSounds, whereas music is loaded at each start and freed when stopped.
 */
#include "engine/Audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/MixerApi.h"
#include "engine/Resources.h"

namespace eng {

using audio_detail::Mixer;

struct Audio::Cache {
  // A null entry marks a path that failed to load, so it is neither tried nor warned about again.
  std::map<std::string, Mix_Chunk*> chunks;
  Mix_Music* music = nullptr;
};

namespace {
Audio*& Instance() {
  static Audio* a = nullptr;  // kept at exit: the mixer may already be gone
  return a;
}
}  // namespace

Audio& Audio::Get() {
  if (!Instance()) Instance() = new Audio();
  return *Instance();
}

void Audio::ResetForTests() {
  delete Instance();
  Instance() = new Audio();
}

Audio::~Audio() { Close(); }

bool Audio::Open() {
  if (open_) return true;
  // A failed attempt is not repeated; later calls return false at once.
  if (triedOpen_) return false;
  triedOpen_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warn(std::string("no audio device, playing silently: ") + SDL_GetError());
    return false;
  }
  const audio_detail::MixerApi* mix = Mixer();
  if (!mix) {
    Log::Warn("no sound library, playing silently: " + audio_detail::MixerLoadError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warn(std::string("no audio device, playing silently: ") + SDL_GetError());
    return false;
  }
  mix->Init(MIX_INIT_OGG | MIX_INIT_MP3);
  mix->AllocateChannels(16);
  cache_ = new Cache();
  open_ = true;
  // Needs open_ to be true already, since SetMusicVolume otherwise just stores the value.
  SetMusicVolume(musicVolume_);
  // Music asked for before the device opened has not been heard yet: it starts now.
  if (!music_.empty()) StartMusic();
  AudioSource::JoinDevice();
  return true;
}

void Audio::CloseForExit() {
  FreeSounds();
  // The device itself is left alone, and with open_ false a later Close does not touch it either.
  open_ = false;
}

void Audio::FreeSounds() {
  if (cache_) {
    if (cache_->music) {
      Mixer()->HaltMusic();
      Mixer()->FreeMusic(cache_->music);
    }
    // Channels are halted before the chunks they may be playing are freed.
    Mixer()->HaltChannel(-1);
    for (auto& [k, c] : cache_->chunks)
      if (c) Mixer()->FreeChunk(c);
    delete cache_;
    cache_ = nullptr;
  }
}

void Audio::Close() {
  // Chunks and music must be freed while the mixer is still open, so this comes before CloseAudio.
  FreeSounds();
  if (open_) {
    Mixer()->CloseAudio();
    Mixer()->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  open_ = false;
}

void Audio::Record(std::string request) {
  if (requests_.size() >= RequestLogSize) requests_.pop_front();
  requests_.push_back(std::move(request));
}

void Audio::PlaySound(const std::string& path, float volume) {
  Record(path);
  if (!open_) return;
  auto it = cache_->chunks.find(path);
  if (it == cache_->chunks.end()) {
    Mix_Chunk* c = nullptr;
    if (auto file = Resources::Resolve(path)) c = Mixer()->LoadWAV(file->c_str());
    if (!c) Log::Warn("sound not found or unreadable: " + path);
    it = cache_->chunks.emplace(path, c).first;
  }
  if (!it->second) return;
  // Channel -1 takes any free one, 0 means no repeats and the last -1 no time limit. With all 16
  // channels busy the result is -1 and the sound is dropped.
  int ch = Mixer()->PlayChannelTimed(-1, it->second, 0, -1);
  if (ch >= 0) Mixer()->Volume(ch, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void Audio::PlayMusic(const std::string& path, bool loop) {
  Record("music:" + path);
  // Compares the path alone, so asking for the same track with a different loop setting changes
  // nothing.
  if (music_ == path) return;  // already playing: do not restart
  // Must precede the assignment, because StopMusic clears music_.
  StopMusic();
  music_ = path;
  musicLoops_ = loop;
  if (open_) StartMusic();
}

void Audio::StartMusic() {
  auto file = Resources::Resolve(music_);
  cache_->music = file ? Mixer()->LoadMUS(file->c_str()) : nullptr;
  if (!cache_->music) {
    Log::Warn("music not found or unreadable: " + music_);
    return;
  }
  Mixer()->PlayMusic(cache_->music, musicLoops_ ? -1 : 1);
}

void Audio::StopMusic() {
  // Cleared even without a device, so that Open does not start music that was stopped meanwhile.
  music_.clear();
  if (!open_ || !cache_->music) return;
  Mixer()->HaltMusic();
  Mixer()->FreeMusic(cache_->music);
  cache_->music = nullptr;
}

void Audio::SetMusicVolume(float v) {
  musicVolume_ = std::clamp(v, 0.f, 1.f);
  if (open_) Mixer()->VolumeMusic(static_cast<int>(musicVolume_ * MIX_MAX_VOLUME));
}

}  // namespace eng
