/*
 * Builds a still title picture under the engine's root, used when no scene builder is registered.
 * It sets up the camera, then adds three separate branches: a backdrop canvas, a tube of balls in
 * world space and a canvas with the title card. Nothing is kept here; the nodes stay reachable
 * only through the engine's tree.
 */
#include "app/PlaceholderScene.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using namespace eng;

void BuildPlaceholderScene() {
  Engine& e = Engine::Get();
  Camera& cam = e.MainCamera();
  cam.SetOrthographicSize(7.11f);
  cam.SetBackgroundColor(Color::FromRgb(0x1B2440));

  // The background sits on a canvas behind the world; the title canvas is drawn over it.
  Node* back = e.Root().CreateUIChild("Backdrop");
  back->AddComponent<Canvas>()->SetSortOrder(-100);
  Node* bg = back->CreateUIChild("Background");
  bg->Rect()->SetStretch();
  auto* g = bg->AddComponent<Image>();
  g->SetGradient(Color::FromRgb(0x33477A), Color::FromRgb(0x121A30));
  // The backdrop is only decoration, so it takes no part in hit tests.
  g->SetRaycastTarget(false);

  // A tube of glossy balls in the world.
  const unsigned colors[] = {0xE94B5A, 0xF4B942, 0x4CC38A, 0x3E8EF0};
  Node* tube = e.Root().CreateChild("Tube");
  tube->SetLocalPosition({0.f, -5.6f, 0.f});
  auto* glass = tube->AddComponent<Sprite>();
  glass->SetShape(Shape::RoundedRect, 0.55f);
  glass->SetSize({1.3f, 5.3f});
  // With the pivot at the bottom edge the glass grows upward from the tube's origin, so ball
  // heights are measured from its base.
  glass->SetPivot({0.5f, 0.f});
  glass->SetColor(Color::FromRgb(0xFFFFFF, 0.16f));
  // The count must match the colors array. Centres lie at 0.75, 1.97, 3.19 and 4.41; with a
  // diameter of 1.1 the balls stand 0.12 apart, and the top one ends at 4.96, inside the 5.3 high
  // glass.
  for (int i = 0; i < 4; ++i) {
    Node* b = tube->CreateChild("Ball" + std::to_string(i));
    b->SetLocalPosition({0.f, 0.75f + 1.22f * static_cast<float>(i), 0.f});
    auto* s = b->AddComponent<Sprite>();
    s->SetShape(Shape::Circle, 0.f, true);
    s->SetSize({1.1f, 1.1f});
    s->SetColor(Color::FromRgb(colors[i]));
    s->SetSortingOrder(1);
  }

  Node* ui = e.Root().CreateUIChild("UIRoot");
  ui->AddComponent<Canvas>();

  Node* card = ui->CreateUIChild("TitleCard");
  card->Rect()->SetAnchorPoint({0.5f, 0.68f});
  card->Rect()->SetSize({860.f, 340.f});
  auto* ci = card->AddComponent<Image>(Color::FromRgb(0xFFFFFF, 0.10f));
  ci->SetShape(Shape::RoundedRect, 60.f);

  Node* title = card->CreateUIChild("Title");
  title->Rect()->SetStretch({20.f, 120.f}, {20.f, 20.f});
  auto* t = title->AddComponent<Text>("Vialyn Puzzle", 112.f);
  t->SetBold(true);
  t->SetOutline(4.f);
  t->SetColor(Color::FromRgb(0xFFF4D6));

  Node* sub = card->CreateUIChild("Subtitle");
  sub->Rect()->SetStretch({20.f, 30.f}, {20.f, 230.f});
  auto* st = sub->AddComponent<Text>("Sort the balls by colour", 56.f);
  st->SetColor(Color::FromRgb(0xC9D6FF));
}
