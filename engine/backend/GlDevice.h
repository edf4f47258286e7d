#pragma once
// Which device an OpenGL renderer draws on, and whether that device is the CPU itself: a CPU
// rasteriser fills every pixel on the main cores, where SDL's software renderer does the same work
// with fewer steps.
#include <string>

struct SDL_Renderer;

namespace eng {

// The GL_RENDERER string of an OpenGL renderer whose context is current; empty for any other renderer.
std::string GlDeviceName(SDL_Renderer* renderer);
// Mesa's llvmpipe and softpipe, SwiftShader, and the like.
bool IsCpuRasteriser(const std::string& glDevice);

}  // namespace eng
