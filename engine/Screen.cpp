/*
 * Forwards size queries to the engine and the sleep choice to SDL, remembering that choice in a
 * file-wide flag.
 */
#include "engine/Screen.h"

#include <SDL2/SDL.h>

#include "engine/Engine.h"

namespace eng {

namespace {
bool g_keepAwake = false;
}

int Screen::Width() { return Engine::Get().ScreenWidth(); }
int Screen::Height() { return Engine::Get().ScreenHeight(); }
RectF Screen::SafeArea() { return {0.f, 0.f, static_cast<float>(Width()), static_cast<float>(Height())}; }

void Screen::SetKeepAwake(bool awake) {
  g_keepAwake = awake;
  // Until SDL's video subsystem is up, only the flag changes.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (awake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }
}

bool Screen::KeepAwake() { return g_keepAwake; }

}  // namespace eng
