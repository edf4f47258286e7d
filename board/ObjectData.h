#pragma once
// Common base of the pooled board objects: the scene object built from the skin's template,
// and its main sprite.
#include "board/IObject.h"
#include "board/SkinConfig.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

enum class ETemplateKind { Tube = 0, Ball = 1, Question = 2 };

class ObjectData : public IObject {
 public:
  virtual ETemplateKind TemplateKind() const = 0;
  // Builds the skin's template of TemplateKind() under parent.
  virtual void Instantiate(eng::Node* parent);
  void Init(eng::Node* parent) override { Instantiate(parent); }
  // The object shows while it is out of the pool and hides inside it.
  void Enable() override;
  void Disable() override;

  eng::Node* SceneObject() const { return object_; }
  eng::Sprite* SpriteComponent() const { return sprite_; }

  // A node drawing template t (a built-in shape) under parent, named name.
  static eng::Node* BuildTemplate(const SkinTemplate& t, eng::Node* parent, const char* name);

 protected:
  eng::Node* object_ = nullptr;     // the instantiated template
  eng::Node* placement_ = nullptr;  // its position/scale node (the same node here)
  eng::Sprite* sprite_ = nullptr;
};
