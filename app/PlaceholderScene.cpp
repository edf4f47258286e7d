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

  // A row of glossy balls in the world, to show the world layer under the canvas.
  const unsigned colors[] = {0xE94B5A, 0xF4B942, 0x4CC38A, 0x3E8EF0, 0xA05BE0};
  Node* balls = e.Root().CreateChild("Balls");
  for (int i = 0; i < 5; ++i) {
    Node* b = balls->CreateChild("Ball" + std::to_string(i));
    b->SetLocalPosition({-3.2f + 1.6f * static_cast<float>(i), -2.2f, 0.f});
    auto* s = b->AddComponent<Sprite>();
    s->SetShape(Shape::Circle, 0.f, true);
    s->SetSize({1.2f, 1.2f});
    s->SetColor(Color::FromRgb(colors[i]));
    s->SetSortingOrder(1);
  }

  Node* ui = e.Root().CreateUIChild("UIRoot");
  ui->AddComponent<Canvas>();
  Node* bg = ui->CreateUIChild("Background");
  bg->Rect()->SetStretch();
  auto* g = bg->AddComponent<Image>();
  g->SetGradient(Color::FromRgb(0x2B3A67, 0.92f), Color::FromRgb(0x10162B, 0.55f));
  g->SetRaycastTarget(false);

  Node* card = ui->CreateUIChild("TitleCard");
  card->Rect()->SetAnchorPoint({0.5f, 0.68f});
  card->Rect()->SetSize({860.f, 340.f});
  auto* ci = card->AddComponent<Image>(Color::FromRgb(0xFFFFFF, 0.10f));
  ci->SetShape(Shape::RoundedRect, 60.f);

  Node* title = card->CreateUIChild("Title");
  title->Rect()->SetStretch({20.f, 120.f}, {20.f, 20.f});
  auto* t = title->AddComponent<Text>("Vialyn Puzzle", 120.f);
  t->SetBold(true);
  t->SetOutline(4.f);
  t->SetColor(Color::FromRgb(0xFFF4D6));

  Node* sub = card->CreateUIChild("Subtitle");
  sub->Rect()->SetStretch({20.f, 30.f}, {20.f, 230.f});
  auto* st = sub->AddComponent<Text>("Sort the balls by colour", 56.f);
  st->SetColor(Color::FromRgb(0xC9D6FF));
}
