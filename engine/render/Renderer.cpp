#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <map>
#include <set>

#include "engine/Texture.h"
#include "engine/render/Shapes.h"
#include "engine/render/TextLayout.h"

namespace eng {

namespace {
uint64_t g_nextGeneration = 1;
std::map<SDL_Renderer*, uint64_t>& LiveMap() {
  static std::map<SDL_Renderer*, uint64_t> m;
  return m;
}
std::set<uint64_t>& Alive() {
  static std::set<uint64_t> s;
  return s;
}
constexpr int64_t kKeepFrames = 180;  // cached pictures unused this long are dropped
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), generation_(g_nextGeneration++) {
  LiveMap()[sdl] = generation_;
  Alive().insert(generation_);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
  shapes_.clear();
  texts_.clear();
  Alive().erase(generation_);
  if (auto it = LiveMap().find(sdl_); it != LiveMap().end() && it->second == generation_) LiveMap().erase(it);
}

bool Renderer::IsGenerationAlive(uint64_t g) { return Alive().count(g) > 0; }

uint64_t Renderer::GenerationOf(SDL_Renderer* sdl) {
  auto it = LiveMap().find(sdl);
  return it == LiveMap().end() ? 0 : it->second;
}

int Renderer::Width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return w;
}

int Renderer::Height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return h;
}

void Renderer::Clear(Color c) {
  SetClip(0, 0, 0, 0);
  SDL_SetRenderDrawColor(sdl_, static_cast<Uint8>(std::lround(c.r * 255)), static_cast<Uint8>(std::lround(c.g * 255)),
                         static_cast<Uint8>(std::lround(c.b * 255)), 255);
  SDL_RenderClear(sdl_);
}

void Renderer::SetClip(int x, int y, int w, int h) {
  clip_[0] = x;
  clip_[1] = y;
  clip_[2] = w > 0 && h > 0 ? w : 0;
  clip_[3] = w > 0 && h > 0 ? h : 0;
  if (w <= 0 || h <= 0) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  SDL_Rect r{x, y, w, h};
  SDL_RenderSetClipRect(sdl_, &r);
}

Texture* Renderer::ShapeTexture(const ShapeStyle& s, int w, int h) {
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  std::string key = std::to_string(static_cast<int>(s.shape)) + ":" + std::to_string(w) + "x" + std::to_string(h) + ":" +
                    std::to_string(std::lround(s.cornerRadius * 4)) + ":" + std::to_string(std::lround(s.ringWidth * 4)) +
                    (s.shaded ? ":s" : "");
  auto& e = shapes_[key];
  if (!e.tex) {
    auto px = shapes::Render(s, w, h);
    e.tex = Texture::FromRgba(w, h, px.data());
  }
  e.lastUsed = frame_;
  return e.tex.get();
}

namespace {
int Ladder(int v) {
  if (v <= 64) return v;
  double steps = std::round(std::log(v / 64.0) / std::log(1.04));
  return static_cast<int>(std::lround(64.0 * std::pow(1.04, steps)));
}
}  // namespace

Texture* Renderer::ShapeFor(const ShapeStyle& style, int ew, int eh, float& k, int& w, int& h) {
  std::string key = std::to_string(static_cast<int>(style.shape)) + ":" + std::to_string(ew) + "x" + std::to_string(eh) +
                    ":" + std::to_string(std::lround(style.cornerRadius * 4)) + ":" +
                    std::to_string(std::lround(style.ringWidth * 4)) + (style.shaded ? ":s" : "");
  auto it = asked_.find(key);
  bool steady = it != asked_.end() && frame_ - it->second <= 1;
  asked_[key] = frame_;
  w = steady ? ew : Ladder(ew);
  h = steady ? eh : Ladder(eh);
  k = std::min(static_cast<float>(w) / ew, static_cast<float>(h) / eh);
  ShapeStyle px = style;
  px.cornerRadius *= k;
  px.ringWidth *= k;
  return ShapeTexture(px, w, h);
}

Texture* Renderer::HighlightTexture(const ShapeStyle& s, int w, int h) {
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  std::string key = "hl" + std::to_string(static_cast<int>(s.shape)) + ":" + std::to_string(w) + "x" + std::to_string(h) +
                    ":" + std::to_string(std::lround(s.cornerRadius * 4));
  auto& e = shapes_[key];
  if (!e.tex) {
    auto px = shapes::Highlight(s, w, h);
    e.tex = Texture::FromRgba(w, h, px.data());
  }
  e.lastUsed = frame_;
  return e.tex.get();
}

Texture* Renderer::GradientTexture(Color top, Color bottom) {
  auto q = [](float v) { return std::to_string(std::lround(v * 1000.f)); };
  std::string key = "grad:" + q(top.r) + "," + q(top.g) + "," + q(top.b) + "," + q(top.a) + ":" + q(bottom.r) + "," +
                    q(bottom.g) + "," + q(bottom.b) + "," + q(bottom.a);
  auto& e = shapes_[key];
  if (!e.tex) {
    constexpr int kRows = 256;
    std::vector<uint8_t> px(2 * kRows * 4);
    for (int y = 0; y < kRows; ++y) {
      Color c = Lerp(top, bottom, static_cast<float>(y) / (kRows - 1));
      for (int x = 0; x < 2; ++x) {
        uint8_t* p = &px[static_cast<size_t>(y * 2 + x) * 4];
        p[0] = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.f, 1.f) * 255));
        p[1] = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.f, 1.f) * 255));
        p[2] = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.f, 1.f) * 255));
        p[3] = static_cast<uint8_t>(std::lround(std::clamp(c.a, 0.f, 1.f) * 255));
      }
    }
    e.tex = Texture::FromRgba(2, kRows, px.data());
  }
  e.lastUsed = frame_;
  return e.tex.get();
}

Texture* Renderer::RadialTexture(Texture* picture, const ShapeStyle* style, int w, int h, float fraction,
                                 bool clockwise, int origin) {
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  int q = static_cast<int>(std::lround(std::clamp(fraction, 0.f, 1.f) * 1024.f));
  std::string key = "pie:" + std::to_string(reinterpret_cast<uintptr_t>(picture)) + ":" +
                    (style ? std::to_string(static_cast<int>(style->shape)) + ":" + std::to_string(std::lround(style->cornerRadius)) : "") +
                    ":" + std::to_string(w) + "x" + std::to_string(h) + ":" + std::to_string(q) + (clockwise ? "c" : "a") +
                    std::to_string(origin);
  auto& e = shapes_[key];
  if (!e.tex) {
    std::vector<uint8_t> px;
    if (picture && picture->Surface()) {
      SDL_Surface* s = picture->Surface();  // RGBA32
      px.resize(static_cast<size_t>(w) * h * 4);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          int sx = std::min(s->w - 1, x * s->w / w), sy = std::min(s->h - 1, y * s->h / h);
          const uint8_t* sp = static_cast<const uint8_t*>(s->pixels) + sy * s->pitch + sx * 4;
          std::copy(sp, sp + 4, &px[(static_cast<size_t>(y) * w + x) * 4]);
        }
    } else {
      px = shapes::Render(style ? *style : ShapeStyle{}, w, h);
    }
    // Angles measured like a clock face from the origin side; keep what the sweep covers.
    const float kTwoPi = 6.28318530718f;
    float start = origin == 0 ? -1.5707963f : origin == 1 ? 0.f : origin == 2 ? 1.5707963f : 3.14159265f;
    float sweep = std::clamp(fraction, 0.f, 1.f) * kTwoPi;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float dx = x + 0.5f - w * 0.5f, dy = h * 0.5f - (y + 0.5f);
        float a = std::atan2(dy, dx) - start;  // counter-clockwise from the origin
        if (clockwise) a = -a;
        a = std::fmod(a, kTwoPi);
        if (a < 0) a += kTwoPi;
        if (a > sweep) px[(static_cast<size_t>(y) * w + x) * 4 + 3] = 0;
      }
    e.tex = Texture::FromRgba(w, h, px.data());
  }
  e.lastUsed = frame_;
  return e.tex.get();
}

Texture* Renderer::SvgAt(const std::string& file, int w, int h) {
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  std::string key = "svg:" + std::to_string(w) + "x" + std::to_string(h) + ":" + file;
  auto& e = shapes_[key];
  if (!e.tex) e.tex = Texture::FromFile(file, w, h);
  e.lastUsed = frame_;
  return e.tex.get();
}

Texture* Renderer::TextTexture(const TextRequest& r) {
  if (r.text.empty() || r.pixelSize <= 0) return nullptr;
  std::string key = r.family + "|" + std::to_string(r.pixelSize) + "|" + (r.bold ? "b" : "r") + "|" +
                    std::to_string(r.wrapWidth) + "|" + std::to_string(r.align) + "|" + std::to_string(r.outline) + "|" +
                    r.text;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    Entry e;
    e.tex = Texture::FromSurface(text::Render(r));
    it = texts_.emplace(key, std::move(e)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.tex.get();
}

void Renderer::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = asked_.begin(); it != asked_.end();) {
    if (frame_ - it->second > 2) it = asked_.erase(it);
    else ++it;
  }
  for (auto* m : {&shapes_, &texts_})
    for (auto it = m->begin(); it != m->end();) {
      if (frame_ - it->second.lastUsed > kKeepFrames) it = m->erase(it);
      else ++it;
    }
}

bool Renderer::MeasureText(const TextRequest& req, int& w, int& h) { return text::Measure(req, w, h); }

}  // namespace eng
