/*
 * Asks the current GL context for its device string and looks for known CPU rasterisers in it.
 */
#include "engine/backend/GlDevice.h"

#include <SDL2/SDL.h>

namespace eng {

std::string GlDeviceName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "";
  // The prefix also admits SDL's opengles and opengles2 renderers.
  if (!info.name || std::string(info.name).rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return "";
  using GetString = const unsigned char* (*)(unsigned int);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* device = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
  return device ? reinterpret_cast<const char*>(device) : "";
}

// Case-sensitive search anywhere in the string; an empty name gives false.
bool IsCpuRasteriser(const std::string& glDevice) {
  for (const char* cpu : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
    if (glDevice.find(cpu) != std::string::npos) return true;
  return false;
}

}  // namespace eng
