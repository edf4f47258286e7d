// Batched quads: one renderer call per run of a texture, and the picture of drawing them one by one.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

using namespace eng;

namespace {
struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ~Canvas() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  std::vector<uint8_t> Pixels() const {
    auto* p = static_cast<const uint8_t*>(surface->pixels);
    return {p, p + surface->h * surface->pitch};
  }
};

struct Quad {
  int texture;  // 0: none (solid)
  float x, y, size;
  SDL_Color color;
};

void Corners(const Quad& q, SDL_Vertex (&v)[4]) {
  v[0] = {{q.x, q.y}, q.color, {0, 0}};
  v[1] = {{q.x + q.size, q.y}, q.color, {1, 0}};
  v[2] = {{q.x + q.size, q.y + q.size}, q.color, {1, 1}};
  v[3] = {{q.x, q.y + q.size}, q.color, {0, 1}};
}

SDL_Texture* Solid(SDL_Renderer* r, uint32_t argb) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
  uint32_t px[4] = {argb, argb, argb, argb};
  SDL_UpdateTexture(t, nullptr, px, 8);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// Draws the quads batched and one call each; returns the batches used and whether both agree.
uint64_t Compare(const std::vector<Quad>& quads, bool& same) {
  Canvas a, b;
  SDL_Texture* ta[3] = {nullptr, Solid(a.sdl, 0xC0FF0000), Solid(a.sdl, 0x8000FF00)};
  SDL_Texture* tb[3] = {nullptr, Solid(b.sdl, 0xC0FF0000), Solid(b.sdl, 0x8000FF00)};
  uint64_t batches = 0;
  {
    Renderer r(a.sdl);
    for (const auto& q : quads) {
      SDL_Vertex v[4];
      Corners(q, v);
      r.QueueQuad(ta[q.texture], v);
    }
    r.Flush();
    batches = r.DrawCalls();
  }
  SDL_SetRenderDrawBlendMode(b.sdl, SDL_BLENDMODE_BLEND);
  for (const auto& q : quads) {
    SDL_Vertex v[4];
    Corners(q, v);
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(b.sdl, tb[q.texture], v, 4, idx, 6);
  }
  SDL_RenderPresent(a.sdl);
  SDL_RenderPresent(b.sdl);
  same = a.Pixels() == b.Pixels();
  return batches;
}
}  // namespace

TEST(Batching, QuadsOfOneTextureGoTogetherUnlessThatWouldChangeThePicture) {
  const SDL_Color white{255, 255, 255, 255}, half{255, 255, 255, 128};
  struct Case {
    const char* what;
    std::vector<Quad> quads;
    uint64_t batches;
  } cases[] = {
      // Balls and their gloss side by side: two textures alternate but never overlap across pairs.
      {"apart", {{1, 0, 0, 10, white}, {2, 2, 2, 6, white}, {1, 20, 0, 10, white}, {2, 22, 2, 6, white},
                 {1, 40, 0, 10, white}, {2, 42, 2, 6, white}}, 2},
      // The third quad lies under the second: it may not jump before it.
      {"covered", {{1, 0, 0, 20, white}, {2, 10, 10, 20, half}, {1, 15, 15, 20, white}}, 3},
      {"solid fills too", {{0, 0, 0, 8, white}, {1, 30, 30, 8, white}, {0, 10, 0, 8, half}}, 2},
  };
  for (const auto& c : cases) {
    bool same = false;
    EXPECT_EQ(Compare(c.quads, same), c.batches) << c.what;
    EXPECT_TRUE(same) << c.what;
  }
}
