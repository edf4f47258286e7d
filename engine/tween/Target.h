#pragma once
// What a tween animates or a routine belongs to: an identity to stop it by, and optionally a
// liveness token. When the token's owner is gone the tween or routine is dropped silently, so
// nothing ever writes into a destroyed object.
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

}  // namespace eng
