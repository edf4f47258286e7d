/*
 * Builds its particles once in Start, all inactive, then shows and places each by its age every
 * frame. Configure must come before Start, since count, shape, picture and random draws are taken
 * from the style there. Spawn fixes a particle's starting values and Place computes position,
 * size, turn and colour from them directly, so nothing accumulates from frame to frame apart from
 * the shared clock.
 */
#include "themes/effects/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "themes/effects/EffectGraphic.h"

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}  // namespace

void ParticleBurst::Start() {
  started_ = true;
  onCanvas_ = eng::Canvas::Of(GetNode()) != nullptr;
  unit_ = onCanvas_ ? EffectGraphic::kCanvasUnitsPerWorldUnit : 1.f;
  if (onCanvas_) GetNode()->AddRect();
  auto& rnd = eng::Random::Get();
  const auto tex = EffectGraphic::Picture(style_.texture);
  particles_.resize(static_cast<size_t>(std::max(0, style_.count)));
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    p.node = GetNode()->CreateChild("Particle");
    p.graphic = EffectGraphic::Add(*p.node, onCanvas_, style_.shape, tex, style_.order);
    // Spaces the births evenly, first to last: 5 particles over an emitTime of 1 leave at 0, 0.25,
    // 0.5, 0.75 and 1. A lone particle takes 0, which avoids dividing by zero.
    const float share = particles_.size() > 1 ? static_cast<float>(i) / static_cast<float>(particles_.size() - 1) : 0.f;
    p.born = style_.delay + style_.emitTime * share;
    p.life = rnd.Range(style_.lifeMin, style_.lifeMax);
    Spawn(p);
    p.node->SetActive(false);
  }
}

void ParticleBurst::Spawn(Particle& p) {
  auto& rnd = eng::Random::Get();
  // Half the spread lies on either side: angle 90 and spread 60 give directions between 60 and 120
  // degrees.
  const float a = (style_.angle + rnd.Range(-0.5f, 0.5f) * style_.spread) * kDegToRad;
  const float speed = rnd.Range(style_.speedMin, style_.speedMax) * unit_;
  p.vel = {std::cos(a) * speed, std::sin(a) * speed};
  p.pos = {rnd.Range(-0.5f, 0.5f) * style_.spawnBox.x * unit_, rnd.Range(-0.5f, 0.5f) * style_.spawnBox.y * unit_};
  p.spin = style_.spin * (rnd.Value01() < 0.5f ? -1.f : 1.f) * rnd.Range(0.5f, 1.f);
  const auto& colors = style_.colors;
  p.color = colors.empty() ? eng::Color::White() : colors[static_cast<size_t>(rnd.Range(0, static_cast<int>(colors.size())))];
}

void ParticleBurst::Place(const Particle& p, float age) {
  const float t = std::clamp(age / p.life, 0.f, 1.f);
  const eng::Vec2 at{p.pos.x + p.vel.x * age, p.pos.y + p.vel.y * age - 0.5f * style_.gravity * unit_ * age * age};
  const float size = (style_.sizeStart + (style_.sizeEnd - style_.sizeStart) * t) * unit_;
  const eng::Vec2 wh{size * style_.aspect.x, size * style_.aspect.y};
  if (onCanvas_) {
    p.node->Rect()->SetAnchoredPosition(at);
    p.node->Rect()->SetSizeDelta(wh);
  } else {
    p.node->SetLocalPosition({at.x, at.y, 0.f});
    static_cast<eng::Sprite*>(p.graphic)->SetSize(wh);
  }
  p.node->SetLocalRotation(p.spin * age);
  eng::Color c = p.color;
  // With fadeFrom 0.6, a t of 0.8 halves the alpha; the floor on the divisor covers a fadeFrom
  // just under 1.
  if (t > style_.fadeFrom) c.a *= 1.f - (t - style_.fadeFrom) / std::max(1e-3f, 1.f - style_.fadeFrom);
  p.graphic->SetColor(c);
}

void ParticleBurst::Update(float dt) {
  if (!started_) return;
  elapsed_ += dt;
  for (Particle& p : particles_) {
    const float age = elapsed_ - p.born;
    // A particle shows from the moment of its birth and is gone at exactly life seconds, so Place
    // never gets a negative age.
    const bool alive = age >= 0.f && age < p.life;
    p.node->SetActive(alive);
    if (alive) Place(p, age);
  }
}

int ParticleBurst::Alive() const {
  return static_cast<int>(std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) {
    return p.node && p.node->ActiveSelf();
  }));
}
