/*
 * Converts between world units and screen pixels from the engine's current screen size, the camera
 * node's position and size_.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"

namespace eng {

Camera* Camera::Main() { return &Engine::Get().MainCamera(); }

// A size of 5 shows 10 units of height, so a screen 1920 pixels high gives 192.
float Camera::PixelsPerUnit() const { return static_cast<float>(Engine::Get().ScreenHeight()) / (2.f * size_); }

float Camera::HalfWidth() const {
  Engine& e = Engine::Get();
  return size_ * static_cast<float>(e.ScreenWidth()) / static_cast<float>(e.ScreenHeight());
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
  Engine& e = Engine::Get();
  Vec3 c = GetNode()->Position();
  float ppu = PixelsPerUnit();
  return {e.ScreenWidth() * 0.5f + (world.x - c.x) * ppu, e.ScreenHeight() * 0.5f - (world.y - c.y) * ppu};
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
  Engine& e = Engine::Get();
  Vec3 c = GetNode()->Position();
  float ppu = PixelsPerUnit();
  // Depth does not survive the round trip: z comes back as 0.
  return {c.x + (screen.x - e.ScreenWidth() * 0.5f) / ppu, c.y + (e.ScreenHeight() * 0.5f - screen.y) / ppu, 0.f};
}

}  // namespace eng
