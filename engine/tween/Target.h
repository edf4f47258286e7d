#pragma once
// What a tween animates or a routine belongs to: an identity to stop it by, and optionally a
// liveness token. When the token's owner is gone the tween or routine is dropped silently, so
// nothing ever writes into a destroyed object.
#include <concepts>
#include <memory>

namespace eng {

struct Target {
  const void* id = nullptr;
  std::weak_ptr<const void> life;
  bool watched = false;  // true when `life` was given; an empty token then means "already gone"

  Target() = default;
  explicit Target(const void* identity) : id(identity) {}
  Target(const void* identity, std::weak_ptr<const void> token)
      : id(identity), life(std::move(token)), watched(true) {}

  bool Alive() const { return !watched || !life.expired(); }
};

// Identity and liveness of anything with a LifeToken() (scene nodes, components), for tweens,
// routines and delayed calls: TargetOf(*node), TargetOf(*this) in a component.
template <class T>
  requires requires(const T& t) {
    { t.LifeToken() } -> std::convertible_to<std::weak_ptr<const void>>;
  }
Target TargetOf(const T& object) {
  return Target(static_cast<const void*>(&object), object.LifeToken());
}

}  // namespace eng
