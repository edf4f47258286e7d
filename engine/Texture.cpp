/*
 * Turns picture files, encoded bytes and raw pixels into RGBA32 surfaces, and copies those to a
 * renderer on demand. Raster input goes through the PNG chunk check before SDL_image decodes it;
 * SVG input is rasterised, or taken from the kept pictures. FromSurface then gives out the id and
 * size, except for an SVG at its own stated size, which gets both at once and its pixels at the
 * first Surface() call. Get remakes the GPU copy when the renderer's generation changes, which
 * needs the pixels: after MoveToRenderer has freed them, a new renderer gets null.
 */
#include "engine/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <string>
#include <string_view>

#include "engine/KeptFile.h"
#include "engine/KeptPictures.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SvgGradients.h"

namespace eng {

namespace {
// Starts at 1, so 0, the field's default, is no made texture's id.
uint64_t g_nextTextureId = 1;
}  // namespace

namespace {
bool IsSvg(const std::string& file) {
  return file.size() > 4 && (file.compare(file.size() - 4, 4, ".svg") == 0 || file.compare(file.size() - 4, 4, ".SVG") == 0);
}

// A plain whole number of pixels ("150" or "150px"), as the reader takes it; 0 for anything else.
int PlainPixels(std::string_view v) {
  if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
  // At most five digits, so n stays within 99999 and cannot overflow. "150px" loses its suffix and
  // gives 150; "12.5" stops at the dot and gives 0.
  if (v.empty() || v.size() > 5) return 0;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The width and height the root <svg> element states, when both are plain pixel numbers.
bool StatedSize(std::string_view text, int& w, int& h) {
  size_t open = text.find("<svg");
  if (open == std::string_view::npos) return false;
  size_t close = text.find('>', open);
  if (close == std::string_view::npos) return false;
  std::string_view tag = text.substr(open, close - open);
  // Matches whole attribute names: whitespace must stand before the name and =" right after it, so
  // the width inside stroke-width="2" is passed over. Single quotes or spaces around the equals
  // sign count as not stated and give 0.
  auto attr = [&](std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
      bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
      size_t q = at + name.size();
      if (!starts || tag.substr(q, 2) != "=\"") continue;
      size_t end = tag.find('"', q + 2);
      if (end == std::string_view::npos) return 0;
      return PlainPixels(tag.substr(q + 2, end - q - 2));
    }
    return 0;
  };
  w = attr("width");
  h = attr("height");
  return w > 0 && h > 0;
}

// Takes the surface; the same pixels as RGBA32, null when they cannot be converted.
SDL_Surface* AsRgba32(SDL_Surface* s) {
  if (!s || s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  // The source is freed even when the conversion failed, so callers must go on with the returned
  // pointer only.
  SDL_FreeSurface(s);
  return rgba;
}

SDL_Surface* Rasterize(const std::string& file, int svgWidth, int svgHeight) {
  SDL_Surface* s = nullptr;
  // Read as text first: the reader needs the gradients' bounding-box numbers as percentages.
  size_t size = 0;
  if (void* raw = SDL_LoadFile(file.c_str(), &size)) {
    std::string text = WithBoundingBoxGradientsAsPercentages(std::string(static_cast<const char*>(raw), size));
    SDL_free(raw);
    // The stream reads text's own buffer, so text has to outlive it. The SVG loader leaves the
    // stream open, hence the close below.
    if (SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()))) {
      s = IMG_LoadSizedSVG_RW(rw, svgWidth, svgHeight);
      SDL_RWclose(rw);
    }
  }
  return s;
}

// An SVG's pixels at a size, RGBA32: the ones kept from an earlier run while its file is unchanged.
SDL_Surface* RasterizeKept(const std::string& file, int svgWidth, int svgHeight) {
  KeptPictures* kept = KeptPictures::Get();
  if (!kept || !kept->Taking()) return AsRgba32(Rasterize(file, svgWidth, svgHeight));
  // Taken before the file is read for rendering, so pixels are filed under the state seen
  // beforehand, not one that arose meanwhile.
  const std::string state = kept::StateOf(file);
  if (SDL_Surface* s = kept->Find(file, svgWidth, svgHeight, state)) return s;
  SDL_Surface* s = AsRgba32(Rasterize(file, svgWidth, svgHeight));
  // Put is also handed a failed (null) result, and must leave ownership here, because s is
  // returned to the caller.
  kept->Put(file, svgWidth, svgHeight, state, s);
  return s;
}
}  // namespace

// Walks from chunk to chunk by the stated lengths without decoding anything. With a 13-byte first
// chunk at offset 8, the next one starts at 8 + 12 + 13 = 33.
std::string CheckPngChunks(const void* data, size_t size) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Other formats are no fault here: they return empty and go on to the decoder.
  if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return {};
  auto be32 = [&](size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
  };
  size_t at = sizeof kSignature;
  while (at < size) {
    // 12 is the 4 bytes each of length, type and check sum. This test must come first: it keeps
    // be32 inside the data and size - at - 12 from wrapping below zero.
    if (size - at < 12) return "PNG chunk at byte " + std::to_string(at) + " is cut off";
    const uint32_t length = be32(at);
    // Length, type and check sum around the data; lengths past 2^31 are not PNG.
    if (length > 0x7FFFFFFFu || length > size - at - 12)
      return "PNG chunk at byte " + std::to_string(at) + " claims " + std::to_string(length) + " bytes, the file has " +
             std::to_string(size - at - 12) + " left";
    if (std::memcmp(bytes + at + 4, "IEND", 4) == 0) return {};
    // The length was checked against the bytes left, so at can reach size but not pass it.
    at += 12 + size_t{length};
  }
  return {};  // no end chunk, but nothing to skip past the end either: the decoder judges the rest
}

namespace {
std::shared_ptr<Texture> Decode(const std::string& what, const void* data, size_t size) {
  if (std::string fault = CheckPngChunks(data, size); !fault.empty()) {
    Log::Error("picture refused: " + what + ": " + fault);
    return nullptr;
  }
  if (size > static_cast<size_t>(INT32_MAX)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The 1 makes IMG_Load_RW close the stream. A failed decode gives null, which FromSurface passes
  // on as null.
  return rw ? Texture::FromSurface(IMG_Load_RW(rw, 1)) : nullptr;
}
}  // namespace

std::shared_ptr<Texture> Texture::FromBytes(const void* data, size_t size) { return Decode("picture bytes", data, size); }

std::shared_ptr<Texture> Texture::FromFile(const std::string& file, int svgWidth, int svgHeight) {
  if (!IsSvg(file)) {
    size_t size = 0;
    void* raw = SDL_LoadFile(file.c_str(), &size);
    if (!raw) return nullptr;
    std::shared_ptr<Texture> t = Decode(file, raw, size);
    SDL_free(raw);
    return t;
  }
  // One positive dimension is enough to skip the deferred route and rasterise now.
  if (svgWidth <= 0 && svgHeight <= 0) {
    size_t size = 0;
    if (void* raw = SDL_LoadFile(file.c_str(), &size)) {
      int w = 0, h = 0;
      bool stated = StatedSize(std::string_view(static_cast<const char*>(raw), size), w, h);
      SDL_free(raw);
      if (stated) {
        std::shared_ptr<Texture> t(new Texture());
        t->id_ = g_nextTextureId++;
        t->w_ = w;
        t->h_ = h;
        t->svgSource_ = file;
        t->rasterPending_ = true;
        return t;
      }
    } else {
      // Only an unreadable file ends here. A readable one without plain sizes, such as
      // width="100%", falls through and learns its size from the rasterised surface.
      return nullptr;
    }
  }
  auto t = FromSurface(RasterizeKept(file, svgWidth, svgHeight));
  if (t) t->svgSource_ = file;
  return t;
}

SDL_Surface* Texture::Surface() const {
  if (rasterPending_) {
    // Cleared before trying, so a failure is logged once and later calls return null without
    // rendering again.
    rasterPending_ = false;
    SDL_Surface* s = RasterizeKept(svgSource_, 0, 0);
    if (s && (s->w != w_ || s->h != h_)) {
      // The reader saw another size than the root states: its pixels would not fit the size given out.
      SDL_FreeSurface(s);
      s = nullptr;
    }
    if (!s) Log::Error("picture unreadable: " + svgSource_);
    surface_ = s;
  }
  return surface_;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  SDL_Surface* rgba = AsRgba32(surface);
  if (!rgba) return nullptr;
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
  // Row by row, because the surface's pitch may exceed width * 4 while the source rows are packed
  // tightly.
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, rgba + static_cast<size_t>(y) * width * 4,
                static_cast<size_t>(width) * 4);
  return FromSurface(s);
}

std::shared_ptr<Texture> Texture::Generated(int width, int height,
                                            const std::function<void(uint8_t* rgba, size_t pitch)>& fill) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  fill(static_cast<uint8_t*>(s->pixels), static_cast<size_t>(s->pitch));
  // Already RGBA32, so FromSurface keeps this very buffer.
  return FromSurface(s);
}

Texture::~Texture() {
  // A renderer destroys its textures with it; only free ours while that renderer lives.
  if (gpu_ && Renderer::IsGenerationAlive(gpuGeneration_)) SDL_DestroyTexture(gpu_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  uint64_t gen = Renderer::GenerationOf(renderer);
  if (gpu_ && gpuGeneration_ == gen && Renderer::IsGenerationAlive(gen)) return gpu_;
  // This may rasterise a pending SVG. It comes before the old copy is destroyed, so a failure
  // leaves gpu_ as it was.
  if (!Surface()) return nullptr;
  // One copy is held at a time: drawing in turn with two living renderers uploads again at each
  // switch.
  if (gpu_ && Renderer::IsGenerationAlive(gpuGeneration_)) SDL_DestroyTexture(gpu_);
  // Some renderers blit much faster from one layout (the software one from its target's).
  Uint32 format = Renderer::UploadFormatOf(renderer);
  // A format of 0 states no preference and takes the plain upload below.
  if (format && format != surface_->format->format) {
    // Converted straight into the renderer's copy, not through a converted surface first.
    gpu_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w_, h_);
    // SDL locks only streaming textures, hence that access mode above. If locking or converting
    // fails, the half-made copy is destroyed and null returned.
    void* pixels = nullptr;
    int pitch = 0;
    if (gpu_ && SDL_LockTexture(gpu_, nullptr, &pixels, &pitch) == 0) {
      const bool ok = SDL_ConvertPixels(w_, h_, surface_->format->format, surface_->pixels, surface_->pitch, format,
                                        pixels, pitch) == 0;
      SDL_UnlockTexture(gpu_);
      if (!ok) {
        SDL_DestroyTexture(gpu_);
        gpu_ = nullptr;
      }
    } else if (gpu_) {
      SDL_DestroyTexture(gpu_);
      gpu_ = nullptr;
    }
  } else {
    gpu_ = SDL_CreateTextureFromSurface(renderer, surface_);
  }
  // Recorded even when no copy was made; reuse tests gpu_ first, so the next call tries again.
  gpuGeneration_ = gen;
  if (gpu_) {
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu_, SDL_ScaleModeLinear);
  }
  return gpu_;
}

SDL_Texture* Texture::MoveToRenderer(SDL_Renderer* renderer) {
  SDL_Texture* t = Get(renderer);
  // The pixels go only once a copy exists, so a failed upload can be retried.
  if (t && surface_) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  return t;
}

}  // namespace eng
