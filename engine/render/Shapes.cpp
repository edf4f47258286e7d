#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace eng::shapes {

namespace {
// Signed distance to the shape's edge in pixels (negative inside), for a pixel centre (x, y).
float Distance(const ShapeStyle& s, int w, int h, float x, float y) {
  float cx = w * 0.5f, cy = h * 0.5f;
  float px = x - cx, py = y - cy;
  switch (s.shape) {
    case Shape::Circle:
    case Shape::Ring: {
      // An ellipse when w != h: scale to a circle of the smaller radius.
      float r = std::min(cx, cy);
      float kx = r / cx, ky = r / cy;
      float d = std::sqrt(px * kx * px * kx + py * ky * py * ky) - r;
      if (s.shape == Shape::Ring) {
        float half = std::max(0.5f, s.ringWidth * 0.5f);
        d = std::fabs(d + half) - half;
      }
      return d;
    }
    case Shape::RoundedRect: {
      float rad = std::clamp(s.cornerRadius, 0.f, std::min(cx, cy));
      float qx = std::fabs(px) - (cx - rad), qy = std::fabs(py) - (cy - rad);
      float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
      float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - rad;
      if (s.ringWidth > 0.f) {
        // An outline of even width all round, corners included.
        float half = std::max(0.5f, s.ringWidth * 0.5f);
        d = std::fabs(d + half) - half;
      }
      return d;
    }
    default: {
      float qx = std::fabs(px) - cx, qy = std::fabs(py) - cy;
      return std::max(qx, qy);
    }
  }
}
// Rounds half away from zero, as lround does, without a library call per pixel (x - i is exact here).
uint8_t B(float v) {
  const float x = std::clamp(v, 0.f, 1.f) * 255.f;
  const int i = static_cast<int>(x);
  return static_cast<uint8_t>(x - static_cast<float>(i) >= 0.5f ? i + 1 : i);
}
}  // namespace

std::vector<uint8_t> Render(const ShapeStyle& s, int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  if (s.shape == Shape::RoundedRect && !s.shaded && s.ringWidth <= 0.f) {
    // Flat panels can be large: only the corner boxes need the distance; the rest is solid.
    std::fill(px.begin(), px.end(), uint8_t{255});
    int r = static_cast<int>(std::ceil(std::clamp(s.cornerRadius, 0.f, std::min(w, h) * 0.5f))) + 1;
    r = std::min(r, std::min(w, h) / 2 + 1);
    for (int y = 0; y < h; ++y) {
      bool cornerRow = y < r || y >= h - r;
      if (!cornerRow) continue;
      for (int x = 0; x < w; ++x) {
        if (x >= r && x < w - r) continue;
        float cov = std::clamp(0.5f - Distance(s, w, h, x + 0.5f, y + 0.5f), 0.f, 1.f);
        px[(static_cast<size_t>(y) * w + x) * 4 + 3] = B(cov);
      }
    }
    return px;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      const float d = Distance(s, w, h, fx, fy);
      float cov = std::clamp(0.5f - d, 0.f, 1.f);
      float shade = 1.f;
      if (s.shaded) {
        // Lit from above-left: bottom-right darker, and a slight rim darkening near the edge.
        float ny = fy / h, nx = fx / w;
        shade = 1.f - 0.28f * std::clamp(ny * 0.8f + nx * 0.2f, 0.f, 1.f);
        float depth = -d / (std::min(w, h) * 0.5f);
        shade *= 0.82f + 0.18f * std::sqrt(std::clamp(depth * 3.f, 0.f, 1.f));
      }
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = p[1] = p[2] = B(shade);
      p[3] = B(cov);
    }
  return px;
}

std::vector<uint8_t> Highlight(const ShapeStyle& s, int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  // An elliptical gloss centred up and to the left, fading out smoothly, clipped to the shape.
  float gx = w * 0.36f, gy = h * 0.30f, rx = w * 0.30f, ry = h * 0.22f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      float dx = (fx - gx) / rx, dy = (fy - gy) / ry;
      float t = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = p[1] = p[2] = 255;
      if (t == 0.f) continue;  // outside the gloss: clear whatever the shape is there
      float inside = std::clamp(0.5f - Distance(s, w, h, fx, fy), 0.f, 1.f);
      p[3] = B(inside * t * t * 0.55f);
    }
  return px;
}

}  // namespace eng::shapes
