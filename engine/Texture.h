#pragma once
// A picture in memory (decoded once) with its GPU copy made lazily for whichever renderer draws it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

// Empty when the bytes are not a PNG or every chunk of the PNG, up to its end chunk, lies inside
// them; otherwise the fault. The picture reader trusts chunk lengths and would skip through a
// length of gigabytes one read at a time.
std::string CheckPngChunks(const void* data, size_t size);

class Texture {
 public:
  // PNG or SVG (SVG rendered at its own size unless a size is given). Null when unreadable. An SVG at its
  // own size whose size its root states is rendered only when its pixels are first asked for: drawn
  // art is rendered again at the size shown, so most never need them.
  // A PNG whose chunks do not fit in the file is refused unread (CheckPngChunks).
  static std::shared_ptr<Texture> FromFile(const std::string& file, int svgWidth = 0, int svgHeight = 0);
  // A picture file's bytes (PNG or any other raster format the reader knows), with the same checks.
  static std::shared_ptr<Texture> FromBytes(const void* data, size_t size);
  // Takes ownership of the surface (any format; converted to RGBA32).
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
  // Straight (non-premultiplied) RGBA pixels, row by row, 0xAABBGGRR in memory order R,G,B,A.
  static std::shared_ptr<Texture> FromRgba(int width, int height, const uint8_t* rgba);
  // Pixels made in place: `fill` writes every byte of the w*4 of each RGBA row, rows `pitch` bytes
  // apart. One buffer, nothing copied (generated pictures).
  static std::shared_ptr<Texture> Generated(int width, int height,
                                            const std::function<void(uint8_t* rgba, size_t pitch)>& fill);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Unique for the life of the process (addresses are reused, ids are not): a key for derived pictures.
  uint64_t Id() const { return id_; }
  int Width() const { return w_; }
  int Height() const { return h_; }
  SDL_Surface* Surface() const;
  // Bytes of pixels held: in memory and in the renderer's copy (32 bits a pixel each).
  size_t HeldBytes() const {
    return static_cast<size_t>(w_) * h_ * 4 * ((surface_ ? 1 : 0) + (gpu_ ? 1 : 0));
  }
  // The SVG file it came from (empty for other pictures): drawn re-rasterised at the size shown.
  const std::string& SvgSource() const { return svgSource_; }
  // The renderer's copy, created on first use and kept until the renderer goes away.
  SDL_Texture* Get(SDL_Renderer* renderer);
  // Makes the renderer's copy and frees the pixels in memory: for derived pictures that only that
  // renderer draws and nothing reads back, which would otherwise be held twice. Null when no copy.
  SDL_Texture* MoveToRenderer(SDL_Renderer* renderer);

 private:
  Texture() = default;
  mutable SDL_Surface* surface_ = nullptr;
  mutable bool rasterPending_ = false;  // an SVG whose own-size pixels are not made yet
  std::string svgSource_;
  SDL_Texture* gpu_ = nullptr;
  uint64_t gpuGeneration_ = 0;
  int w_ = 0, h_ = 0;
  uint64_t id_ = 0;
};

}  // namespace eng
