#pragma once

namespace eng {

// How a window draws: auto takes OpenGL unless its only device is a CPU rasteriser, and SDL's software
// renderer on the window's own framebuffer then.
enum class RendererChoice { Auto, Gl, Software };

}  // namespace eng
