#pragma once
// Small faces shared by the pooled board objects.
#include "engine/Math.h"

namespace eng {
class Node;
}

// Anything the pool can hand out and take back.
class IObject {
 public:
  virtual ~IObject() = default;
  virtual void Init(eng::Node* parent) = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

class IPos {
 public:
  virtual ~IPos() = default;
  virtual void SetPos(eng::Vec3 pos) = 0;
};

class ISize {
 public:
  virtual ~ISize() = default;
  virtual void SetSize(eng::Vec2 size) = 0;
};

struct SkinTemplate;

// A body picture; the engine draws built-in shapes, so a "sprite" is a colour on the shape, or a
// whole look (shape, outline, lip) for objects that can change theirs.
struct SkinSprite {
  eng::Color color = eng::Color::White();
  const SkinTemplate* look = nullptr;
};

class ISprite {
 public:
  virtual ~ISprite() = default;
  // An absent sprite (nullptr) is ignored.
  virtual void SetSprite(const SkinSprite* sprite) = 0;
};

class IOnClick {
 public:
  virtual ~IOnClick() = default;
  virtual void OnClick() = 0;
};
