/*
 * Fills the table of SDL2_mixer functions on first use, from linked symbols or from the shared
 * library opened at run time. Any failure leaves `ok` false with a message, so Mixer returns null
 * and MixerLoadError holds the reason.
 */
#include "engine/MixerApi.h"

#include <SDL2/SDL_loadso.h>

namespace eng::audio_detail {

namespace {
struct Loaded {
  MixerApi api;
  bool ok = false;
  std::string error;
};

Loaded Load() {
  Loaded l;
#if defined(VIALYN_MIXER_LINKED)
#define VIALYN_MIXER_LINK(name, type) l.api.name = &::Mix_##name;
  VIALYN_MIXER_CALLS(VIALYN_MIXER_LINK)
#undef VIALYN_MIXER_LINK
#else
  void* lib = nullptr;
  for (const char* soname : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"})
    if ((lib = SDL_LoadObject(soname)) != nullptr) break;
  if (!lib) {
    l.error = std::string("the sound library SDL2_mixer cannot be loaded: ") + SDL_GetError();
    return l;
  }
// Returning at the first absent function leaves later entries null; `ok` is still false then, so
// callers do not get the partial table.
#define VIALYN_MIXER_FIND(name, type)                                                       \
  if (void* sym = SDL_LoadFunction(lib, "Mix_" #name)) {                                    \
    l.api.name = reinterpret_cast<type>(sym);                                               \
  } else {                                                                                  \
    l.error = "the sound library SDL2_mixer lacks Mix_" #name ": a newer SDL2_mixer is needed"; \
    return l;                                                                               \
  }
  VIALYN_MIXER_CALLS(VIALYN_MIXER_FIND)
#undef VIALYN_MIXER_FIND
#endif
  l.ok = true;
  return l;
}

const Loaded& Library() {
  // The static keeps a failed result as well, so later calls do not try again.
  static const Loaded loaded = Load();
  return loaded;
}
}  // namespace

const MixerApi* Mixer() {
  const Loaded& l = Library();
  return l.ok ? &l.api : nullptr;
}

const std::string& MixerLoadError() { return Library().error; }

}  // namespace eng::audio_detail
