#include "engine/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Texture.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
int HAlign(TextAlign a) { return static_cast<int>(a) % 3; }
int VAlign(TextAlign a) { return static_cast<int>(a) / 3; }  // 0 upper, 1 middle, 2 lower

// Whether the text at req's size fits a w x h pixel rectangle as it is drawn there: its width by the
// picture, its height by the rows that hold ink, placed as Draw places the picture. A line box taller
// than the rectangle is fine when it is empty space: fonts for Arabic reserve half again the line
// height of Latin ones, which would shrink short titles that fit.
bool FitsRect(const TextRequest& req, float w, float h, int valign) {
  int tw = 0, th = 0;
  if (!Renderer::MeasureText(req, tw, th)) return true;
  if (static_cast<float>(tw) > w + 0.5f) return false;
  if (static_cast<float>(th) <= h + 0.5f) return true;
  int top = 0, bottom = 0;
  if (!Renderer::TextInkRows(req, top, bottom)) return true;
  const float offset = valign == 0 ? 0.f : valign == 1 ? (h - static_cast<float>(th)) * 0.5f : h - static_cast<float>(th);
  return offset + static_cast<float>(top) >= -0.5f && offset + static_cast<float>(bottom) <= h + 0.5f;
}
}  // namespace

Vec2 Text::PreferredSize(float maxWidth) const {
  TextRequest req;
  req.text = text_;
  req.family = family_;
  req.bold = bold_;
  req.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_)));
  req.wrapWidth = maxWidth > 0.f ? static_cast<int>(maxWidth) : 0;
  req.outline = static_cast<int>(std::lround(outline_));
  int w = 0, h = 0;
  Renderer::MeasureText(req, w, h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

const TextRequest& Text::RequestAt(float scale) const {
  RectF r = Bounds();
  if (!request_) request_ = std::make_shared<TextRequest>();
  TextRequest& req = *request_;
  req.text = text_;
  req.family = family_;
  req.bold = bold_;
  req.align = HAlign(align_);
  req.wrapWidth = wrap_ ? std::max(1, static_cast<int>(r.w * scale)) : 0;
  req.outline = outline_ > 0.f ? std::max(1, static_cast<int>(std::lround(outline_ * scale))) : 0;
  float size = fontSize_;
  req.pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
  if (autoShrink_) {
    const bool same = fitKey_.valid && fitKey_.fontSize == fontSize_ && fitKey_.w == r.w && fitKey_.h == r.h &&
                      fitKey_.scale == scale && fitKey_.minSize == minSize_ && fitKey_.wrap == wrap_ &&
                      fitKey_.bold == bold_ && fitKey_.outline == outline_ && fitKey_.align == align_ &&
                      fitKey_.text == text_ && fitKey_.family == family_;
    if (same) {
      size = fitSize_;
    } else {
      // Step the size down until the text fits its rectangle.
      while (size > minSize_ && !FitsRect(req, r.w * scale, r.h * scale, VAlign(align_))) {
        size = std::max(minSize_, size * 0.92f);
        req.pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
      }
      fitKey_ = {text_, family_, fontSize_, r.w, r.h, scale, minSize_, outline_, align_, wrap_, bold_, true};
      fitSize_ = size;
    }
    req.pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
  }
  return req;
}

namespace {
// Where the picture of a tw x th text (local units) sits in its rectangle.
RectF Place(RectF r, TextAlign align, float tw, float th) {
  int ha = HAlign(align), va = VAlign(align);
  float x = ha == 0 ? r.x : ha == 1 ? r.x + (r.w - tw) * 0.5f : r.x + r.w - tw;
  float y = va == 0 ? r.y + r.h - th : va == 1 ? r.y + (r.h - th) * 0.5f : r.y;
  return {x, y, tw, th};
}
}  // namespace

Text::Drawn Text::DrawnAt(float scale) const {
  Drawn out;
  if (text_.empty() || scale <= 0.f) return out;
  const TextRequest& req = RequestAt(scale);
  out.pixelSize = req.pixelSize;
  const RectF r = Bounds();
  int tw = 0, th = 0;
  if (!Renderer::MeasureText(req, tw, th)) return out;
  out.picture = Place(r, align_, static_cast<float>(tw) / scale, static_cast<float>(th) / scale);
  out.fits = FitsRect(req, r.w * scale, r.h * scale, VAlign(align_));
  return out;
}

void Text::Draw(const DrawContext& ctx) {
  if (text_.empty()) return;
  Color c = DrawColor();
  if (c.a <= 0.f) return;
  float scale = ctx.PixelScale();
  if (scale <= 0.f) return;
  const TextRequest& req = RequestAt(scale);
  Texture* tex = ctx.GetRenderer().TextTexture(req);
  if (!tex) return;
  RectF at = Place(Bounds(), align_, static_cast<float>(tex->Width()) / scale, static_cast<float>(tex->Height()) / scale);
  // Snap to whole pixels when unrotated and unscaled in x: crisp glyphs.
  const Affine2& m = ctx.ToScreen();
  if (std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f) {
    Vec2 s = m.Apply({at.x, at.y + at.h});
    Vec2 snapped{std::round(s.x), std::round(s.y)};
    at.x += (snapped.x - s.x) / m.a;
    at.y += (snapped.y - s.y) / m.d;
  }
  // The picture is white glyphs (over a black outline, which the tint leaves black).
  ctx.DrawTexture(*tex, at, c);
}

}  // namespace eng
