#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace eng::shapes {

namespace {
// std::clamp to [0, 1] for the numbers met here (never NaN), as min and max instructions instead of
// branches that the edges of a shape would keep mispredicting.
float Clamp01(float v) { return std::min(std::max(v, 0.f), 1.f); }

// Rounds half away from zero, as lround does, without a library call or a branch per pixel (x - i is
// exact here).
uint8_t B(float v) {
  const float x = Clamp01(v) * 255.f;
  const int i = static_cast<int>(x);
  return static_cast<uint8_t>(i + (x - static_cast<float>(i) >= 0.5f ? 1 : 0));
}

// Signed distance to the shape's edge in pixels (negative inside) for the pixel centres of a picture,
// one row at a time. The terms that depend on x alone or on y alone are worked out once per column
// and once per row; each pixel then does the same float operations, in the same order, as the plain
// formula for that pixel would, so the pixels are the same to the bit.
class Field {
 public:
  Field(const ShapeStyle& s, int w, int h) : s_(s), cx_(w * 0.5f), cy_(h * 0.5f), col_(static_cast<size_t>(w) * 2) {
    switch (s.shape) {
      case Shape::Circle:
      case Shape::Ring:
        // An ellipse when w != h: scale to a circle of the smaller radius.
        r_ = std::min(cx_, cy_);
        kx_ = r_ / cx_;
        ky_ = r_ / cy_;
        half_ = s.shape == Shape::Ring ? std::max(0.5f, s.ringWidth * 0.5f) : 0.f;
        for (int x = 0; x < w; ++x) {
          float px = (x + 0.5f) - cx_;
          col_[x] = px * kx_ * px * kx_;
        }
        break;
      case Shape::RoundedRect:
        r_ = std::clamp(s.cornerRadius, 0.f, std::min(cx_, cy_));
        // An outline of even width all round, corners included.
        half_ = s.ringWidth > 0.f ? std::max(0.5f, s.ringWidth * 0.5f) : 0.f;
        for (int x = 0; x < w; ++x) {
          float qx = std::fabs((x + 0.5f) - cx_) - (cx_ - r_);
          float ox = std::max(qx, 0.f);
          col_[x] = qx;
          col_[w + x] = ox * ox;
        }
        break;
      default:
        for (int x = 0; x < w; ++x) col_[x] = std::fabs((x + 0.5f) - cx_) - cx_;
        break;
    }
  }

  // Distances of row y's pixels into d (w of them).
  void Row(int y, int w, float* d) const {
    const float py = (y + 0.5f) - cy_;
    switch (s_.shape) {
      case Shape::Circle:
      case Shape::Ring: {
        const float ry = py * ky_ * py * ky_;
        for (int x = 0; x < w; ++x) d[x] = std::sqrt(col_[x] + ry) - r_;
        if (s_.shape == Shape::Ring)
          for (int x = 0; x < w; ++x) d[x] = std::fabs(d[x] + half_) - half_;
        break;
      }
      case Shape::RoundedRect: {
        const float qy = std::fabs(py) - (cy_ - r_);
        const float oy = std::max(qy, 0.f), oy2 = oy * oy;
        const float* ox2 = col_.data() + w;
        for (int x = 0; x < w; ++x) {
          d[x] = std::sqrt(ox2[x] + oy2) + std::min(std::max(col_[x], qy), 0.f) - r_;
        }
        if (s_.ringWidth > 0.f)
          for (int x = 0; x < w; ++x) d[x] = std::fabs(d[x] + half_) - half_;
        break;
      }
      default: {
        const float qy = std::fabs(py) - cy_;
        for (int x = 0; x < w; ++x) d[x] = std::max(col_[x], qy);
        break;
      }
    }
  }

 private:
  const ShapeStyle& s_;
  float cx_, cy_;
  float r_ = 0.f, kx_ = 0.f, ky_ = 0.f, half_ = 0.f;
  std::vector<float> col_;  // per column: the x terms (two rows of them for a rounded rectangle)
};
}  // namespace

void RenderInto(const ShapeStyle& s, int w, int h, uint8_t* out, size_t pitch) {
  if (w <= 0 || h <= 0) return;
  Field field(s, w, h);
  std::vector<float> d(static_cast<size_t>(w));
  if (s.shape == Shape::RoundedRect && !s.shaded && s.ringWidth <= 0.f) {
    // Flat panels can be large: only the corner boxes need the distance; the rest is solid.
    int r = static_cast<int>(std::ceil(std::clamp(s.cornerRadius, 0.f, std::min(w, h) * 0.5f))) + 1;
    r = std::min(r, std::min(w, h) / 2 + 1);
    for (int y = 0; y < h; ++y) {
      uint8_t* row = out + static_cast<size_t>(y) * pitch;
      std::fill(row, row + static_cast<size_t>(w) * 4, uint8_t{255});
      if (y >= r && y < h - r) continue;
      field.Row(y, w, d.data());
      for (int x = 0; x < w; ++x) {
        if (x >= r && x < w - r) continue;
        row[x * 4 + 3] = B(Clamp01(0.5f - d[x]));
      }
    }
    return;
  }
  std::vector<float> nx02;
  if (s.shaded) {
    nx02.resize(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) nx02[x] = ((x + 0.5f) / w) * 0.2f;
  }
  const float depthScale = std::min(w, h) * 0.5f;
  for (int y = 0; y < h; ++y) {
    uint8_t* row = out + static_cast<size_t>(y) * pitch;
    field.Row(y, w, d.data());
    if (!s.shaded) {
      for (int x = 0; x < w; ++x) {
        uint8_t* p = row + x * 4;
        p[0] = p[1] = p[2] = 255;
        p[3] = B(Clamp01(0.5f - d[x]));
      }
      continue;
    }
    // Lit from above-left: bottom-right darker, and a slight rim darkening near the edge.
    const float ny08 = ((y + 0.5f) / h) * 0.8f;
    for (int x = 0; x < w; ++x) {
      float shade = 1.f - 0.28f * Clamp01(ny08 + nx02[x]);
      const float depth = -d[x] / depthScale;
      shade *= 0.82f + 0.18f * std::sqrt(Clamp01(depth * 3.f));
      uint8_t* p = row + x * 4;
      p[0] = p[1] = p[2] = B(shade);
      p[3] = B(Clamp01(0.5f - d[x]));
    }
  }
}

std::vector<uint8_t> Render(const ShapeStyle& s, int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  RenderInto(s, w, h, px.data(), static_cast<size_t>(w) * 4);
  return px;
}

void HighlightInto(const ShapeStyle& s, int w, int h, uint8_t* out, size_t pitch) {
  if (w <= 0 || h <= 0) return;
  // An elliptical gloss centred up and to the left, fading out smoothly, clipped to the shape.
  const float gx = w * 0.36f, gy = h * 0.30f, rx = w * 0.30f, ry = h * 0.22f;
  Field field(s, w, h);
  std::vector<float> d(static_cast<size_t>(w)), dx2(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) {
    const float dx = ((x + 0.5f) - gx) / rx;
    dx2[x] = dx * dx;
  }
  for (int y = 0; y < h; ++y) {
    uint8_t* row = out + static_cast<size_t>(y) * pitch;
    const float dy = ((y + 0.5f) - gy) / ry, dy2 = dy * dy;
    bool any = false;
    for (int x = 0; x < w && !any; ++x) any = dx2[x] + dy2 < 1.f;
    if (any) field.Row(y, w, d.data());
    for (int x = 0; x < w; ++x) {
      uint8_t* p = row + x * 4;
      p[0] = p[1] = p[2] = 255;
      // Outside the gloss: clear whatever the shape is there.
      const float t = Clamp01(1.f - std::sqrt(dx2[x] + dy2));
      if (t == 0.f) {
        p[3] = 0;
        continue;
      }
      const float inside = Clamp01(0.5f - d[x]);
      p[3] = B(inside * t * t * 0.55f);
    }
  }
}

std::vector<uint8_t> Highlight(const ShapeStyle& s, int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  HighlightInto(s, w, h, px.data(), static_cast<size_t>(w) * 4);
  return px;
}

}  // namespace eng::shapes
