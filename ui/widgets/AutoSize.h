#pragma once
// Keeps a world object's size in step with the camera: each time it becomes active its scale is its
// first scale times the camera's size over CameraSize.
#include "engine/Node.h"

class AutoSize : public eng::Component {
 public:
  float CameraSize = 5.f;
  void Awake() override { baseScale_ = GetNode()->LocalScale(); }
  void OnEnable() override;

 private:
  eng::Vec3 baseScale_{1.f, 1.f, 1.f};
};
