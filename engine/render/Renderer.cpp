/*
 * Turns drawing requests into SDL calls and caches the pictures they need. With an accelerated
 * renderer, quads gather in batches that Flush submits as geometry. With a software one, steps are
 * recorded between Clear and EndFrame, paired with those of the previous frame, and where possible
 * just the differing places are painted. Cached pictures carry the number of the frame that last
 * used them; EndFrame and KeepLastFrame advance that number, and Age drops what has gone stale. A
 * frame must open with Clear and close with EndFrame, since frame size, recording and ageing hang
 * on that pair.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <vector>
#include <map>
#include <set>

#include "engine/Texture.h"
#include "engine/render/Shapes.h"
#include "engine/render/TextLayout.h"

namespace eng {

namespace {
// Starts at 1 so that GenerationOf can return 0 for a renderer nobody has registered.
uint64_t g_nextGeneration = 1;
// The newest generation made for each SDL renderer. A later renderer may get the address of a
// destroyed one, so the pointer alone does not identify it; the generation does.
std::map<SDL_Renderer*, uint64_t>& LiveMap() {
  static std::map<SDL_Renderer*, uint64_t> m;
  return m;
}
std::map<SDL_Renderer*, uint32_t>& UploadFormats() {
  static std::map<SDL_Renderer*, uint32_t> m;
  return m;
}
// Generations whose Renderer object still exists, whatever LiveMap now says about their SDL
// pointer.
std::set<uint64_t>& Alive() {
  static std::set<uint64_t> s;
  return s;
}
constexpr int64_t kKeepFrames = 180;  // cached pictures unused this long are dropped
// Software only: a shape of 300x200 (60000 pixels) is made at its exact size at once, one of
// 300x300 (90000) first goes through Ladder.
constexpr int kExactShapePixels = 256 * 256;
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, uint32_t targetFormat) : sdl_(sdl), generation_(g_nextGeneration++) {
  LiveMap()[sdl] = generation_;
  Alive().insert(generation_);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  // A failed query leaves software_ false, so the renderer then takes the batched geometry path.
  software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // The software blitter has fast paths only for 8-bit ARGB sources over targets with the same colour
  // layout (window surfaces and our off-screen frames); other layouts go through a generic per-pixel loop.
  uint32_t format = 0;
  if (software_) {
    SDL_Window* win = SDL_RenderGetWindow(sdl_);
    // The caller's format wins over the window's. With neither, the target is unknown and the
    // choice below falls to ARGB.
    uint32_t target = targetFormat ? targetFormat
                      : win        ? SDL_GetWindowPixelFormat(win)
                                   : static_cast<uint32_t>(SDL_PIXELFORMAT_UNKNOWN);
    format = target == SDL_PIXELFORMAT_ABGR8888 || target == SDL_PIXELFORMAT_BGR888
                 ? static_cast<uint32_t>(SDL_PIXELFORMAT_ABGR8888)
                 : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888);
  }
  // Stays 0 for an accelerated renderer, which has no preferred layout here.
  UploadFormats()[sdl_] = format;
}

// The pictures go first, while this generation still counts as alive and its upload format can
// still be looked up.
Renderer::~Renderer() {
  shapes_.clear();
  texts_.clear();
  Alive().erase(generation_);
  // If a newer Renderer was made over the same SDL pointer, the entries are now its own and must
  // stay; the generation check tells the two cases apart.
  if (auto it = LiveMap().find(sdl_); it != LiveMap().end() && it->second == generation_) {
    LiveMap().erase(it);
    UploadFormats().erase(sdl_);
  }
}

// Returns 0 both for an unregistered renderer and for an accelerated one.
uint32_t Renderer::UploadFormatOf(SDL_Renderer* sdl) {
  auto it = UploadFormats().find(sdl);
  return it == UploadFormats().end() ? 0 : it->second;
}

bool Renderer::IsGenerationAlive(uint64_t g) { return Alive().count(g) > 0; }

uint64_t Renderer::GenerationOf(SDL_Renderer* sdl) {
  auto it = LiveMap().find(sdl);
  return it == LiveMap().end() ? 0 : it->second;
}

// Within a frame this is the size Clear read, so a target resized halfway through is noticed at
// the next Clear.
int Renderer::Width() const {
  if (inFrame_) return frameSize_[0];  // asked for by every drawn picture
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return w;
}

int Renderer::Height() const {
  if (inFrame_) return frameSize_[1];
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return h;
}

void Renderer::Clear(Color c) {
  // For example, a frame drawn as number 10 and kept until frame_ is 15: stamps of 10 become 14,
  // so the kept frames do not count as a gap in use. Stamps older than 10 are left to age. A
  // negative lastDrawn_ skips all this.
  if (lastDrawn_ >= 0 && lastDrawn_ != frame_ - 1) {
    // After frames kept as they were: the pictures on show were in use all along, as if asked for
    // in each of those frames.
    for (auto& kv : asked_)
      if (kv.second == lastDrawn_) kv.second = frame_ - 1;
    for (auto& kv : shapes_)
      if (kv.second.lastUsed == lastDrawn_) kv.second.lastUsed = frame_ - 1;
    for (auto& kv : texts_)
      if (kv.second.lastUsed == lastDrawn_) kv.second.lastUsed = frame_ - 1;
    lastDrawn_ = frame_ - 1;
  }
  used_ = 0;  // anything still queued would be painted over
  SDL_GetRendererOutputSize(sdl_, &frameSize_[0], &frameSize_[1]);
  inFrame_ = true;
  // Colour components must lie in 0..1, as they are not clamped here. The background is opaque
  // whatever alpha is given.
  const SDL_Color clear{static_cast<Uint8>(std::lround(c.r * 255)), static_cast<Uint8>(std::lround(c.g * 255)),
                        static_cast<Uint8>(std::lround(c.b * 255)), 255};
  if (software_) {
    // Recording is off during this call so that the clip reset reaches SDL itself instead of
    // waiting to be stored with later steps.
    recording_ = false;
    SetClip(0, 0, 0, 0);
    recording_ = true;
    // True until something in the frame is drawn with a passing substitute: ShapeFor and Tinted
    // clear it when a better picture will follow. HoldsFrameOf refuses to keep an unsettled frame.
    settled_ = true;
    // A checking frame paints nothing, so the mark still describes the picture on show and must
    // survive.
    if (!checking_) marked_ = false;
    // After the swap in PaintRecording these lists hold the frame before last. Clearing keeps
    // their storage for reuse.
    cur_.cmds.clear();
    cur_.vertices.clear();
    cur_.labels.clear();
    cur_.clear = clear;
    cur_.width = frameSize_[0];
    cur_.height = frameSize_[1];
    return;
  }
  SetClip(0, 0, 0, 0);
  SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(sdl_);
}

// Queued quads were meant for the old clip, so they are flushed before it changes.
void Renderer::SetClip(int x, int y, int w, int h) {
  Flush();
  clip_[0] = x;
  clip_[1] = y;
  // A width or height of zero or less means no clip at all, not an empty one: 10x0 is stored as
  // 0x0 and lets everything through.
  clip_[2] = w > 0 && h > 0 ? w : 0;
  clip_[3] = w > 0 && h > 0 ? h : 0;
  if (Recordable()) return;  // recorded with each step
  if (w <= 0 || h <= 0) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  SDL_Rect r{x, y, w, h};
  SDL_RenderSetClipRect(sdl_, &r);
}

namespace {
// Folds one word into a running hash. The result depends on order, so the same values in other
// fields give another hash.
uint64_t MixWord(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdull;
}
}  // namespace

size_t Renderer::PicKeyHash::operator()(const PicKey& k) const {
  // Small whole numbers mostly: cheap steps, then one thorough mix.
  uint64_t h = k.kind;
  // The rotation by 7 bits makes the slot matter: without it, a picture of 10x20 and one of 20x10
  // would hash alike.
  for (int64_t v : k.v) h = ((h << 7) | (h >> 57)) ^ static_cast<uint64_t>(v);
  if (!k.file.empty()) h ^= std::hash<std::string>{}(k.file);
  return static_cast<size_t>(MixWord(MixWord(0, h), h >> 32));
}

size_t Renderer::TextHash::operator()(const TextRequest& r) const {
  uint64_t h = std::hash<std::string>{}(r.text);
  h = MixWord(h, std::hash<std::string>{}(r.family));
  h = MixWord(h, static_cast<uint64_t>(r.pixelSize));
  h = MixWord(h, static_cast<uint64_t>(r.wrapWidth));
  // Alignment is moved past the bold bit so both fit one word without clashing: alignment 1 with
  // bold 1 gives 5.
  h = MixWord(h, static_cast<uint64_t>(r.align) * 4 + static_cast<uint64_t>(r.bold));
  h = MixWord(h, static_cast<uint64_t>(r.outline));
  return static_cast<size_t>(h);
}

namespace {
// The key of a shape's picture: sizes whole, corner radius and ring width to a quarter pixel.
void ShapeKey(int64_t (&v)[10], const ShapeStyle& s, int w, int h) {
  v[0] = static_cast<int64_t>(s.shape);
  v[1] = w;
  v[2] = h;
  // Radii of 3.0 and 3.1 both give 12, so they share whichever picture was made first.
  v[3] = std::lround(s.cornerRadius * 4);
  v[4] = std::lround(s.ringWidth * 4);
  v[5] = s.shaded;
}
// Colours to a thousandth.
void ColourKey(int64_t* v, Color c) {
  v[0] = std::lround(c.r * 1000.f);
  v[1] = std::lround(c.g * 1000.f);
  v[2] = std::lround(c.b * 1000.f);
  v[3] = std::lround(c.a * 1000.f);
}
}  // namespace

// Returns the cached picture, making it on first use. The cache owns it and may drop it when a
// frame ends, so callers should ask again each frame rather than keep the pointer.
Texture* Renderer::ShapeTexture(const ShapeStyle& s, int w, int h) {
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  PicKey key;
  ShapeKey(key.v, s, w, h);
  // This makes an empty entry for a new key. If no picture comes of it, the entry stays empty and
  // the next call tries again.
  auto& e = shapes_[key];
  if (!e.tex) {
    e.tex = Texture::Generated(w, h, [&](uint8_t* px, size_t pitch) { shapes::RenderInto(s, w, h, px, pitch); });
  }
  e.lastUsed = frame_;
  return e.tex.get();
}

namespace {
// Rounds sizes above 64 to steps of four percent, so a shape that is growing or shrinking reuses a
// few pictures instead of needing one per pixel of change. 97 to 100 all round to 11 steps and
// give 99; 101 rounds to 12 steps and gives 102.
int Ladder(int v) {
  if (v <= 64) return v;
  double steps = std::round(std::log(v / 64.0) / std::log(1.04));
  return static_cast<int>(std::lround(64.0 * std::pow(1.04, steps)));
}
}  // namespace

// Picks the picture for a shape shown at ew by eh pixels. A size not asked for recently gets a
// Ladder size, to be stretched; once the same size is asked for again soon after, the exact one is
// made. The chosen size and the scale k go back to the caller.
Texture* Renderer::ShapeFor(const ShapeStyle& style, int ew, int eh, float& k, int& w, int& h) {
  PicKey key;
  ShapeKey(key.v, style, ew, eh);
  auto [it, fresh] = asked_.try_emplace(key, frame_);
  // The old stamp must be read before it is renewed below, or every size seen before would look
  // steady.
  bool steady = !fresh && Recent(it->second);
  it->second = frame_;
  // The software renderer stretches pictures slowly (and a shape made for a small size costs little to
  // make), so small shapes are always made at the size shown there.
  bool exact = steady || (software_ && ew * eh <= kExactShapePixels);
  w = exact ? ew : Ladder(ew);
  h = exact ? eh : Ladder(eh);
  if (w != ew || h != eh) settled_ = false;  // the next frame takes the exact size
  // The smaller of the two ratios, so corners and rings shrink with the picture: 100x100 drawn
  // from 99x99 gives k = 0.99, and a radius of 10 becomes 9.9.
  k = std::min(static_cast<float>(w) / ew, static_cast<float>(h) / eh);
  ShapeStyle px = style;
  px.cornerRadius *= k;
  px.ringWidth *= k;
  return ShapeTexture(px, w, h);
}

// Keyed by shape, size and corner radius alone, so styles that differ just in ring width or
// shading share one highlight.
Texture* Renderer::HighlightTexture(const ShapeStyle& s, int w, int h) {
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  PicKey key;
  key.kind = PicKey::Highlight;
  key.v[0] = static_cast<int64_t>(s.shape);
  key.v[1] = w;
  key.v[2] = h;
  key.v[3] = std::lround(s.cornerRadius * 4);
  auto& e = shapes_[key];
  if (!e.tex) {
    e.tex = Texture::Generated(w, h, [&](uint8_t* px, size_t pitch) { shapes::HighlightInto(s, w, h, px, pitch); });
  }
  e.lastUsed = frame_;
  return e.tex.get();
}

// A gradient two pixels wide and 256 rows high, independent of the size drawn, so one picture
// serves every rectangle with these colours. GradientAt makes the exact-size kind.
Texture* Renderer::GradientTexture(Color top, Color bottom) {
  PicKey key;
  key.kind = PicKey::Gradient;
  ColourKey(&key.v[0], top);
  ColourKey(&key.v[4], bottom);
  auto& e = shapes_[key];
  if (!e.tex) {
    constexpr int kRows = 256;
    std::vector<uint8_t> px(2 * kRows * 4);
    for (int y = 0; y < kRows; ++y) {
      // Dividing by 255 and not 256 makes row 0 exactly the top colour and the last row exactly
      // the bottom one.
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

// Cuts a pie out of a picture or shape on the CPU by clearing the alpha outside the sweep. Each
// step of the fraction at each size is a cached picture of its own, so an animated pie leaves many
// behind for EndFrame and Age to remove.
Texture* Renderer::RadialTexture(Texture* picture, const ShapeStyle* style, int w, int h, float fraction,
                                 bool clockwise, int origin) {
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  // The fraction is keyed in steps of 1/1024: 0.5 and 0.5004 both give 512 and share the cut made
  // for whichever came first.
  int q = static_cast<int>(std::lround(std::clamp(fraction, 0.f, 1.f) * 1024.f));
  PicKey key;
  key.kind = PicKey::Pie;
  key.v[0] = picture ? static_cast<int64_t>(picture->Id()) : 0;  // an address is reused once freed; an id is not
  key.v[1] = style ? 1 : 0;
  key.v[2] = style ? static_cast<int64_t>(style->shape) : 0;
  key.v[3] = style ? std::lround(style->cornerRadius) : 0;
  key.v[4] = w;
  key.v[5] = h;
  key.v[6] = q;
  key.v[7] = clockwise;
  key.v[8] = origin;
  auto& e = shapes_[key];
  if (!e.tex) {
    std::vector<uint8_t> px;
    // Pixels are taken from the nearest source pixel, without smoothing. A picture that has no
    // surface falls through to the shape branch, where a missing style means a plain rectangle.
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
    // Angles have y pointing up, so origin 0 starts at the bottom, 1 at the right, 2 at the top
    // and other values at the left.
    float start = origin == 0 ? -1.5707963f : origin == 1 ? 0.f : origin == 2 ? 1.5707963f : 3.14159265f;
    float sweep = std::clamp(fraction, 0.f, 1.f) * kTwoPi;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Measured from pixel centres, with y flipped because rows count downwards.
        float dx = x + 0.5f - w * 0.5f, dy = h * 0.5f - (y + 0.5f);
        float a = std::atan2(dy, dx) - start;  // counter-clockwise from the origin
        if (clockwise) a = -a;
        a = std::fmod(a, kTwoPi);
        if (a < 0) a += kTwoPi;
        // Clockwise from the top with fraction 0.25, the sweep is a quarter turn. A pixel straight
        // to the right is a quarter turn away and stays; one straight to the left comes out at
        // three quarters and turns transparent. Colour bytes are left alone.
        if (a > sweep) px[(static_cast<size_t>(y) * w + x) * 4 + 3] = 0;
      }
    e.tex = Texture::FromRgba(w, h, px.data());
  }
  e.lastUsed = frame_;
  return e.tex.get();
}

// Each file and size pair has its own picture, so vector art is made anew for the size shown
// instead of being stretched.
Texture* Renderer::SvgAt(const std::string& file, int w, int h) {
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  PicKey key;
  key.kind = PicKey::Svg;
  key.v[0] = w;
  key.v[1] = h;
  key.file = file;
  auto& e = shapes_[key];
  if (!e.tex) e.tex = Texture::FromFile(file, w, h);
  e.lastUsed = frame_;
  return e.tex.get();
}

// Returns a copy of the picture with the tint multiplied in, or null when the source has no pixels
// in memory or the tint is too new to be worth a copy. On null the caller has to tint in another
// way. With now set, the copy is made at the first request.
Texture* Renderer::Tinted(Texture& picture, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool now) {
  SDL_Surface* src = picture.Surface();  // RGBA32
  if (!src) return nullptr;
  PicKey key;
  key.kind = PicKey::Tint;
  key.v[0] = static_cast<int64_t>(picture.Id());
  // Red is widened before the shift because a value of 128 or more moved up by 24 bits would not
  // fit a signed 32-bit int.
  key.v[1] = (static_cast<int64_t>(r) << 24) | (g << 16) | (b << 8) | a;
  // A lookup that inserts nothing, so a tint turned away below leaves no empty entry in the cache.
  auto found = shapes_.find(key);
  if (found == shapes_.end()) {
    auto [it, fresh] = asked_.try_emplace(key, frame_);
    bool steady = !fresh && Recent(it->second);
    it->second = frame_;
    if (!steady && !now) {
      settled_ = false;  // the next frame draws the tinted copy
      return nullptr;
    }
    const int w = src->w, h = src->h;
    // The same rounding as the blitter's own modulation, looked up per channel.
    const unsigned mod[4] = {r, g, b, a};
    // One table per channel replaces a division per byte. A value of 200 under a modulation of 128
    // gives 25600 / 255, cut down to 100.
    uint8_t times[4][256];
    for (int c = 0; c < 4; ++c)
      for (unsigned v = 0; v < 256; ++v) times[c][v] = static_cast<uint8_t>(v * mod[c] / 255);
    Entry e;
    e.tex = Texture::Generated(w, h, [&](uint8_t* px, size_t pitch) {
      for (int y = 0; y < h; ++y) {
        const uint8_t* sp = static_cast<const uint8_t*>(src->pixels) + static_cast<size_t>(y) * src->pitch;
        uint8_t* dp = px + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < w * 4; x += 4)
          for (int c = 0; c < 4; ++c) dp[x + c] = times[c][sp[x + c]];
      }
    });
    // Only this renderer draws the copy and nothing tints it again: keep its pixels once, in the renderer.
    if (e.tex) e.tex->MoveToRenderer(sdl_);
    found = shapes_.emplace(key, std::move(e)).first;
  }
  found->second.lastUsed = frame_;
  return found->second.tex.get();
}

Texture* Renderer::GradientAt(Color top, Color bottom, int w, int h) {
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  PicKey key;
  key.kind = PicKey::GradientAt;
  ColourKey(&key.v[0], top);
  ColourKey(&key.v[4], bottom);
  key.v[8] = w;
  key.v[9] = h;
  auto& e = shapes_[key];
  if (!e.tex) {
    // Filled in place, one colour per row: a full-screen one is megabytes, made while the first
    // frame waits, so it is written once and not staged through a second buffer.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The empty entry stays without a new stamp, and the next request tries the allocation again.
    if (!s) return nullptr;
    // At a height of 256 the formula below comes to y / 255, the same rows as GradientTexture.
    // Taller pictures would start slightly below 0 and end above 1, hence the clamp; a single row
    // gets the halfway colour.
    for (int y = 0; y < h; ++y) {
      // Row centres, as a smooth stretch of the top and bottom rows would sample them.
      float t = std::clamp(((y + 0.5f) * 256.f / h - 0.5f) / 255.f, 0.f, 1.f);
      Color c = Lerp(top, bottom, t);
      const uint8_t rgba[4] = {static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.f, 1.f) * 255)),
                               static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.f, 1.f) * 255)),
                               static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.f, 1.f) * 255)),
                               static_cast<uint8_t>(std::lround(std::clamp(c.a, 0.f, 1.f) * 255))};
      uint32_t pixel;
      // Copying the bytes keeps them in R, G, B, A order in memory on either byte order, which is
      // what RGBA32 means.
      std::memcpy(&pixel, rgba, 4);
      // Rows are found by pitch since a surface may pad them beyond w * 4 bytes.
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
      std::fill_n(row, w, pixel);
    }
    e.tex = Texture::FromSurface(s);
  }
  e.lastUsed = frame_;
  return e.tex.get();
}

Texture* Renderer::TextTexture(const TextRequest& r) {
  if (r.text.empty() || r.pixelSize <= 0) return nullptr;
  auto it = texts_.find(r);
  // Text is laid out once per distinct request. The result is stored even if it is null, so a
  // request that yields no picture is not rendered again until its entry is dropped.
  if (it == texts_.end()) {
    Entry e;
    e.tex = Texture::FromSurface(text::Render(r));
    it = texts_.emplace(r, std::move(e)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.tex.get();
}

// Walks both caches in full; EndFrame calls it once for each frame it paints.
size_t Renderer::CachedBytes() const {
  size_t bytes = 0;
  for (auto& kv : shapes_)
    if (kv.second.tex) bytes += kv.second.tex->HeldBytes();
  for (auto& kv : texts_)
    if (kv.second.tex) bytes += kv.second.tex->HeldBytes();
  return bytes;
}

namespace {
// Strict comparisons: rectangles that merely share an edge do not overlap, so neighbouring tiles
// can still be reordered.
bool Overlap(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
SDL_FRect Union(const SDL_FRect& a, const SDL_FRect& b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}
// How many batches back a quad may look for one of its texture.
constexpr size_t kBatchLookBack = 12;
}  // namespace

// Adds a quad to an earlier batch of the same texture when that cannot change the picture, to save
// draw calls. With batches of textures 1 and 2 queued, another quad of texture 1 joins the first
// batch if it touches no quad of the second; otherwise it opens a new batch on top.
void Renderer::QueueQuad(SDL_Texture* texture, const SDL_Vertex (&v)[4]) {
  ++quads_;
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (const auto& p : v) {
    x0 = std::min(x0, p.position.x);
    x1 = std::max(x1, p.position.x);
    y0 = std::min(y0, p.position.y);
    y1 = std::max(y1, p.position.y);
  }
  SDL_FRect box{x0, y0, x1 - x0, y1 - y0};
  Batch* into = nullptr;
  // Goes from the newest batch backwards, because each batch passed over is one the quad would
  // slip beneath. A null texture matches as well, so solid quads gather too.
  for (size_t i = used_, looked = 0; i-- > 0 && looked < kBatchLookBack; ++looked) {
    Batch& b = batches_[i];
    if (b.texture == texture) {
      into = &b;
      break;
    }
    // Drawn after the batch sought: the quad may not move before anything of it that it covers.
    if (Overlap(b.bounds, box)) {
      bool covers = false;
      // The batch's bounds may span mostly empty space, for instance between two far corners, so
      // an overlap there is settled quad by quad.
      for (const auto& q : b.quads)
        if (Overlap(q, box)) {
          covers = true;
          break;
        }
      if (covers) break;
    }
  }
  if (!into) {
    // Batches beyond used_ are leftovers from earlier flushes, kept for their storage. That is why
    // a reused one is emptied below.
    if (used_ == batches_.size()) batches_.emplace_back();
    into = &batches_[used_++];
    into->texture = texture;
    into->vertices.clear();
    into->indices.clear();
    into->quads.clear();
    into->bounds = box;
  }
  int base = static_cast<int>(into->vertices.size());
  into->vertices.insert(into->vertices.end(), std::begin(v), std::end(v));
  // The corners must come in order round the quad: two triangles share the diagonal from 0 to 2.
  // The second quad of a batch has base 4 and gets 4, 5, 6, 4, 6, 7.
  for (int k : {0, 1, 2, 0, 2, 3}) into->indices.push_back(base + k);
  into->quads.push_back(box);
  into->bounds = Union(into->bounds, box);
}

// Submits the batches in the order they were opened, which is the painting order QueueQuad relied
// on.
void Renderer::Flush() {
  for (size_t i = 0; i < used_; ++i) {
    Batch& b = batches_[i];
    if (b.texture) {
      // The tint travels in the vertex colours.
      SDL_SetTextureColorMod(b.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(b.texture, 255);
    } else {
      // Geometry without a texture takes its blending from the renderer's draw state, not from a
      // texture.
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(sdl_, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                       static_cast<int>(b.indices.size()));
    ++drawCalls_;
  }
  used_ = 0;
}

// Tells whether the frame on show can stay as it is: it was painted whole, needs no better
// pictures, matches the mark and still fits the target. False for accelerated renderers and while
// a frame is being recorded.
bool Renderer::HoldsFrameOf(const SceneMark& mark) const {
  if (!software_ || !lastValid_ || !lastSettled_ || !marked_ || recording_ || !(mark == mark_)) return false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return w == last_.width && h == last_.height;
}

// Closes the frame in one of three ways: a checking frame is compared and paints nothing, a
// recorded one is painted by difference, and an accelerated one has gone out with the flush.
void Renderer::EndFrame() {
  inFrame_ = false;
  Flush();
  if (Recordable() && checking_) {
    // As a frame left alone, this one having asked for the same pictures as the last one drawn.
    CompareRecording();
    lastDrawn_ = frame_;
    ++frame_;
    Age();
    return;
  }
  if (Recordable()) PaintRecording();
  // Animated sizes and tints can make a new picture every frame: bound the memory they hold.
  size_t bytes = CachedBytes();
  if (bytes > kCacheLimitBytes) {
    // The least recently used go first; the pictures, not the keys, are dropped here and their
    // entries erased after.
    std::vector<std::pair<int64_t, Entry*>> old;
    auto collect = [&](auto& m) {
      // Pictures used in this frame are never candidates, so one frame that needs more than the
      // limit keeps going over it.
      for (auto& kv : m)
        if (kv.second.lastUsed < frame_ && kv.second.tex) old.push_back({kv.second.lastUsed, &kv.second});
    };
    collect(shapes_);
    collect(texts_);
    std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& o : old) {
      if (bytes <= kCacheLimitBytes) break;
      bytes -= o.second->tex->HeldBytes();
      // Just the picture goes here: erasing the entry now would disturb the map whose entries the
      // list points to.
      o.second->tex.reset();
    }
    std::erase_if(shapes_, [](const auto& kv) { return !kv.second.tex; });
    std::erase_if(texts_, [](const auto& kv) { return !kv.second.tex; });
  }
  // Set before the count moves on, so the next Clear finds lastDrawn_ equal to frame_ - 1 and sees
  // no gap.
  lastDrawn_ = frame_;
  ++frame_;
  Age();
}

// Counts a frame in which nothing was drawn. lastDrawn_ stays put, which is how the next Clear
// knows that frames were kept.
void Renderer::KeepLastFrame() {
  repainted_ = 0;
  ++frame_;
  Age();
}

void Renderer::Age() {
  // Runs on every 60th frame to spare the walk through the caches, so pictures outlive kKeepFrames
  // a little: one last used at 10 is 170 frames old at 180 and stays, then goes at 240.
  if (frame_ % 60 != 0) return;
  // What the frame on show uses stays, however long it has been kept.
  std::erase_if(asked_, [&](const auto& kv) { return frame_ - kv.second > 2 && kv.second != lastDrawn_; });
  auto age = [&](auto& m) {
    std::erase_if(m, [&](const auto& kv) {
      return frame_ - kv.second.lastUsed > kKeepFrames && kv.second.lastUsed != lastDrawn_;
    });
  };
  age(shapes_);
  age(texts_);
}

// ---------------- software frames ----------------

namespace {
bool Meets(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}
// The bounding box of float points, widened by a margin for the rasteriser's rounding.
SDL_Rect BoxOf(const float* xs, const float* ys, int n) {
  float x0 = xs[0], x1 = xs[0], y0 = ys[0], y1 = ys[0];
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, xs[i]);
    x1 = std::max(x1, xs[i]);
    y0 = std::min(y0, ys[i]);
    y1 = std::max(y1, ys[i]);
  }
  // Points from 10.3 to 20.6 give a start of 8 and an end of 23, so the width is 15.
  const int ix = static_cast<int>(std::floor(x0)) - 2, iy = static_cast<int>(std::floor(y0)) - 2;
  return {ix, iy, static_cast<int>(std::ceil(x1)) + 2 - ix, static_cast<int>(std::ceil(y1)) + 2 - iy};
}
uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull + (h >> 29); }
// Word by word: a step's hash is taken for every step of every frame.
template <class T> uint64_t MixBytes(uint64_t h, const T& v) {
  // The size is rounded up to whole words and the rest is zero, so a 20-byte vertex hashes as 24
  // bytes. Types passed here must have no padding of their own, whose stray bytes would make equal
  // values hash differently.
  unsigned char b[(sizeof(T) + 7) / 8 * 8] = {};
  std::memcpy(b, &v, sizeof(T));
  for (size_t i = 0; i < sizeof b; i += 8) {
    uint64_t w;
    std::memcpy(&w, b + i, 8);
    h = Mix(h, w);
  }
  return h;
}
// At most this many separate places are painted again; more are joined into one.
constexpr size_t kMaxDamage = 24;
}  // namespace

// Records a textured copy and works out which pixels it may touch, as PaintRecording relies on
// bounds to find what has to be painted again.
void Renderer::SoftCopy(SDL_Texture* t, uint64_t texId, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                        SDL_RendererFlip flip, SDL_Color mod) {
  Cmd c;
  c.kind = Cmd::Copy;
  c.texture = t;
  c.texId = texId;
  c.src = src;
  c.dst = dst;
  c.angle = angle;
  c.flip = flip;
  c.color = mod;
  if (angle == 0.0 && flip == SDL_FLIP_NONE) {
    // The rectangle the software renderer itself takes (it truncates), and a pixel round it for safety.
    const SDL_Rect taken{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                         static_cast<int>(dst.h)};
    // An unscaled copy puts the same pixels down wherever a clip cuts it. A scaled one may not, so
    // it has to be repainted whole.
    c.cuttable = taken.w == src.w && taken.h == src.h;
    c.bounds = {taken.x - 1, taken.y - 1, taken.w + 2, taken.h + 2};
  } else {
    // Turns the four corners about the centre, which is also what SDL does when given no centre. A
    // 40x20 picture turned by 90 degrees covers 20x40 before the margin.
    const double rad = angle * 3.14159265358979323846 / 180.0;
    const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    const float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f, hw = dst.w * 0.5f, hh = dst.h * 0.5f;
    float xs[4], ys[4];
    const float px[4] = {-hw, hw, hw, -hw}, py[4] = {-hh, -hh, hh, hh};
    for (int i = 0; i < 4; ++i) {
      xs[i] = cx + px[i] * cs - py[i] * sn;
      ys[i] = cy + px[i] * sn + py[i] * cs;
    }
    c.bounds = BoxOf(xs, ys, 4);
  }
  Record(c);
}

void Renderer::SoftFill(const SDL_Rect& rect, SDL_Color color) {
  Cmd c;
  c.kind = Cmd::Fill;
  c.src = rect;
  c.color = color;
  // Whole-number rectangles need no margin, and a fill can be cut anywhere without changing its
  // pixels.
  c.bounds = rect;
  c.cuttable = true;
  Record(c);
}

void Renderer::SoftFan(const SDL_Vertex* v, int count) {
  // Fewer than three vertices form no triangle.
  if (count < 3) return;
  Cmd c;
  c.kind = Cmd::Fan;
  c.count = static_cast<uint32_t>(count);
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, v[i].position.x);
    x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y);
    y1 = std::max(y1, v[i].position.y);
  }
  // The box's two opposite corners are enough for BoxOf to add its margin.
  const float xs[2] = {x0, x1}, ys[2] = {y0, y1};
  c.bounds = BoxOf(xs, ys, 2);
  Record(c, v);
}

// Stores a step for the end of the frame, or carries it out at once when no frame is being
// recorded. The vertices are copied, so the caller's array need not outlive the call.
void Renderer::Record(Cmd c, const SDL_Vertex* v) {
  if (clip_[2] > 0) c.clip = {clip_[0], clip_[1], clip_[2], clip_[3]};
  if (!Recordable()) {
    lastValid_ = false;  // drawn over the kept frame
    Recording once;
    if (v) {
      once.vertices.assign(v, v + c.count);
    }
    Execute(c, once, nullptr);
    return;
  }
  // Only what can reach the target counts: a step clipped away paints nothing.
  SDL_Rect area{0, 0, cur_.width, cur_.height};
  if (c.clip.w > 0 && !SDL_IntersectRect(&area, &c.clip, &area)) return;
  // From here on bounds holds just the visible part, so a step partly outside its clip marks no
  // more pixels than it can change.
  if (!SDL_IntersectRect(&area, &c.bounds, &c.bounds)) return;
  if (v) {
    // An index and not a pointer, since the vertex list may move in memory as it grows.
    c.first = static_cast<uint32_t>(cur_.vertices.size());
    cur_.vertices.insert(cur_.vertices.end(), v, v + c.count);
  }
  // Comes after the early returns so that labels and steps keep the same index.
  if (labelling_) cur_.labels.push_back(label_);
  // The texture pointer and the index of the first vertex are left out: both can differ between
  // frames for a step that paints the same thing.
  uint64_t h = 0xcbf29ce484222325ull;
  h = Mix(h, c.kind);
  h = Mix(h, c.texId);
  h = MixBytes(h, c.src);
  h = MixBytes(h, c.dst);
  h = MixBytes(h, c.angle);
  h = Mix(h, static_cast<uint64_t>(c.flip));
  h = MixBytes(h, c.color);
  h = MixBytes(h, c.clip);
  for (uint32_t i = 0; v && i < c.count; ++i) h = MixBytes(h, v[i]);
  c.hash = h;
  cur_.cmds.push_back(c);
}

// The hash turns away most differing steps cheaply, and the full comparison guards against equal
// hashes of unequal steps. Values are compared as bytes, so 0.0 and -0.0 count as different, which
// costs no more than a needless repaint.
bool Renderer::SameCmd(const Cmd& a, const Recording& ra, const Cmd& b, const Recording& rb) const {
  auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof(x)) == 0; };
  // A picture is known by its id: its pixels never change, and its upload may be made again.
  if (a.hash != b.hash || a.kind != b.kind || a.texId != b.texId || a.flip != b.flip ||
      a.count != b.count || !same(a.src, b.src) || !same(a.dst, b.dst) || !same(a.angle, b.angle) ||
      !same(a.color, b.color) || !same(a.clip, b.clip))
    return false;
  for (uint32_t i = 0; i < a.count; ++i)
    if (!same(ra.vertices[a.first + i], rb.vertices[b.first + i])) return false;
  return true;
}

// Carries out one step, limited to its own clip and, if given, to the place being repainted. A
// step whose clip misses that place is skipped.
void Renderer::Execute(const Cmd& c, const Recording& r, const SDL_Rect* within) {
  SDL_Rect clip = c.clip;
  bool clipped = c.clip.w > 0;
  if (within) {
    if (clipped && !SDL_IntersectRect(&c.clip, within, &clip)) return;
    if (!clipped) clip = *within;
    clipped = true;
  }
  SDL_RenderSetClipRect(sdl_, clipped ? &clip : nullptr);
  switch (c.kind) {
    case Cmd::Copy:
      // Modulation is kept by the texture and shared by all its uses, so it is set before each
      // copy.
      SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(c.texture, c.color.a);
      if (c.angle == 0.0 && c.flip == SDL_FLIP_NONE) SDL_RenderCopyF(sdl_, c.texture, &c.src, &c.dst);
      else SDL_RenderCopyExF(sdl_, c.texture, &c.src, &c.dst, c.angle, nullptr, c.flip);
      break;
    case Cmd::Fill:
      // An opaque fill needs no blending. The blend mode is put back afterwards, as the rest of
      // the code expects it.
      SDL_SetRenderDrawBlendMode(sdl_, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRect(sdl_, &c.src);
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
      break;
    case Cmd::Fan: {
      std::vector<int>& idx = fanIndices_;
      idx.clear();
      // Five vertices give the triangles 0 1 2, 0 2 3 and 0 3 4.
      for (uint32_t i = 1; i + 1 < c.count; ++i)
        for (uint32_t k : {0u, i, i + 1}) idx.push_back(static_cast<int>(k));
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(sdl_, nullptr, &r.vertices[c.first], static_cast<int>(c.count), idx.data(),
                         static_cast<int>(idx.size()));
      break;
    }
  }
}

// Brings the target from the last recording to the current one, repainting just the places where
// they differ. This relies on the target still holding the last frame, which lastValid_ stands
// for.
void Renderer::PaintRecording() {
  recording_ = false;
  const int W = cur_.width, H = cur_.height;
  // Without a last frame, or with another size or background, there is nothing to compare with and
  // all of it is painted.
  const bool whole = !lastValid_ || last_.width != W || last_.height != H ||
                     std::memcmp(&last_.clear, &cur_.clear, sizeof(SDL_Color)) != 0;
  std::vector<SDL_Rect>& damage = damage_;
  damage.clear();
  if (whole) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, cur_.clear.r, cur_.clear.g, cur_.clear.b, cur_.clear.a);
    SDL_RenderClear(sdl_);
    for (const Cmd& c : cur_.cmds) Execute(c, cur_, nullptr);
    repainted_ = static_cast<uint64_t>(W) * static_cast<uint64_t>(H);
  } else {
    // Pair the steps of both frames in order; whatever is left unpaired marks the places to paint
    // again. A pixel no unpaired step touches sees the same steps in the same order as last frame.
    const auto& a = last_.cmds;
    const auto& b = cur_.cmds;
    // Limits the search for a partner to keep long frames cheap. A partner further off is missed,
    // which means more painting but not a wrong picture.
    constexpr size_t kLookAhead = 48;
    size_t i = 0, j = 0;
    auto find = [&](const std::vector<Cmd>& in, const Recording& rin, size_t from, const Cmd& c,
                    const Recording& rc) -> size_t {
      for (size_t k = from; k < in.size() && k < from + kLookAhead; ++k)
        if (SameCmd(in[k], rin, c, rc)) return k;
      return SIZE_MAX;
    };
    while (i < a.size() && j < b.size()) {
      if (SameCmd(a[i], last_, b[j], cur_)) {
        ++i;
        ++j;
        continue;
      }
      // The step now wanted appears later in the old frame, so those before it are gone. With A B
      // C before and A C now, A pairs, B is marked for repainting, and C pairs on the next round.
      if (size_t k = find(a, last_, i + 1, b[j], cur_); k != SIZE_MAX) {
        for (; i < k; ++i) damage.push_back(a[i].bounds);
        continue;
      }
      // The mirror case: steps were inserted before the old one, and their places need painting.
      if (size_t k = find(b, cur_, j + 1, a[i], last_); k != SIZE_MAX) {
        for (; j < k; ++j) damage.push_back(b[j].bounds);
        continue;
      }
      // Neither step has a partner within reach. The old place must be uncovered and the new one
      // painted, so both are marked.
      damage.push_back(a[i++].bounds);
      damage.push_back(b[j++].bounds);
    }
    for (; i < a.size(); ++i) damage.push_back(a[i].bounds);
    for (; j < b.size(); ++j) damage.push_back(b[j].bounds);
    // A stretched, turned or triangle step paints other pixels when a clip cuts through it: a place
    // to paint takes such steps whole. Places that meet are joined.
    for (bool changed = !damage.empty(); changed;) {
      changed = false;
      if (damage.size() > kMaxDamage) {
        SDL_Rect all = damage[0];
        for (const SDL_Rect& d : damage) all = Joined(all, d);
        damage.assign(1, all);
      }
      for (SDL_Rect& d : damage)
        for (const Cmd& c : b)
          if (!c.cuttable && Meets(c.bounds, d) && !Holds(d, c.bounds)) {
            d = Joined(d, c.bounds);
            changed = true;
          }
      for (size_t x = 0; x < damage.size(); ++x)
        for (size_t y = x + 1; y < damage.size();) {
          if (Meets(damage[x], damage[y]) || Holds(damage[x], damage[y])) {
            damage[x] = Joined(damage[x], damage[y]);
            // The next place slides into index y, so y does not advance. Places passed before x
            // grew are checked again in the next pass.
            damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(y));
            changed = true;
          } else {
            ++y;
          }
        }
    }
    repainted_ = 0;
    const SDL_Rect target{0, 0, W, H};
    for (SDL_Rect d : damage) {
      if (!SDL_IntersectRect(&d, &target, &d)) continue;
      repainted_ += static_cast<uint64_t>(d.w) * static_cast<uint64_t>(d.h);
      SDL_RenderSetClipRect(sdl_, &d);
      // The background must replace the old pixels, not blend with them, before the steps are
      // painted over it.
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(sdl_, cur_.clear.r, cur_.clear.g, cur_.clear.b, cur_.clear.a);
      SDL_RenderFillRect(sdl_, &d);
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
      // Every step that meets the place is painted again in recorded order, changed or not, since
      // the fill has wiped them all there.
      for (const Cmd& c : b)
        if (Meets(c.bounds, d)) Execute(c, cur_, &d);
    }
  }
  SDL_RenderSetClipRect(sdl_, nullptr);
  clip_[2] = clip_[3] = 0;
  // The frame just painted becomes the one to compare with, and Clear empties the other for reuse.
  std::swap(last_, cur_);
  lastValid_ = true;
  lastSettled_ = settled_;
}

std::string Renderer::Describe(const Cmd& c, const Recording& r, size_t index) const {
  // Indexed by the step's kind, so the order must match the values of Copy, Fill and Fan.
  static const char* const kKinds[] = {"copy", "fill", "fan"};
  char line[256];
  std::snprintf(line, sizeof line, "step %zu, a %s of picture %llu at %.2f,%.2f %.2fx%.2f (source %d,%d %dx%d), colour %u,%u,%u,%u, angle %.3f, clip %d,%d %dx%d",
                index, kKinds[c.kind], static_cast<unsigned long long>(c.texId), c.dst.x, c.dst.y, c.dst.w, c.dst.h,
                c.src.x, c.src.y, c.src.w, c.src.h, c.color.r, c.color.g, c.color.b, c.color.a, c.angle, c.clip.x,
                c.clip.y, c.clip.w, c.clip.h);
  std::string out = line;
  // Labels exist only when labelling was on as the steps were recorded, so the list may be shorter
  // or empty.
  if (index < r.labels.size()) out += " by " + r.labels[index];
  return out;
}

// Looks for the first step that differs from the last painted frame and describes it in fault_,
// which stays empty when both are the same. Nothing is painted and last_ is kept, so the picture
// on show remains the one to compare with.
void Renderer::CompareRecording() {
  recording_ = false;
  checking_ = false;
  fault_.clear();
  SDL_RenderSetClipRect(sdl_, nullptr);
  clip_[2] = clip_[3] = 0;
  if (cur_.width != last_.width || cur_.height != last_.height ||
      std::memcmp(&cur_.clear, &last_.clear, sizeof(SDL_Color)) != 0) {
    fault_ = "the target size or background colour changed";
    return;
  }
  const auto& a = last_.cmds;
  const auto& b = cur_.cmds;
  // Runs to the longer list's end, so an extra or missing step at the tail is reported too.
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (i >= a.size()) {
      fault_ = "new " + Describe(b[i], cur_, i);
      return;
    }
    if (i >= b.size()) {
      fault_ = "gone: " + Describe(a[i], last_, i);
      return;
    }
    if (!SameCmd(a[i], last_, b[i], cur_)) {
      fault_ = "now " + Describe(b[i], cur_, i) + "; last frame " + Describe(a[i], last_, i);
      return;
    }
  }
}

bool Renderer::MeasureText(const TextRequest& req, int& w, int& h) { return text::Measure(req, w, h); }
bool Renderer::TextInkRows(const TextRequest& req, int& top, int& bottom) { return text::InkRows(req, top, bottom); }

}  // namespace eng
