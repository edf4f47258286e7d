// Drawing through the software renderer: screenshots, smooth shape edges, text shaping and order.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/render/TextLayout.h"

using namespace eng;

namespace {
struct Pixels {
  SDL_Surface* s = nullptr;
  explicit Pixels(const std::string& file) {
    if (SDL_Surface* raw = IMG_Load(file.c_str())) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Pixels() { SDL_FreeSurface(s); }
  SDL_Color At(int x, int y) const {
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

struct RenderFixture : ::testing::Test {
  void SetUp() override {
    Engine::ResetForTests();
    Engine::Get().SetScreenSize(200, 200);
    Engine::Get().MainCamera().SetBackgroundColor(Color::Black());
    Engine::Get().MainCamera().SetOrthographicSize(1.f);  // 100 px per unit
  }
  std::string Shot(const char* name) {
    std::string f = std::string(name) + ".png";
    std::filesystem::remove(f);
    EXPECT_TRUE(Engine::Get().SaveScreenshot(f));
    return f;
  }
};
}  // namespace

TEST_F(RenderFixture, ScreenshotDrawsUiOverWorldIntoAPng) {
  Node* ball = Engine::Get().Root().CreateChild("ball");
  auto* s = ball->AddComponent<Sprite>();
  s->SetShape(Shape::Circle);
  s->SetSize({1.5f, 1.5f});
  s->SetColor({1.f, 0.f, 0.f, 1.f});
  Node* ui = Engine::Get().Root().CreateUIChild("UI");
  ui->AddComponent<Canvas>();
  Node* bar = ui->CreateUIChild("Bar");  // a green band across the top quarter
  bar->Rect()->SetAnchors({0.f, 0.75f}, {1.f, 1.f});
  bar->Rect()->SetSizeDelta({0.f, 0.f});
  bar->AddComponent<Image>(Color{0.f, 1.f, 0.f, 1.f});

  Pixels px(Shot("ui_over_world"));
  ASSERT_TRUE(px.s);
  EXPECT_EQ(px.s->w, 200);
  SDL_Color centre = px.At(100, 100), corner = px.At(2, 198), band = px.At(100, 20);
  EXPECT_EQ(centre.r, 255);
  EXPECT_EQ(centre.g, 0);
  EXPECT_EQ(corner.r, 0);
  EXPECT_EQ(band.g, 255);  // the UI covers the circle's top
  EXPECT_EQ(band.r, 0);
}

TEST_F(RenderFixture, CircleEdgesAreSmoothNotStaircased) {
  Node* ball = Engine::Get().Root().CreateChild("ball");
  auto* s = ball->AddComponent<Sprite>();
  s->SetShape(Shape::Circle);
  s->SetSize({1.6f, 1.6f});
  Pixels px(Shot("smooth_circle"));
  ASSERT_TRUE(px.s);
  int partial = 0;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 100; ++y) {
      uint8_t v = px.At(x, y).r;
      partial += v > 20 && v < 235;
    }
  // A hard-edged circle of radius 80 has no grey pixels; a smooth one has a ring of them.
  EXPECT_GT(partial, 150);
}

TEST_F(RenderFixture, TextIsDrawnInItsColourInsideItsRect) {
  Node* ui = Engine::Get().Root().CreateUIChild("UI");
  ui->AddComponent<Canvas>()->SetReferenceResolution({200.f, 200.f});
  Node* label = ui->CreateUIChild("Label");
  label->Rect()->SetStretch();
  auto* t = label->AddComponent<Text>("HHHH", 40.f);
  t->SetColor({0.f, 0.f, 1.f, 1.f});
  t->SetAlignment(TextAlign::UpperLeft);
  Pixels px(Shot("text"));
  ASSERT_TRUE(px.s);
  int blueTop = 0, anyBottom = 0;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 200; ++y) {
      SDL_Color c = px.At(x, y);
      if (y < 60 && c.b > 200 && c.r < 40) ++blueTop;
      if (y > 100 && (c.b > 20 || c.r > 20)) ++anyBottom;
    }
  EXPECT_GT(blueTop, 100);
  EXPECT_EQ(anyBottom, 0);
}

TEST(TextLayout, WrappingAddsLinesAndFontsAreFound) {
  EXPECT_FALSE(text::FontFile("DejaVu Sans", false).empty());
  Text t("the quick brown fox jumps over the lazy dog", 20.f);
  Vec2 one = t.PreferredSize();
  Vec2 wrapped = t.PreferredSize(one.x / 2.f);
  EXPECT_GT(one.x, 0.f);
  EXPECT_LE(wrapped.x, one.x / 2.f + 1.f);
  EXPECT_GE(wrapped.y, one.y * 2.f);
}

TEST(TextLayout, RightToLeftRunsKeepNumbersReadable) {
  // Hebrew word, then digits: on screen the digits come first (left) and stay in order.
  auto runs = text::VisualRunsOf("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 15");
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs.front().text.find("15"), 0u);
  EXPECT_FALSE(runs.front().rtl);
  EXPECT_TRUE(runs.back().rtl);
  auto latin = text::VisualRunsOf("Level 15");
  ASSERT_EQ(latin.size(), 1u);
  EXPECT_FALSE(latin[0].rtl);
}

TEST_F(RenderFixture, AutoShrinkKeepsALongLabelInsideItsRect) {
  Node* ui = Engine::Get().Root().CreateUIChild("UI");
  ui->AddComponent<Canvas>()->SetReferenceResolution({200.f, 200.f});
  Node* label = ui->CreateUIChild("Label");
  label->Rect()->SetSize({120.f, 40.f});  // x 40..160, y 80..120 on screen
  auto* t = label->AddComponent<Text>("Congratulations, you won!", 40.f);
  t->SetAutoShrink(true, 6.f);
  Pixels px(Shot("shrunk"));
  ASSERT_TRUE(px.s);
  int inside = 0, outside = 0;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 200; ++y) {
      bool lit = px.At(x, y).r > 60;
      bool in = x >= 39 && x <= 161 && y >= 79 && y <= 121;
      (in ? inside : outside) += lit;
    }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

TEST_F(RenderFixture, SoftwareScreenshotsOfOneSceneAreByteIdentical) {
  Node* ui = Engine::Get().Root().CreateUIChild("UI");
  ui->AddComponent<Canvas>();
  Node* card = ui->CreateUIChild("Card");
  card->Rect()->SetSize({700.f, 400.f});
  card->AddComponent<Image>(Color::FromRgb(0x3366CC))->SetShape(Shape::RoundedRect, 60.f, true);
  card->CreateUIChild("Label")->AddComponent<Text>("Level 12", 90.f);
  Node* ball = Engine::Get().Root().CreateChild("ball");
  ball->SetLocalRotation(30.f);
  auto* s = ball->AddComponent<Sprite>();
  s->SetShape(Shape::Circle, 0.f, true);
  s->SetSize({0.7f, 0.7f});
  auto slurp = [](const std::string& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  std::string a = slurp(Shot("same_a"));
  Engine::Get().RunFrame(1.f / 60.f);  // a later frame of the same scene gives the same picture
  std::string b = slurp(Shot("same_b"));
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}
