// Preloaded by first_present.py into the game and the yardstick alike: writes the monotonic clock's
// time at the end of a program's first SDL_RenderPresent to the file VIALYN_FIRST_PRESENT_STAMP names,
// so the start to the first shown frame is timed apart from the quit that follows it. C, so that it
// brings no C++ runtime into the yardstick.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

struct SDL_Renderer;

void SDL_RenderPresent(struct SDL_Renderer* renderer) {
  typedef void (*Present)(struct SDL_Renderer*);
  static Present real;
  static int stamped;
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  if (real) real(renderer);
  if (stamped) return;
  stamped = 1;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* path = getenv("VIALYN_FIRST_PRESENT_STAMP");
  if (!path || !*path) return;
  FILE* f = fopen(path, "w");
  if (!f) return;
  fprintf(f, "%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
  fclose(f);
}
