#pragma once
// The SDL2_mixer calls the game makes, reached through one table. On desktop Linux the library is
// opened when the audio device is, after the first frame, so its chain of decoders and sound servers
// costs nothing before the window shows. A build that links SDL2_mixer directly (VIALYN_MIXER_LINKED)
// fills the table with the linked functions instead.
#include <SDL2/SDL_mixer.h>

#include <string>
#include <type_traits>

namespace eng::audio_detail {

#define VIALYN_MIXER_CALLS(X)                                              \
  X(OpenAudio, int (*)(int, Uint16, int, int))                             \
  X(CloseAudio, void (*)())                                                \
  X(Init, int (*)(int))                                                    \
  X(Quit, void (*)())                                                      \
  X(AllocateChannels, int (*)(int))                                        \
  X(LoadWAV_RW, Mix_Chunk* (*)(SDL_RWops*, int))                           \
  X(FreeChunk, void (*)(Mix_Chunk*))                                       \
  X(LoadMUS, Mix_Music* (*)(const char*))                                  \
  X(FreeMusic, void (*)(Mix_Music*))                                       \
  X(PlayChannelTimed, int (*)(int, Mix_Chunk*, int, int))                  \
  X(HaltChannel, int (*)(int))                                             \
  X(Pause, void (*)(int))                                                  \
  X(Resume, void (*)(int))                                                 \
  X(Playing, int (*)(int))                                                 \
  X(Volume, int (*)(int, int))                                             \
  X(PlayMusic, int (*)(Mix_Music*, int))                                   \
  X(FadeInMusicPos, int (*)(Mix_Music*, int, int, double))                 \
  X(HaltMusic, int (*)())                                                  \
  X(PauseMusic, void (*)())                                                \
  X(ResumeMusic, void (*)())                                               \
  X(PlayingMusic, int (*)())                                               \
  X(VolumeMusic, int (*)(int))

// Fields drop the "Mix_" prefix: SDL2_mixer defines some of its names as macros.
struct MixerApi {
#define VIALYN_MIXER_FIELD(name, type) std::type_identity_t<type> name = nullptr;
  VIALYN_MIXER_CALLS(VIALYN_MIXER_FIELD)
#undef VIALYN_MIXER_FIELD
  Mix_Chunk* LoadWAV(const char* file) const { return LoadWAV_RW(SDL_RWFromFile(file, "rb"), 1); }
};

// The table, or null when SDL2_mixer cannot be loaded (MixerLoadError says why). Loaded once per
// process; main thread only, as the rest of the sound code.
const MixerApi* Mixer();
const std::string& MixerLoadError();

}  // namespace eng::audio_detail
