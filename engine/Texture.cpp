#include "engine/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SvgGradients.h"

namespace eng {

namespace {
uint64_t g_nextTextureId = 1;
}  // namespace

std::shared_ptr<Texture> Texture::FromFile(const std::string& file, int svgWidth, int svgHeight) {
  SDL_Surface* s = nullptr;
  bool svg = file.size() > 4 && (file.compare(file.size() - 4, 4, ".svg") == 0 || file.compare(file.size() - 4, 4, ".SVG") == 0);
  if (svg) {
    // Read as text first: the reader needs the gradients' bounding-box numbers as percentages.
    size_t size = 0;
    if (void* raw = SDL_LoadFile(file.c_str(), &size)) {
      std::string text = WithBoundingBoxGradientsAsPercentages(std::string(static_cast<const char*>(raw), size));
      SDL_free(raw);
      if (SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()))) {
        s = IMG_LoadSizedSVG_RW(rw, svgWidth, svgHeight);
        SDL_RWclose(rw);
      }
    }
  } else {
    s = IMG_Load(file.c_str());
  }
  if (!s) return nullptr;
  auto t = FromSurface(s);
  if (t && svg) t->svgSource_ = file;
  return t;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
  }
  std::shared_ptr<Texture> t(new Texture());
  t->id_ = g_nextTextureId++;
  t->surface_ = rgba;
  t->w_ = rgba->w;
  t->h_ = rgba->h;
  return t;
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, const uint8_t* rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, rgba + static_cast<size_t>(y) * width * 4,
                static_cast<size_t>(width) * 4);
  return FromSurface(s);
}

Texture::~Texture() {
  // A renderer destroys its textures with it; only free ours while that renderer lives.
  if (gpu_ && Renderer::IsGenerationAlive(gpuGeneration_)) SDL_DestroyTexture(gpu_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer) {
  if (!renderer || !surface_) return nullptr;
  uint64_t gen = Renderer::GenerationOf(renderer);
  if (gpu_ && gpuGeneration_ == gen && Renderer::IsGenerationAlive(gen)) return gpu_;
  if (gpu_ && Renderer::IsGenerationAlive(gpuGeneration_)) SDL_DestroyTexture(gpu_);
  // Some renderers blit much faster from one layout (the software one from its target's).
  Uint32 format = Renderer::UploadFormatOf(renderer);
  if (format && format != surface_->format->format) {
    if (SDL_Surface* c = SDL_ConvertSurfaceFormat(surface_, format, 0)) {
      gpu_ = SDL_CreateTextureFromSurface(renderer, c);
      SDL_FreeSurface(c);
    }
  } else {
    gpu_ = SDL_CreateTextureFromSurface(renderer, surface_);
  }
  gpuGeneration_ = gen;
  if (gpu_) {
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu_, SDL_ScaleModeLinear);
  }
  return gpu_;
}

}  // namespace eng
