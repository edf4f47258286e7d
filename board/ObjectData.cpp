/*
 * Builds the scene node and main sprite for a pooled object, then shows or hides that node as the
 * object leaves or enters the pool. TemplateKind(), supplied by the subclass, selects which
 * template is built.
 */
#include "board/ObjectData.h"

#include "board/SkinCatalog.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

eng::Node* ObjectData::BuildTemplate(const SkinTemplate& t, eng::Node* parent, const char* name) {
  eng::Node* node = parent->CreateChild(name);
  auto* sprite = node->AddComponent<eng::Sprite>();
  // A shape name matching neither test, the empty default included, becomes a shaded circle.
  if (t.shape == "rounded_rect")
    sprite->SetShape(eng::Shape::RoundedRect, t.corner, t.shaded);
  else if (t.shape == "ring")
    sprite->SetShape(eng::Shape::Ring, 0.f, t.shaded);
  else
    sprite->SetShape(eng::Shape::Circle, 0.f, true);
  sprite->SetColor(t.color);
  return node;
}

void ObjectData::Instantiate(eng::Node* parent) {
  // Reads the catalogue's default skin, since no controller takes part in the build.
  const SkinConfig& skin = SkinCatalog::DefaultSkin();
  const SkinTemplate* t = &skin.BallTemplate;
  const char* name = "Ball";
  if (TemplateKind() == ETemplateKind::Tube) {
    t = &skin.TubeTemplate;
    name = "Tube";
  } else if (TemplateKind() == ETemplateKind::Question) {
    t = &skin.QuestionTemplate;
    name = "Question";
  }
  object_ = BuildTemplate(*t, parent, name);
  placement_ = object_;
  sprite_ = object_->GetComponent<eng::Sprite>();
}

void ObjectData::Enable() {
  if (object_) object_->SetActive(true);
}

void ObjectData::Disable() {
  if (object_) object_->SetActive(false);
}
