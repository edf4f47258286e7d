#include "engine/render/DrawContext.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Texture.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979323846f;

Uint8 U8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color ToSdl(Color c, float alpha) { return {U8(c.r), U8(c.g), U8(c.b), U8(c.a * alpha)}; }

}  // namespace

float DrawContext::PixelScale() const { return toScreen_.MeanScale(); }

bool DrawContext::Visible(RectF local) const {
  const auto [x0, y0, x1, y1] = toScreen_.BoxOf(local);
  // A pixel of slack for the rounding of edges.
  float left = 0.f, top = 0.f, right = static_cast<float>(renderer_.Width()), bottom = static_cast<float>(renderer_.Height());
  int cx, cy, cw, ch;
  renderer_.CurrentClip(cx, cy, cw, ch);
  if (cw > 0) {
    left = std::max(left, static_cast<float>(cx));
    top = std::max(top, static_cast<float>(cy));
    right = std::min(right, static_cast<float>(cx + cw));
    bottom = std::min(bottom, static_cast<float>(cy + ch));
  }
  return x1 >= left - 1.f && x0 <= right + 1.f && y1 >= top - 1.f && y0 <= bottom;
}

void DrawContext::DrawTexture(Texture& tex, RectF local, Color tint, RectF src) const {
  Blit(tex, local, tint, src, false);
}

void DrawContext::Blit(Texture& texIn, RectF local, Color tint, RectF src, bool bakeTint) const {
  SDL_Renderer* sdl = renderer_.Sdl();
  Texture* texp = &texIn;
  if (!bakeTint && !Visible(local)) return;  // a shape's picture: DrawShape has just asked
  if (!texIn.SvgSource().empty() && src.w <= 0.f) {
    // Vector art: rasterise at the size it is shown rather than stretching its natural size.
    const float sx = toScreen_.ScaleX(), sy = toScreen_.ScaleY();
    int w = static_cast<int>(std::lround(std::fabs(local.w) * sx));
    int h = static_cast<int>(std::lround(std::fabs(local.h) * sy));
    if (Texture* sized = renderer_.SvgAt(texIn.SvgSource(), w, h)) texp = sized;
  }
  Texture& tex = *texp;
  if (local.w == 0.f || local.h == 0.f) return;
  SDL_Color c = ToSdl(tint, alpha_);
  if (c.a == 0) return;
  uint64_t texId = tex.Id();
  SDL_Texture* t = nullptr;
  if (renderer_.IsSoftware() && (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255)) {
    // Modulation takes the software blitter off its fast paths (several times slower per pixel):
    // draw a pre-tinted copy once the tint holds still. The untinted picture then needs no copy of its own.
    if (Texture* tinted = renderer_.Tinted(tex, c.r, c.g, c.b, c.a, bakeTint)) {
      if (SDL_Texture* tt = tinted->Get(sdl)) {
        t = tt;
        texId = tinted->Id();
        c = {255, 255, 255, 255};
      }
    }
  }
  if (!t) t = tex.Get(sdl);
  if (!t) return;
  if (src.w <= 0.f || src.h <= 0.f) src = {0.f, 0.f, static_cast<float>(tex.Width()), static_cast<float>(tex.Height())};
  if (!renderer_.IsSoftware()) {
    // A GPU renderer takes the picture as a textured quad into a batch of its texture.
    const float tw = static_cast<float>(tex.Width()), th = static_cast<float>(tex.Height());
    const float u0 = src.x / tw, v0 = src.y / th, u1 = (src.x + src.w) / tw, v1 = (src.y + src.h) / th;
    Vec2 p0 = toScreen_.Apply({local.x, local.y + local.h}), p1 = toScreen_.Apply({local.x + local.w, local.y + local.h});
    Vec2 p2 = toScreen_.Apply({local.x + local.w, local.y}), p3 = toScreen_.Apply({local.x, local.y});
    const SDL_Vertex quad[4] = {{{p0.x, p0.y}, c, {u0, v0}},
                                {{p1.x, p1.y}, c, {u1, v0}},
                                {{p2.x, p2.y}, c, {u1, v1}},
                                {{p3.x, p3.y}, c, {u0, v1}}};
    renderer_.QueueQuad(t, quad);
    return;
  }
  // The software renderer from here on.
  Affine2 m = toScreen_;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  if (m.a * m.d - m.b * m.c > 0.f) {
    // Mirrored (negative x scale): draw the mirror image with a horizontal flip.
    m = m * Affine2{-1.f, 0.f, 0.f, 1.f, 0.f, 0.f};
    local.x = -local.x - local.w;
    flip = SDL_FLIP_HORIZONTAL;
  }
  const float sx = m.ScaleX(), sy = m.ScaleY();
  SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(std::lround(src.w)),
             static_cast<int>(std::lround(src.h))};
  // A shear (non-uniform scale under a rotation) cannot be expressed by a rotated rectangle; it is rare
  // enough (a squash tween on a turning object) that the nearest rotated rectangle stands in for it.
  Vec2 center = m.Apply(local.Center());
  float w = local.w * sx, h = local.h * sy;
  float angle = std::atan2(m.b, m.a) * 180.f / kPi;
  SDL_FRect d{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
  bool straight = std::fabs(angle) < 1e-3f && flip == SDL_FLIP_NONE;
  if (straight && s.x == 0 && s.y == 0 && s.w == tex.Width() && s.h == tex.Height() &&
      std::fabs(w - static_cast<float>(s.w)) < 1.f && std::fabs(h - static_cast<float>(s.h)) < 1.f) {
    // A picture made for this size: the software renderer truncates fractional sizes and would then
    // stretch it (slowly, through scratch surfaces); place it on whole pixels at its own size instead.
    d = {std::floor(d.x + (w - static_cast<float>(s.w)) * 0.5f + 0.5f),
         std::floor(d.y + (h - static_cast<float>(s.h)) * 0.5f + 0.5f), static_cast<float>(s.w),
         static_cast<float>(s.h)};
  } else if (straight) {
    // Whole-pixel edges: the software renderer truncates fractional ones, which leaves a seam between
    // the pieces of a sliced picture.
    const float x0 = std::round(d.x), y0 = std::round(d.y);
    d = {x0, y0, std::round(d.x + d.w) - x0, std::round(d.y + d.h) - y0};
  }
  if (straight) renderer_.SoftCopy(t, texId, s, d, 0.0, SDL_FLIP_NONE, c);
  else renderer_.SoftCopy(t, texId, s, d, angle, flip, c);
}

bool DrawContext::GradientStrips(RectF local, Color top, Color bottom, int w, int h) const {
  // Every column of a vertical gradient is the same, so a narrow picture side by side paints the
  // same pixels as one as wide as the fill: a full-screen one then costs a few hundred kilobytes,
  // not megabytes in each of its copies (ours, the blitter's layout, the renderer's).
  constexpr int kStrip = 64;
  const Affine2& m = toScreen_;
  // Only where the whole picture would be placed unstretched at its own size (see Blit).
  if (w <= kStrip || !(m.a > 0.f) || !(m.d < 0.f) || local.w <= 0.f || local.h <= 0.f) return false;
  // A faded one is tinted, and the pieces would not all take the tint in the same frame.
  if (ToSdl(Color::White(), alpha_).a != 255) return false;
  const float sx = m.ScaleX(), sy = m.ScaleY();
  const float wf = local.w * sx, hf = local.h * sy;
  if (!(std::fabs(wf - static_cast<float>(w)) < 1.f) || !(std::fabs(hf - static_cast<float>(h)) < 1.f)) return false;
  if (!Visible(local)) return true;
  Texture* strip = renderer_.GradientAt(top, bottom, kStrip, h);
  if (!strip) return false;
  // Where the whole picture's top left corner would land.
  const Vec2 center = m.Apply(local.Center());
  const float left = std::floor(center.x - wf * 0.5f + (wf - static_cast<float>(w)) * 0.5f + 0.5f);
  const float topY = std::floor(center.y - hf * 0.5f + (hf - static_cast<float>(h)) * 0.5f + 0.5f);
  // Each strip's rectangle in local units, from whole screen pixels: Blit lands it on those pixels.
  const float y0 = (topY + static_cast<float>(h) - m.ty) / m.d, y1 = (topY - m.ty) / m.d;
  for (int x = 0; x < w; x += kStrip) {
    const int part = std::min(kStrip, w - x);
    const float sx0 = left + static_cast<float>(x);
    const float lx0 = (sx0 - m.tx) / m.a, lx1 = (sx0 + static_cast<float>(part) - m.tx) / m.a;
    const RectF piece{lx0, y0, lx1 - lx0, y1 - y0};
    if (part == kStrip) DrawTexture(*strip, piece, Color::White());
    else DrawTexture(*strip, piece, Color::White(), {0.f, 0.f, static_cast<float>(part), static_cast<float>(h)});
  }
  return true;
}

void DrawContext::FillRect(RectF local, Color top, Color bottom) const {
  const Affine2& m = toScreen_;
  const bool axisAligned = m.b == 0.f && m.c == 0.f;
  if (renderer_.IsSoftware() && axisAligned) {
    // Whole-pixel edges, as the software rasteriser covers pixels by their centres.
    Vec2 a = m.Apply({local.x, local.y}), b = m.Apply({local.x + local.w, local.y + local.h});
    int x0 = static_cast<int>(std::lround(std::min(a.x, b.x))), x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    int y0 = static_cast<int>(std::lround(std::min(a.y, b.y))), y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
    if (x1 <= x0 || y1 <= y0) return;
    if (top == bottom) {
      // A filled rectangle has its own fast blend; triangles are rasterised pixel by pixel.
      SDL_Color c = ToSdl(top, alpha_);
      if (c.a == 0) return;
      renderer_.SoftFill({x0, y0, x1 - x0, y1 - y0}, c);
      return;
    }
    // A gradient made at the size shown: no stretching through scratch surfaces.
    if (x1 - x0 <= 4096 && y1 - y0 <= 4096) {
      if (GradientStrips(local, top, bottom, x1 - x0, y1 - y0)) return;
      if (Texture* g = renderer_.GradientAt(top, bottom, x1 - x0, y1 - y0)) {
        DrawTexture(*g, local, Color::White());
        return;
      }
    }
  }
  if (!(top == bottom)) {
    // Vertex colours band visibly in the software rasteriser; a stretched picture stays smooth.
    if (Texture* g = renderer_.GradientTexture(top, bottom)) {
      DrawTexture(*g, local, Color::White());
      return;
    }
  }
  SDL_Color ct = ToSdl(top, alpha_), cb = ToSdl(bottom, alpha_);
  if (ct.a == 0 && cb.a == 0) return;
  Vec2 p[4] = {m.Apply({local.x, local.y + local.h}), m.Apply({local.x + local.w, local.y + local.h}),
               m.Apply({local.x + local.w, local.y}), m.Apply({local.x, local.y})};
  const SDL_Vertex quad[4] = {{{p[0].x, p[0].y}, ct, {0, 0}},
                              {{p[1].x, p[1].y}, ct, {0, 0}},
                              {{p[2].x, p[2].y}, cb, {0, 0}},
                              {{p[3].x, p[3].y}, cb, {0, 0}}};
  if (!renderer_.IsSoftware()) {
    renderer_.QueueQuad(nullptr, quad);
    return;
  }
  renderer_.SoftFan(quad, 4);
}

void DrawContext::DrawShape(const ShapeStyle& style, RectF local, Color tint) const {
  if (style.shape == Shape::None) return;
  if (style.shape == Shape::Rect && !style.shaded) {
    FillRect(local, tint);
    return;
  }
  if (!Visible(local)) return;
  const float sx = toScreen_.ScaleX(), sy = toScreen_.ScaleY();
  int ew = std::max(1, static_cast<int>(std::lround(std::fabs(local.w) * sx)));
  int eh = std::max(1, static_cast<int>(std::lround(std::fabs(local.h) * sy)));
  // Corner radius and ring width in screen pixels.
  ShapeStyle px = style;
  px.cornerRadius = style.cornerRadius * (sx + sy) * 0.5f;
  px.ringWidth = style.ringWidth * (sx + sy) * 0.5f;
  float k = 1.f;
  int w = ew, h = eh;
  if (Texture* t = renderer_.ShapeFor(px, ew, eh, k, w, h)) Blit(*t, local, tint, {}, true);
  px.cornerRadius *= k;
  px.ringWidth *= k;
  if (style.shaded && (style.shape == Shape::Circle || style.shape == Shape::RoundedRect)) {
    // A soft white highlight on top: shading alone can only darken the tint.
    if (Texture* hl = renderer_.HighlightTexture(px, w, h)) Blit(*hl, local, {1.f, 1.f, 1.f, tint.a}, {}, true);
  }
}

void DrawContext::DrawRadial(Texture* tex, const ShapeStyle* style, RectF local, Color tint, float fraction,
                             bool clockwise, int origin) const {
  fraction = std::clamp(fraction, 0.f, 1.f);
  if (fraction <= 0.f || !Visible(local)) return;
  const float sx = toScreen_.ScaleX(), sy = toScreen_.ScaleY();
  int w = std::max(1, static_cast<int>(std::lround(std::fabs(local.w) * sx)));
  int h = std::max(1, static_cast<int>(std::lround(std::fabs(local.h) * sy)));
  ShapeStyle px = style ? *style : ShapeStyle{};
  px.cornerRadius *= (sx + sy) * 0.5f;
  px.ringWidth *= (sx + sy) * 0.5f;
  if (Texture* pie = renderer_.RadialTexture(tex, &px, w, h, fraction, clockwise, origin)) DrawTexture(*pie, local, tint);
}

void DrawContext::DrawShapeCut(const ShapeStyle& style, RectF whole, RectF part, Color tint) const {
  // The part's screen rectangle (axis-aligned drawing; a rotated bar is cut by its bounding box).
  Vec2 a = toScreen_.Apply({part.x, part.y}), b = toScreen_.Apply({part.x + part.w, part.y + part.h});
  int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
  int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x))), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
  int cx, cy, cw, ch;
  renderer_.CurrentClip(cx, cy, cw, ch);
  if (cw > 0) {
    x0 = std::max(x0, cx);
    y0 = std::max(y0, cy);
    x1 = std::min(x1, cx + cw);
    y1 = std::min(y1, cy + ch);
  }
  if (x1 > x0 && y1 > y0) {
    renderer_.SetClip(x0, y0, x1 - x0, y1 - y0);
    DrawShape(style, whole, tint);
  }
  renderer_.SetClip(cx, cy, cw, ch);
}

void DrawContext::DrawSliced(Texture& tex, RectF local, Color tint, float l, float b, float r, float t,
                             float borderScale) const {
  float tw = static_cast<float>(tex.Width()), th = static_cast<float>(tex.Height());
  // Borders in local units; shrink them when the rectangle is smaller than both borders together.
  float L = l * borderScale, R = r * borderScale, B = b * borderScale, T = t * borderScale;
  if (L + R > local.w && L + R > 0) {
    float k = local.w / (L + R);
    L *= k;
    R *= k;
  }
  if (B + T > local.h && B + T > 0) {
    float k = local.h / (B + T);
    B *= k;
    T *= k;
  }
  float xs[4] = {local.x, local.x + L, local.x + local.w - R, local.x + local.w};
  float ys[4] = {local.y + local.h, local.y + local.h - T, local.y + B, local.y};  // top to bottom
  float us[4] = {0.f, l, tw - r, tw};
  float vs[4] = {0.f, t, th - b, th};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      RectF dst{xs[j], ys[i + 1], xs[j + 1] - xs[j], ys[i] - ys[i + 1]};
      RectF src{us[j], vs[i], us[j + 1] - us[j], vs[i + 1] - vs[i]};
      if (dst.w <= 0.f || dst.h <= 0.f || src.w <= 0.f || src.h <= 0.f) continue;
      DrawTexture(tex, dst, tint, src);
    }
}

}  // namespace eng
