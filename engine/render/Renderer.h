#pragma once
// Wraps an SDL renderer with the caches drawing needs: generated shape textures by pixel size and
// rendered text by content. Entries unused for a while are dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_render.h>

#include "engine/Math.h"
#include "engine/render/DrawContext.h"

struct SDL_Surface;

namespace eng {

class Texture;

// What a frame was drawn from, as the engine counts it: a frame of the same mark shows the same.
struct SceneMark {
  uint64_t draw = 0;
  int width = 0, height = 0;
  bool operator==(const SceneMark&) const = default;
};

struct TextRequest {
  std::string text;
  std::string family;
  int pixelSize = 16;
  bool bold = false;
  int wrapWidth = 0;  // pixels, 0 = no wrapping
  int align = 0;      // 0 left, 1 centre, 2 right (wrapped lines)
  int outline = 0;    // pixels
  bool operator==(const TextRequest&) const = default;
};

class Renderer {
 public:
  // Does not own the SDL renderer. targetFormat: the pixel layout drawn into when it is not a window's
  // (off-screen software frames); 0 takes the window's, else 8-bit ARGB.
  explicit Renderer(SDL_Renderer* sdl, uint32_t targetFormat = 0);
  ~Renderer();
  SDL_Renderer* Sdl() const { return sdl_; }
  // A distinct number for every renderer ever made, so textures know whether their copies are still valid.
  uint64_t Generation() const { return generation_; }
  static bool IsGenerationAlive(uint64_t generation);
  // The generation of the live Renderer wrapping an SDL renderer (0 when none does).
  static uint64_t GenerationOf(SDL_Renderer* sdl);
  // The pixel layout pictures are best uploaded in for an SDL renderer (0: whatever SDL picks).
  static uint32_t UploadFormatOf(SDL_Renderer* sdl);
  // Drawing on the CPU: tints and scaling are costly per pixel there, so pictures are prepared instead.
  bool IsSoftware() const { return software_; }

  int Width() const;
  int Height() const;
  void Clear(Color c);
  // Restricts drawing to a screen rectangle (pixels, y down); w <= 0 removes the clip.
  void SetClip(int x, int y, int w, int h);

  // Sizes in pixels (corner radius and ring width too).
  Texture* ShapeTexture(const ShapeStyle& style, int w, int h);
  // The picture for a shape shown at ew x eh pixels: exact once that size has been asked for in two
  // frames running, else the nearest of a 4% size ladder (animated sizes reuse a few pictures).
  // k receives the picture's size over the shown size.
  Texture* ShapeFor(const ShapeStyle& style, int ew, int eh, float& k, int& w, int& h);
  // The white gloss drawn over shaded shapes.
  Texture* HighlightTexture(const ShapeStyle& style, int w, int h);
  // A vertical gradient picture (top row to bottom row), stretched smoothly when drawn.
  Texture* GradientTexture(Color top, Color bottom);
  // A pie cut of a shape or of a picture at w x h pixels (fraction of a full turn from origin:
  // 0 bottom, 1 right, 2 top, 3 left). Made on the CPU: exact edges on every renderer.
  Texture* RadialTexture(Texture* picture, const ShapeStyle* style, int w, int h, float fraction, bool clockwise,
                         int origin);
  // An SVG picture rasterised at w x h pixels (crisp at any size); null when it cannot be.
  Texture* SvgAt(const std::string& file, int w, int h);
  // The clip rectangle in force (w = 0: none).
  void CurrentClip(int& x, int& y, int& w, int& h) const {
    x = clip_[0];
    y = clip_[1];
    w = clip_[2];
    h = clip_[3];
  }
  // A copy of a picture with its colour and opacity multiplied by r, g, b, a (0..255), for renderers where
  // tinting while drawing is slow. Made once the same tint has been asked for in two frames running (a
  // colour or fade animation would otherwise make a picture every frame); null until then, or when the
  // picture has no pixels in memory. now: make it at once (the picture itself was just made for this size).
  Texture* Tinted(Texture& picture, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool now = false);
  // A vertical gradient picture of exactly w x h pixels (drawn without stretching).
  Texture* GradientAt(Color top, Color bottom, int w, int h);
  // White text (tinted when drawn); null for empty text or when no font is found.
  Texture* TextTexture(const TextRequest& req);
  // GPU renderers: a picture (or, with no texture, a solid colour) as a screen quad, corners in order
  // round the rectangle. Quads of one texture go to the renderer together; a quad joins an earlier
  // batch of its texture only when it overlaps nothing drawn after that batch, so the picture is the
  // one drawing them one by one gives.
  void QueueQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
  // Sends the queued quads (before anything drawn outside the queue, a clip change and the frame's end).
  void Flush();
  // Renderer calls issued for the last flushed frames (batches sent), for checks and benchmarks.
  uint64_t DrawCalls() const { return drawCalls_; }
  // Quads queued so far (GPU renderers): the pictures those batches carry.
  uint64_t Quads() const { return quads_; }
  void EndFrame();  // paints what the software renderer recorded, then ages the caches

  // The software renderer records a frame's drawing between Clear and EndFrame and paints again only
  // where the frame differs from the last one: its target keeps its pixels between frames, and the
  // pixels outside the changed places are those a whole repaint would give. Outside a frame these draw
  // at once. A copy of a texture (texId: Texture::Id) at dst, turned by angle degrees about its centre.
  void SoftCopy(SDL_Texture* t, uint64_t texId, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                SDL_RendererFlip flip, SDL_Color mod);
  // A filled rectangle; opaque colours replace the pixels, others blend.
  void SoftFill(const SDL_Rect& rect, SDL_Color c);
  // An untextured triangle fan, blended.
  void SoftFan(const SDL_Vertex* v, int count);
  // Pixels painted by the last EndFrame (the whole target when nothing could be kept).
  uint64_t RepaintedPixels() const { return repainted_; }
  // The next frame is painted whole (the target's pixels were changed or lost behind our back).
  void ForgetLastFrame() { lastValid_ = false; }
  // Whether the target still shows the last frame, drawn from a scene of that mark, with nothing lost
  // or drawn over since and nothing in it chosen for that frame alone (a tint or shape size not yet
  // settled, which the next frame draws otherwise): the same scene drawn again would paint nothing.
  // Software renderers only: a GPU's back buffer is not kept after a present.
  bool HoldsFrameOf(const SceneMark& mark) const;
  // The scene the frame just ended was drawn from.
  void SetSceneMark(const SceneMark& mark) {
    mark_ = mark;
    marked_ = true;
  }
  // A frame left as the last one: nothing recorded or painted. It counts as a frame for the caches,
  // as if it had asked for the pictures of the frame on show again.
  void KeepLastFrame();
  // Checks: the next frame (Clear to EndFrame) is recorded and compared step by step with the last one
  // instead of painted; CheckFault then names the first difference (empty when there was none).
  void BeginCheck() { checking_ = true; }
  const std::string& CheckFault() const { return fault_; }
  // Checks: steps recorded while labelling carry the label last set (the node that drew them).
  void SetLabelling(bool on) { labelling_ = on; }
  bool Labelling() const { return labelling_; }
  void SetStepLabel(std::string label) { label_ = std::move(label); }

  // Bytes held by cached pictures (in memory and the renderer's copies); kept under the limit at the
  // end of each frame by dropping the least recently used.
  size_t CachedBytes() const;
  static constexpr size_t kCacheLimitBytes = size_t{128} << 20;

  // Text measurement without drawing (pixels).
  static bool MeasureText(const TextRequest& req, int& w, int& h);
  // The rows of the text's picture that hold ink, [top, bottom); false when it draws nothing.
  static bool TextInkRows(const TextRequest& req, int& top, int& bottom);

 private:
  SDL_Renderer* sdl_;
  uint64_t generation_;
  bool software_ = false;
  int clip_[4]{0, 0, 0, 0};
  int64_t frame_ = 0;      // frames drawn and kept
  int64_t lastDrawn_ = -1;  // the last frame drawn: its pictures are those on show
  // Asked for in the frame before this one, or in the frame on show (kept since).
  bool Recent(int64_t asked) const { return frame_ - asked <= 1 || asked == lastDrawn_; }
  void Age();  // drops pictures long unused, every 60 frames
  struct Entry {
    std::shared_ptr<Texture> tex;
    int64_t lastUsed = 0;
  };
  // A made picture's key: its kind and the whole numbers that tell it apart (built without allocating,
  // as every drawn shape and tint looks its picture up every frame).
  struct PicKey {
    enum Kind : uint32_t { Shape = 1, Highlight, Gradient, GradientAt, Pie, Svg, Tint } kind = Shape;
    int64_t v[10]{};
    std::string file;  // SVG pictures
    bool operator==(const PicKey&) const = default;
  };
  struct PicKeyHash {
    size_t operator()(const PicKey& k) const;
  };
  struct TextHash {
    size_t operator()(const TextRequest& r) const;
  };
  std::unordered_map<PicKey, Entry, PicKeyHash> shapes_;
  std::unordered_map<PicKey, int64_t, PicKeyHash> asked_;  // exact shape sizes and tints: frame last asked
  std::unordered_map<TextRequest, Entry, TextHash> texts_;
  struct Batch {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<SDL_FRect> quads;  // screen bounds of each quad
    SDL_FRect bounds{};            // of them all
  };
  std::vector<Batch> batches_;
  size_t used_ = 0;  // batches in use (the rest keep their memory for the next frame)
  uint64_t drawCalls_ = 0;
  uint64_t quads_ = 0;

  // One recorded software drawing step, compared whole between frames.
  struct Cmd {
    enum Kind : uint8_t { Copy, Fill, Fan } kind = Copy;
    bool cuttable = false;  // paints the same pixels when a clip cuts through it (1:1 copies, fills)
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
    SDL_Texture* texture = nullptr;
    uint64_t texId = 0;
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0.0;
    SDL_Rect clip{};    // w = 0: none
    SDL_Rect bounds{};  // every pixel it may touch, within its clip and the target
    uint32_t first = 0, count = 0;  // fan vertices in the frame's pool
    uint64_t hash = 0;
  };
  struct Recording {
    std::vector<Cmd> cmds;
    std::vector<SDL_Vertex> vertices;
    std::vector<std::string> labels;  // one a step while labelling
    SDL_Color clear{};
    int width = 0, height = 0;
  };
  bool Recordable() const { return software_ && recording_; }
  void Record(Cmd c, const SDL_Vertex* v = nullptr);
  bool SameCmd(const Cmd& a, const Recording& ra, const Cmd& b, const Recording& rb) const;
  void Execute(const Cmd& c, const Recording& r, const SDL_Rect* within);
  void PaintRecording();
  void CompareRecording();
  std::string Describe(const Cmd& c, const Recording& r, size_t index) const;
  std::vector<int> fanIndices_;   // kept between fans
  std::vector<SDL_Rect> damage_;  // and frames
  bool inFrame_ = false;  // between Clear and EndFrame, whose target keeps frameSize_
  int frameSize_[2]{};
  bool recording_ = false;
  bool settled_ = true;      // nothing in the frame being recorded was chosen for it alone
  bool lastSettled_ = false;
  bool marked_ = false;
  SceneMark mark_{};
  bool checking_ = false;
  bool labelling_ = false;
  std::string label_;
  std::string fault_;
  bool lastValid_ = false;
  Recording cur_, last_;
  uint64_t repainted_ = 0;
};

}  // namespace eng
