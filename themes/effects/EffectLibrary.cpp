/*
 * Builds effects and object pictures in code and registers each under a name, so a fresh node tree
 * is made whenever its template function runs. An effect function fills style structs, starting
 * from the shared recipes for sparkles, confetti and shells where they fit, and hands them to an
 * EffectBuilder. The builder gives every style a child node with its component, tracks the longest
 * part and puts an EffectLifetime on the root. The hand and the coin are single sprites without a
 * lifetime, so nothing here ends them.
 */
#include "themes/effects/EffectLibrary.h"

#include <algorithm>
#include <memory>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "engine/Resources.h"
#include "themes/effects/EffectLifetime.h"
#include "themes/effects/GuideHandMotion.h"
#include "themes/effects/ParticleBurst.h"
#include "themes/effects/PulseRing.h"

namespace {

using eng::Color;

// Height of a tube's middle above its foot, in world units, for a tube of four balls.
constexpr float kTubeMiddle = 1.8f;

const std::vector<Color>& ConfettiColors() {
  static const std::vector<Color> c{Color::FromRgb(0xFF5A5F), Color::FromRgb(0xFFC93C), Color::FromRgb(0x3EC1D3),
                                    Color::FromRgb(0x8BE04E), Color::FromRgb(0xA66CFF), Color::FromRgb(0xFF86C0)};
  return c;
}

// An effect: a root that removes itself when its longest part is over, with bursts and pulses under it.
class EffectBuilder {
 public:
  explicit EffectBuilder(const char* name) : root_(eng::Node::Create(name)) {}
  // Parts placed this far above the effect's position (tube-complete effects sit at a tube's foot).
  EffectBuilder& Lift(float y) {
    // Raises only the parts added after this call, because Part reads lift_ while it places each
    // child. Called last, it would leave everything at the foot.
    lift_ = y;
    return *this;
  }
  EffectBuilder& Burst(const ParticleStyle& s) { return Part<ParticleBurst>("Burst", s); }
  EffectBuilder& Pulse(const PulseStyle& s) { return Part<PulseRing>("Pulse", s); }
  // The root moves out to the caller, so a builder can be finished only once. All parts must be in
  // by now, since the lifetime gets its length here.
  std::unique_ptr<eng::Node> Done() {
    root_->AddComponent<EffectLifetime>()->SetDuration(duration_);
    return std::move(root_);
  }

 private:
  // Works for any component that has Configure(style) and Duration(). Configure has to come before
  // Duration(), which is computed from the style.
  template <class Kind, class Style>
  EffectBuilder& Part(const char* name, const Style& s) {
    eng::Node* n = root_->CreateChild(name);
    n->SetLocalPosition({0.f, lift_, 0.f});
    auto* part = n->AddComponent<Kind>();
    part->Configure(s);
    // Parts run side by side, so the longest one counts, its delay included. In FullRing they take
    // 0.55, 0.12 + 0.55 = 0.67 and 0.5 seconds, which gives 0.67.
    duration_ = std::max(duration_, part->Duration());
    return *this;
  }

  std::unique_ptr<eng::Node> root_;
  float duration_ = 0.f;
  float lift_ = 0.f;
};

// The speed passed in is the upper limit: 2.5 gives particles leaving at 1 to 2.5 units per
// second.
ParticleStyle Sparkles(int count, float speed, float size) {
  ParticleStyle s;
  s.count = count;
  s.texture = "art/effects/glint";
  s.speedMin = speed * 0.4f;
  s.speedMax = speed;
  s.sizeStart = size;
  s.sizeEnd = 0.f;
  s.lifeMin = 0.5f;
  s.lifeMax = 0.9f;
  s.spin = 180.f;
  s.colors = {Color::White(), Color::FromRgb(0xFFF3B0)};
  return s;
}

// Paper pieces thrown up in a fan, falling and tumbling.
ParticleStyle Confetti(int count, float spread, float speedMin, float speedMax, float size, float lifeMin,
                       float lifeMax) {
  ParticleStyle s;
  s.count = count;
  s.shape = {eng::Shape::RoundedRect, size * 0.08f, false, 0.f};
  s.aspect = {1.f, 0.55f};
  // The full width of the fan around the default upward angle: 70 covers 55 to 125 degrees, 360
  // throws pieces all round.
  s.spread = spread;
  s.speedMin = speedMin;
  s.speedMax = speedMax;
  s.gravity = 9.f;
  // The size stays constant, so a piece disappears by fading alone, over the last quarter of its
  // life.
  s.sizeStart = s.sizeEnd = size;
  s.spin = 600.f;
  s.lifeMin = lifeMin;
  s.lifeMax = lifeMax;
  s.fadeFrom = 0.75f;
  s.colors = ConfettiColors();
  return s;
}

// One shell of a firework: stars thrown out evenly in every direction, sagging as they fade.
ParticleStyle Shell(int count, float speed, float size, const char* texture, std::vector<Color> colors) {
  ParticleStyle s;
  s.count = count;
  s.texture = texture;
  // The narrow speed range keeps the stars at nearly the same distance, so they read as a round
  // front and not as a filled disc.
  s.speedMin = speed * 0.9f;
  s.speedMax = speed;
  s.gravity = 1.2f;
  s.sizeStart = size;
  s.sizeEnd = size * 0.25f;
  s.lifeMin = 0.9f;
  s.lifeMax = 1.1f;
  s.fadeFrom = 0.5f;
  s.spin = 120.f;
  s.colors = std::move(colors);
  return s;
}

std::unique_ptr<eng::Node> WinEffect() {
  // An outer shell of coloured stars, an inner shell of glints and a puff of confetti.
  // Speeds, lives and sizes keep every part within EffectLibrary::WinBurstReach of the centre.
  ParticleStyle outer = Shell(44, 3.5f, 0.42f, "art/effects/star", ConfettiColors());
  ParticleStyle inner = Shell(26, 2.f, 0.36f, "art/effects/glint", {Color::White(), Color::FromRgb(0xFFF3B0)});
  // Starts just after the outer shell and, at 0.08 + 1.1 = 1.18 seconds, ends last, so it sets the
  // length of the whole effect.
  inner.delay = 0.08f;
  ParticleStyle confetti = Confetti(34, 360.f, 1.4f, 2.5f, 0.24f, 0.8f, 1.1f);
  // Replaces the 9 set by Confetti: over 1.1 seconds the fall is about 0.9 units instead of 5.4.
  confetti.gravity = 1.5f;
  return EffectBuilder("WinEffect").Burst(outer).Burst(inner).Burst(confetti).Done();
}

std::unique_ptr<eng::Node> FullSparkle() { return EffectBuilder("FullSparkle").Lift(kTubeMiddle).Burst(Sparkles(18, 2.5f, 0.35f)).Done(); }

std::unique_ptr<eng::Node> FullRing() {
  PulseStyle ring;
  ring.duration = 0.55f;
  ring.size = 1.2f;
  ring.toScale = 2.2f;
  ring.color = Color{1.f, 1.f, 1.f, 0.85f};
  // Copied after the outer ring is complete, so it shares everything but the delay and the final
  // scale: it ends 1.2 * 1.6 = 1.92 units wide, against 2.64.
  PulseStyle inner = ring;
  inner.delay = 0.12f;
  inner.toScale = 1.6f;
  ParticleStyle dots;
  dots.count = 12;
  // Equal limits for speed and life make the dots travel out as one circle and vanish together.
  dots.speedMin = dots.speedMax = 2.2f;
  dots.sizeStart = 0.14f;
  dots.lifeMin = dots.lifeMax = 0.5f;
  return EffectBuilder("FullRing").Lift(kTubeMiddle).Pulse(ring).Pulse(inner).Burst(dots).Done();
}

std::unique_ptr<eng::Node> FullConfetti() {
  return EffectBuilder("FullConfetti").Lift(kTubeMiddle).Burst(Confetti(28, 70.f, 3.f, 6.f, 0.18f, 0.8f, 1.2f)).Done();
}

std::unique_ptr<eng::Node> FullBubbles() {
  ParticleStyle s;
  s.count = 16;
  // The bubbles leave over 0.4 seconds, which counts towards the lifetime: 0.4 + 1.1 = 1.5
  // seconds.
  s.emitTime = 0.4f;
  s.shape = {eng::Shape::Ring, 0.f, false, 0.03f};
  s.spawnBox = {0.8f, 2.f};
  s.spread = 30.f;
  s.speedMin = 1.f;
  s.speedMax = 2.f;
  s.gravity = -1.f;  // rising faster as they go
  s.sizeStart = 0.12f;
  s.sizeEnd = 0.3f;
  s.lifeMin = 0.7f;
  s.lifeMax = 1.1f;
  s.colors = {Color{1.f, 1.f, 1.f, 0.8f}, Color{0.75f, 0.95f, 1.f, 0.8f}};
  return EffectBuilder("FullBubbles").Lift(kTubeMiddle).Burst(s).Done();
}

std::unique_ptr<eng::Node> FullGlow() {
  PulseStyle beam;
  beam.shape = {eng::Shape::RoundedRect, 0.5f, true, 0.f};
  beam.duration = 0.6f;
  beam.size = 1.1f;
  beam.aspect = {1.f, 4.2f};
  // The beam hardly grows, so it is seen as a tall light fading over the tube, 1.1 * 4.2 = 4.62
  // units high at first.
  beam.fromScale = 1.f;
  beam.toScale = 1.15f;
  beam.color = Color{1.f, 0.93f, 0.6f, 0.6f};
  ParticleStyle rise = Sparkles(10, 2.f, 0.25f);
  rise.spread = 20.f;
  rise.spawnBox = {0.6f, 2.5f};
  return EffectBuilder("FullGlow").Lift(kTubeMiddle).Pulse(beam).Burst(rise).Done();
}

std::unique_ptr<eng::Node> ApertureEffect() {
  EffectBuilder b("ApertureEffect");
  for (int i = 0; i < 3; ++i) {
    PulseStyle ring;
    // Rings start at 0, 0.12 and 0.24 seconds. The last ends at 0.94, after the star (0.8) and the
    // sparkles (0.9).
    ring.delay = 0.12f * static_cast<float>(i);
    ring.duration = 0.7f;
    ring.size = 1.4f;
    ring.fromScale = 0.2f;
    ring.toScale = 1.6f;
    ring.shape.ringWidth = 0.06f;
    ring.color = Color{1.f, 0.85f, 0.35f, 0.9f};
    b.Pulse(ring);
  }
  PulseStyle star;
  star.texture = "art/effects/star";
  star.duration = 0.8f;
  star.size = 0.9f;
  star.fromScale = 0.2f;
  star.toScale = 1.2f;
  star.spin = 90.f;
  star.color = Color::FromRgb(0xFFE27A);
  b.Pulse(star);
  b.Burst(Sparkles(14, 3.f, 0.3f));
  return b.Done();
}

std::unique_ptr<eng::Node> Picture(const char* name, const char* texture, float size) {
  auto node = eng::Node::Create(name);
  auto* sprite = node->AddComponent<eng::Sprite>(eng::Resources::LoadTexture(texture));
  sprite->SetSize({size, size});
  // Above the default orders of particles (30) and pulses (29).
  sprite->SetSortingOrder(40);
  return node;
}

}  // namespace

void EffectLibrary::RegisterAll() {
  // One name stands for the whole list: if it is registered, the rest is taken to be registered
  // too.
  if (eng::Templates::Has("WinEffect")) return;
  eng::Templates::Register("WinEffect", WinEffect);
  eng::Templates::Register("FullSparkle", FullSparkle);
  eng::Templates::Register("FullRing", FullRing);
  eng::Templates::Register("FullConfetti", FullConfetti);
  eng::Templates::Register("FullBubbles", FullBubbles);
  eng::Templates::Register("FullGlow", FullGlow);
  eng::Templates::Register("ApertureEffect", ApertureEffect);
  eng::Templates::Register("GuideHand", [] {
    auto hand = Picture("GuideHand", "art/objects/hand", 1.2f);
    // The fingertip sits on the node's position: the picture's top middle.
    hand->GetComponent<eng::Sprite>()->SetPivot({0.5f, 1.f});
    hand->AddComponent<GuideHandMotion>();
    return hand;
  });
  eng::Templates::Register("FlyCoin", [] { return Picture("FlyCoin", "art/objects/coin", 0.6f); });
}
