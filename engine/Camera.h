#pragma once
// The orthographic camera that looks at the world: its node's position is the view centre and its
// size is half the visible height in world units. World is drawn first, canvases over it.
#include "engine/Node.h"

namespace eng {

class Camera : public Component {
 public:
  // The engine's camera.
  static Camera* Main();

  float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float s) { Put(size_, s > 1e-4f ? s : 1e-4f); }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { Put(background_, c); }

  // Screen pixels per world unit at the current screen size.
  float PixelsPerUnit() const;
  // World point to screen pixels (origin top-left, y down) and back.
  Vec2 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec2 screen) const;
  // Half the visible width in world units.
  float HalfWidth() const;

 private:
  float size_ = 5.f;
  Color background_ = Color::FromRgb(0x202838);
};

}  // namespace eng
