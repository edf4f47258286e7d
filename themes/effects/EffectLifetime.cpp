/*
 * Adds up frame time and destroys the node once the duration is reached.
 */
#include "themes/effects/EffectLifetime.h"

void EffectLifetime::Update(float dt) {
  elapsed_ += dt;
  if (elapsed_ >= duration_) GetNode()->Destroy();
}
