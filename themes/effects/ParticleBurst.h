#pragma once
// A burst of particles: small pictures or shapes thrown from the node's position, falling,
// spinning, shrinking and fading, then gone. Works in the world (world units) and on a canvas
// (100 canvas units to a world unit), so one style serves both. Random parts come from the game's
// seeded generator; the particles move on the frame clock.
#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/render/DrawContext.h"

struct ParticleStyle {
  int count = 20;
  float delay = 0.f;     // seconds before the first particle
  float emitTime = 0.f;  // seconds over which the particles leave (0: all at once)
  float lifeMin = 0.6f, lifeMax = 1.f;
  float speedMin = 1.f, speedMax = 3.f;  // units per second
  float angle = 90.f;                    // direction in degrees (90: up)
  float spread = 360.f;                  // width of the fan around it, degrees
  float gravity = 0.f;                   // units per second squared, downwards
  float sizeStart = 0.2f, sizeEnd = 0.f;
  eng::Vec2 aspect{1.f, 1.f};           // width and height of a particle relative to its size
  float spin = 0.f;                      // degrees per second, either way
  float fadeFrom = 0.6f;                 // share of its life after which a particle fades out
  eng::Vec2 spawnBox{0.f, 0.f};          // particles start anywhere in this box round the node
  eng::ShapeStyle shape{eng::Shape::Circle, 0.f, false, 0.f};
  std::string texture;                   // a picture instead of the shape
  std::vector<eng::Color> colors{eng::Color::White()};
  int order = 30;                        // world drawing order (over tubes and balls)
};

class ParticleBurst : public eng::Component {
 public:
  void Configure(const ParticleStyle& style) { style_ = style; }
  const ParticleStyle& Style() const { return style_; }
  // Seconds from the start until the last particle is gone.
  float Duration() const { return style_.delay + style_.emitTime + style_.lifeMax; }
  int Alive() const;
  bool Finished() const { return started_ && elapsed_ >= Duration(); }

  void Start() override;
  void Update(float dt) override;

 private:
  struct Particle {
    eng::Node* node = nullptr;
    eng::Graphic* graphic = nullptr;
    float born = 0.f, life = 1.f, spin = 0.f;
    eng::Vec2 pos{}, vel{};
    eng::Color color = eng::Color::White();
  };
  void Spawn(Particle& p);
  void Place(const Particle& p, float age);

  ParticleStyle style_;
  std::vector<Particle> particles_;
  float elapsed_ = 0.f;
  float unit_ = 1.f;
  bool onCanvas_ = false;
  bool started_ = false;
};
