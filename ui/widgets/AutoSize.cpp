/*
 * Multiplies the scale kept by Awake, so enabling again does not compound: a camera size of 6 over
 * 5 gives 1.2.
 */
#include "ui/widgets/AutoSize.h"

#include "engine/Camera.h"
#include "engine/Engine.h"

void AutoSize::OnEnable() {
  if (CameraSize <= 0.f) return;
  float k = eng::Engine::Get().MainCamera().OrthographicSize() / CameraSize;
  GetNode()->SetLocalScale({baseScale_.x * k, baseScale_.y * k, baseScale_.z * k});
}
