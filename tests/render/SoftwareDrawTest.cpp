// Drawing frames with the software renderer the way a window without a GPU does: pictures are
// prepared (tinted, sized, graded) for its fast paths, and must look as the plain drawing would.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/SceneRegistry.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"

using namespace eng;

namespace {
// An off-screen frame of 200 x 200 pixels in a given layout, drawn frame after frame by one renderer.
struct Frame {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  explicit Frame(Uint32 format) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, format);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<Renderer>(sdl, format);
  }
  ~Frame() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void Draw() {
    Engine::Get().DrawScene(*renderer);
    SDL_RenderPresent(sdl);
  }
  SDL_Color At(int x, int y) const {
    Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4);
    SDL_Color c;
    SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
};

struct SoftwareDraw : ::testing::Test {
  void SetUp() override {
    Engine::ResetForTests();
    Engine::Get().SetScreenSize(200, 200);
    Engine::Get().MainCamera().SetBackgroundColor({0.5f, 0.5f, 0.5f, 1.f});
    Engine::Get().MainCamera().SetOrthographicSize(1.f);  // 100 px per unit
  }
  void TearDown() override { Engine::ResetForTests(); }
  Sprite* AddShape(Shape shape, Vec2 size, Color c) {
    auto* s = Engine::Get().Root().CreateChild("shape")->AddComponent<Sprite>();
    s->SetShape(shape);
    s->SetSize(size);
    s->SetColor(c);
    return s;
  }
};

void ExpectNear(SDL_Color got, int r, int g, int b, int tolerance, const char* what) {
  EXPECT_NEAR(got.r, r, tolerance) << what;
  EXPECT_NEAR(got.g, g, tolerance) << what;
  EXPECT_NEAR(got.b, b, tolerance) << what;
}
}  // namespace

TEST_F(SoftwareDraw, TintedTranslucentShapesKeepTheirColourInEveryTargetLayoutAndFrame) {
  // Tint 0.9/0.3/0.1 at 60% over mid grey: the first frame modulates while drawing, later frames draw a
  // pre-tinted copy; both, and both target layouts, must agree (a swapped channel shows as a wrong hue).
  AddShape(Shape::Circle, {1.2f, 1.2f}, {0.9f, 0.3f, 0.1f, 0.6f});
  const int r = 230 * 6 / 10 + 128 * 4 / 10, g = 77 * 6 / 10 + 128 * 4 / 10, b = 26 * 6 / 10 + 128 * 4 / 10;
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888}) {
    Frame f(format);
    for (int frame = 0; frame < 3; ++frame) {
      f.Draw();
      std::string what = std::string(SDL_GetPixelFormatName(format)) + " frame " + std::to_string(frame);
      ExpectNear(f.At(100, 100), r, g, b, 3, what.c_str());
      ExpectNear(f.At(5, 5), 128, 128, 128, 0, what.c_str());
    }
  }
}

TEST_F(SoftwareDraw, FractionalSizesAreDrawnAtTheirOwnPixelSizeOnWholePixels) {
  // 97.7 x 59.7 px: made as a 98 x 60 picture, which must be placed unstretched (not truncated to 97 x 59
  // and scaled) and centred on its spot.
  AddShape(Shape::RoundedRect, {0.977f, 0.597f}, {1.f, 0.f, 0.f, 1.f})->SetShape(Shape::RoundedRect, 0.1f);
  Frame f(SDL_PIXELFORMAT_ARGB8888);
  for (int frame = 0; frame < 2; ++frame) {
    f.Draw();
    int first = -1, last = -1, top = -1, bottom = -1;
    for (int x = 0; x < 200; ++x)
      if (f.At(x, 100).r > 200 && f.At(x, 100).g < 60) {
        if (first < 0) first = x;
        last = x;
      }
    for (int y = 0; y < 200; ++y)
      if (f.At(100, y).r > 200 && f.At(100, y).g < 60) {
        if (top < 0) top = y;
        bottom = y;
      }
    EXPECT_EQ(last - first + 1, 98) << "frame " << frame;
    EXPECT_EQ(bottom - top + 1, 60) << "frame " << frame;
    EXPECT_NEAR((first + last + 1) * 0.5, 100.0, 1.0);
    EXPECT_NEAR((top + bottom + 1) * 0.5, 100.0, 1.0);
  }
}

TEST_F(SoftwareDraw, SlicedPicturesAtFractionalPlacesLeaveNoSeamBetweenTheirPieces) {
  // A white 30 x 30 picture cut 10/10/10/10, shown 123.4 x 71.3 px at a fractional spot: the nine pieces
  // meet at fractional edges, which the software renderer truncated into a grey seam line.
  std::vector<uint8_t> white(30 * 30 * 4, 255);
  Node* ui = Engine::Get().Root().CreateUIChild("UI");
  ui->AddComponent<Canvas>()->SetReferenceResolution({200.f, 200.f});  // one canvas unit per pixel
  Node* n = ui->CreateUIChild("Sliced");
  n->Rect()->SetAnchoredPosition({0.37f, 0.61f});
  n->Rect()->SetSizeDelta({123.4f, 71.3f});
  auto* img = n->AddComponent<Image>();
  img->SetTexture(Texture::FromRgba(30, 30, white.data()));
  img->SetType(ImageType::Sliced);
  img->SetSliceBorder(10.f, 10.f, 10.f, 10.f);
  Frame f(SDL_PIXELFORMAT_ARGB8888);
  f.Draw();
  for (int x = 42; x <= 158; ++x) EXPECT_GT(f.At(x, 100).r, 250) << "column " << x;
  for (int y = 68; y <= 132; ++y) EXPECT_GT(f.At(100, y).r, 250) << "row " << y;
}

TEST_F(SoftwareDraw, SolidAndGradedFillsCoverExactlyTheirRectangle) {
  Node* ui = Engine::Get().Root().CreateUIChild("UI");
  ui->AddComponent<Canvas>();
  Node* shade = ui->CreateUIChild("Shade");  // the left half, half-transparent black
  shade->Rect()->SetAnchors({0.f, 0.f}, {0.5f, 1.f});
  shade->Rect()->SetSizeDelta({0.f, 0.f});
  shade->AddComponent<Image>(Color{0.f, 0.f, 0.f, 0.5f});
  Node* band = ui->CreateUIChild("Band");  // the right half, red at the top to blue at the bottom
  band->Rect()->SetAnchors({0.5f, 0.f}, {1.f, 1.f});
  band->Rect()->SetSizeDelta({0.f, 0.f});
  band->AddComponent<Image>()->SetGradient({1.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 1.f, 1.f});
  Frame f(SDL_PIXELFORMAT_ARGB8888);
  f.Draw();
  ExpectNear(f.At(0, 0), 64, 64, 64, 2, "shade, first column");
  ExpectNear(f.At(99, 199), 64, 64, 64, 2, "shade, last column");
  struct Row {
    int y, r, b;
  } rows[] = {{0, 255, 0}, {100, 128, 128}, {199, 0, 255}};
  for (const Row& row : rows) {
    ExpectNear(f.At(100, row.y), row.r, 0, row.b, 4, ("band row " + std::to_string(row.y)).c_str());
    ExpectNear(f.At(199, row.y), row.r, 0, row.b, 4, ("band row " + std::to_string(row.y) + ", right").c_str());
  }
  int prev = 256;
  for (int y = 0; y < 200; ++y) {  // smooth: no step back, no jump of more than a few levels
    int v = f.At(150, y).r;
    EXPECT_LE(v, prev) << "row " << y;
    if (y > 0) {
      EXPECT_LE(prev - v, 4) << "row " << y;
    }
    prev = v;
  }
}

TEST_F(SoftwareDraw, CachedPicturesStayBoundedWhileASizeAnimates) {
  // Every frame a new size (and a new pre-tinted copy): without a bound this would hold ~300 MB.
  Sprite* s = AddShape(Shape::Circle, {2.f, 2.f}, {0.2f, 0.6f, 0.9f, 1.f});
  Frame f(SDL_PIXELFORMAT_ARGB8888);
  size_t most = 0;
  for (int frame = 0; frame < 450; ++frame) {
    s->SetSize({(100.f + static_cast<float>(frame % 150)) / 100.f, (240.f + static_cast<float>(frame / 150)) / 100.f});
    f.Draw();
    most = std::max(most, f.renderer->CachedBytes());
  }
  EXPECT_LE(most, Renderer::kCacheLimitBytes + (size_t{4} << 20));
  ExpectNear(f.At(100, 100), 51, 153, 230, 2, "still drawn in its colour");
}

TEST_F(SoftwareDraw, ATintedShapeHoldsItsPixelsOnceInMemoryAndOnceInTheRenderer) {
  // The shape's pixels stay in memory (other tints are made from them); the tinted copy lives only in
  // the renderer, and the untinted picture gets no renderer copy it would never draw.
  AddShape(Shape::Circle, {2.f, 2.f}, {0.2f, 0.6f, 0.9f, 1.f});
  Frame f(SDL_PIXELFORMAT_ARGB8888);
  for (int frame = 0; frame < 3; ++frame) f.Draw();
  EXPECT_EQ(f.renderer->CachedBytes(), size_t{200} * 200 * 4 * 2);
  ExpectNear(f.At(100, 100), 51, 153, 230, 2, "drawn in its colour");
}

TEST_F(SoftwareDraw, AFramePaintedOnlyWhereItChangedEqualsTheWholeFramePaintedAfresh) {
  // World sprites (a shaded ball that moves, a turned and a stretched picture) under a canvas with a
  // translucent panel, a sliced frame, a gradient and a text. After each change the frame the retained
  // renderer paints must be the one a fresh renderer paints whole, byte for byte.
  Sprite* ball = AddShape(Shape::Circle, {0.3f, 0.3f}, {0.9f, 0.3f, 0.1f, 1.f});
  ball->SetShape(Shape::Circle, 0.f, true);
  Sprite* card = AddShape(Shape::RoundedRect, {0.5f, 0.3f}, {0.2f, 0.7f, 0.3f, 0.8f});
  card->SetShape(Shape::RoundedRect, 0.05f);
  card->GetNode()->SetLocalRotation(20.f);
  std::vector<uint8_t> checker(8 * 8 * 4);
  for (size_t i = 0; i < checker.size(); ++i) checker[i] = (i / 4 + i / 32) % 2 ? 255 : static_cast<uint8_t>(i * 7);
  auto picture = Texture::FromRgba(8, 8, checker.data());
  Sprite* stretched = Engine::Get().Root().CreateChild("stretched")->AddComponent<Sprite>(picture);
  stretched->SetSize({0.37f, 0.61f});
  stretched->GetNode()->SetLocalPosition({-0.5f, -0.4f, 0.f});
  Node* ui = Engine::Get().Root().CreateUIChild("UI");
  ui->AddComponent<Canvas>()->SetReferenceResolution({200.f, 200.f});
  Node* panel = ui->CreateUIChild("Panel");
  panel->Rect()->SetSizeDelta({120.f, 80.f});
  panel->AddComponent<Image>(Color{0.f, 0.f, 0.3f, 0.5f});
  Node* frame = panel->CreateUIChild("Frame");
  frame->Rect()->SetSizeDelta({90.f, 50.3f});
  auto* sliced = frame->AddComponent<Image>();
  sliced->SetTexture(picture);
  sliced->SetType(ImageType::Sliced);
  sliced->SetSliceBorder(3.f, 3.f, 3.f, 3.f);
  Node* band = ui->CreateUIChild("Band");
  band->Rect()->SetAnchoredPosition({0.f, 80.f});
  band->Rect()->SetSizeDelta({200.f, 30.f});
  band->AddComponent<Image>()->SetGradient({1.f, 1.f, 0.f, 0.7f}, {0.f, 0.f, 1.f, 0.7f});
  Node* label = panel->CreateUIChild("Label");
  label->Rect()->SetSizeDelta({100.f, 30.f});
  auto* text = label->AddComponent<Text>();
  text->SetText("12");
  text->SetFontSize(20.f);

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"unchanged", [] {}},
      {"the ball moves", [&] { ball->GetNode()->SetLocalPosition({0.23f, 0.11f, 0.f}); }},
      {"the ball moves under the panel", [&] { ball->GetNode()->SetLocalPosition({-0.1f, 0.05f, 0.f}); }},
      {"the text changes", [&] { text->SetText("345"); }},
      {"the card turns", [&] { card->GetNode()->SetLocalRotation(35.f); }},
      {"the picture stretches", [&] { stretched->SetSize({0.41f, 0.52f}); }},
      {"the ball changes colour", [&] { ball->SetColor({0.1f, 0.3f, 0.9f, 1.f}); }},
      {"the panel hides", [&] { panel->SetActive(false); }},
      {"the panel shows", [&] { panel->SetActive(true); }},
      {"the band goes behind the panel", [&] { band->SetAsFirstSibling(); }},
      {"the background changes", [&] { Engine::Get().MainCamera().SetBackgroundColor({0.2f, 0.2f, 0.2f, 1.f}); }},
      {"unchanged again", [] {}},
  };
  Frame kept(SDL_PIXELFORMAT_ARGB8888);
  for (const Step& step : steps) {
    step.change();
    kept.Draw();
    kept.Draw();  // pictures asked for twice running are made exact; that frame must match too
    Frame fresh(SDL_PIXELFORMAT_ARGB8888);
    fresh.Draw();
    fresh.Draw();
    ASSERT_EQ(std::memcmp(kept.surface->pixels, fresh.surface->pixels, static_cast<size_t>(200 * kept.surface->pitch)),
              0)
        << step.what;
  }
  // With nothing changed, nothing is painted; a small move paints a small part of the frame.
  kept.Draw();
  EXPECT_EQ(kept.renderer->RepaintedPixels(), 0u);
  ball->GetNode()->SetLocalPosition({0.6f, 0.6f, 0.f});
  kept.Draw();
  kept.Draw();
  ball->GetNode()->SetLocalPosition({0.63f, 0.6f, 0.f});
  kept.Draw();
  EXPECT_GT(kept.renderer->RepaintedPixels(), 0u);
  EXPECT_LT(kept.renderer->RepaintedPixels(), 200u * 200u / 16);
}

TEST_F(SoftwareDraw, AWideGradedFillPaintsTheSamePixelsAsOnePictureOfItsWholeSize) {
  // A wide fill is drawn as narrow pieces side by side; at any place, width and opacity they must
  // paint what one picture would, in the first frame (a tint applied while drawing) and later ones.
  const Affine2 toScreen{1.f, 0.f, 0.f, -1.f, 0.f, 200.f};  // local pixels, y up
  const Color red{1.f, 0.f, 0.f, 1.f}, blue{0.f, 0.2f, 1.f, 1.f}, clear{0.f, 1.f, 0.f, 0.3f};
  struct Case {
    RectF r;
    float alpha;
    Color top, bottom;
  } cases[] = {
      {{0.f, 0.f, 200.f, 200.f}, 1.f, red, blue},          // the whole frame
      {{3.4f, 10.6f, 150.3f, 120.2f}, 1.f, red, blue},     // fractional edges, a short last piece
      {{-20.5f, -5.f, 230.f, 60.5f}, 1.f, blue, red},      // over the frame's edges
      {{17.5f, 30.5f, 129.f, 99.5f}, 0.6f, red, clear},    // faded and translucent
      {{0.5f, 0.f, 65.f, 200.f}, 1.f, clear, blue},        // translucent; one piece and a one-column rest
      {{2.5f, 40.f, 190.f, 100.f}, 0.35f, clear, blue},    // faded: its tint is applied, then baked
  };
  for (const Case& k : cases) {
    Frame pieces(SDL_PIXELFORMAT_ARGB8888), whole(SDL_PIXELFORMAT_ARGB8888);
    const Vec2 p = toScreen.Apply({k.r.x, k.r.y}), q = toScreen.Apply({k.r.x + k.r.w, k.r.y + k.r.h});
    const int w = static_cast<int>(std::lround(std::max(p.x, q.x)) - std::lround(std::min(p.x, q.x)));
    const int h = static_cast<int>(std::lround(std::max(p.y, q.y)) - std::lround(std::min(p.y, q.y)));
    for (int frame = 0; frame < 3; ++frame) {
      for (Frame* f : {&pieces, &whole}) {
        f->renderer->Clear({0.5f, 0.5f, 0.5f, 1.f});
        DrawContext ctx(*f->renderer, toScreen, k.alpha);
        if (f == &pieces) {
          ctx.FillRect(k.r, k.top, k.bottom);
        } else {
          Texture* g = f->renderer->GradientAt(k.top, k.bottom, w, h);
          ASSERT_NE(g, nullptr);
          ctx.DrawTexture(*g, k.r, Color::White());
        }
        f->renderer->EndFrame();
        SDL_RenderPresent(f->sdl);
      }
      const size_t bytes = static_cast<size_t>(pieces.surface->pitch) * pieces.surface->h;
      EXPECT_EQ(std::memcmp(pieces.surface->pixels, whole.surface->pixels, bytes), 0)
          << "rect " << k.r.x << "," << k.r.y << " " << k.r.w << "x" << k.r.h << " alpha " << k.alpha << ", frame "
          << frame;
    }
  }
}

namespace {
// Nodes the frame went through since the last call.
uint64_t WalkedSince(uint64_t& mark) {
  const uint64_t now = SceneRegistry::Get().Work().nodesWalked;
  const uint64_t n = now - mark;
  mark = now;
  return n;
}
}  // namespace

TEST_F(SoftwareDraw, AStillSceneIsNotGoneThroughAndEveryKindOfChangeIsDrawnTheNextFrame) {
  // World sprites and two overlapping canvases with pictures, shapes, a fill and a text. Each row
  // changes one thing a frame shows: the next frame must be drawn (it equals a fresh renderer's whole
  // frame and differs from the one before), and the frame after it, with nothing changed, is left as
  // it is without going through the scene.
  std::vector<uint8_t> checker(8 * 8 * 4);
  for (size_t i = 0; i < checker.size(); ++i) checker[i] = (i / 4 + i / 32) % 2 ? 255 : static_cast<uint8_t>(i * 7);
  auto picture = Texture::FromRgba(8, 8, checker.data());
  std::vector<uint8_t> stripes(6 * 10 * 4);
  for (size_t i = 0; i < stripes.size(); ++i) stripes[i] = (i / 24) % 2 ? 40 : 230;
  auto other = Texture::FromRgba(6, 10, stripes.data());

  Sprite* ball = AddShape(Shape::Circle, {0.5f, 0.5f}, {0.9f, 0.3f, 0.1f, 1.f});
  ball->GetNode()->SetLocalPosition({-0.4f, 0.4f, 0.f});
  Sprite* card = AddShape(Shape::Rect, {0.6f, 0.4f}, {0.2f, 0.7f, 0.3f, 1.f});
  card->GetNode()->SetLocalPosition({-0.3f, 0.3f, 0.f});
  Sprite* pic = Engine::Get().Root().CreateChild("pic")->AddComponent<Sprite>(picture);
  pic->SetSize({0.5f, 0.3f});
  pic->GetNode()->SetLocalPosition({0.5f, 0.6f, 0.f});
  Node* empty = Engine::Get().Root().CreateChild("empty");
  empty->SetLocalPosition({0.5f, -0.6f, 0.f});

  Node* ui = Engine::Get().Root().CreateUIChild("UI");
  auto* canvas = ui->AddComponent<Canvas>();
  canvas->SetReferenceResolution({200.f, 200.f});
  Node* panel = ui->CreateUIChild("Panel");
  panel->Rect()->SetSizeDelta({90.f, 60.f});
  panel->Rect()->SetAnchoredPosition({-40.f, -40.f});
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* panelImage = panel->AddComponent<Image>(Color{0.f, 0.f, 0.5f, 1.f});
  Node* tile = panel->CreateUIChild("Tile");
  tile->Rect()->SetSizeDelta({40.f, 40.f});
  auto* tileImage = tile->AddComponent<Image>();
  tileImage->SetTexture(picture);
  Node* label = panel->CreateUIChild("Label");
  label->Rect()->SetSizeDelta({80.f, 24.f});
  label->Rect()->SetAnchoredPosition({0.f, -16.f});
  auto* text = label->AddComponent<Text>("Ab", 16.f);
  text->SetAlignment(TextAlign::MiddleLeft);
  Node* bar = ui->CreateUIChild("Bar");
  bar->Rect()->SetSizeDelta({60.f, 20.f});
  bar->Rect()->SetAnchoredPosition({0.f, -30.f});
  auto* barImage = bar->AddComponent<Image>(Color{1.f, 0.8f, 0.f, 1.f});
  barImage->SetShape(Shape::RoundedRect, 6.f);
  Node* overUi = Engine::Get().Root().CreateUIChild("Over");
  auto* overCanvas = overUi->AddComponent<Canvas>();
  overCanvas->SetReferenceResolution({200.f, 200.f});
  Node* veil = overUi->CreateUIChild("Veil");
  veil->Rect()->SetSizeDelta({50.f, 50.f});
  veil->Rect()->SetAnchoredPosition({60.f, 60.f});
  veil->AddComponent<Image>(Color{0.9f, 0.9f, 0.9f, 1.f});

  struct Row {
    const char* what;
    std::function<void()> change;
  };
  const Row rows[] = {
      {"a world node moves", [&] { ball->GetNode()->SetLocalPosition({-0.2f, 0.4f, 0.f}); }},
      {"a world node moves by its world position", [&] { ball->GetNode()->SetPosition({-0.1f, 0.5f, 0.f}); }},
      {"a UI node moves", [&] { tile->Rect()->SetAnchoredPosition({10.f, 5.f}); }},
      {"a UI node resizes", [&] { bar->Rect()->SetSizeDelta({70.f, 24.f}); }},
      {"a node turns", [&] { card->GetNode()->SetLocalRotation(25.f); }},
      {"a node scales", [&] { pic->GetNode()->SetLocalScale({1.4f, 0.8f, 1.f}); }},
      {"a node hides", [&] { tile->SetActive(false); }},
      {"a node shows", [&] { tile->SetActive(true); }},
      {"siblings change order", [&] { bar->SetAsFirstSibling(); }},
      {"a node moves to another parent", [&] { tile->SetParent(overUi); }},
      {"a node is made", [&] { ui->CreateUIChild("New")->AddComponent<Image>(Color{0.f, 1.f, 1.f, 1.f}); }},
      {"a node is destroyed", [&] { ui->Find("New")->Destroy(); Node::FlushDestroyed(); }},
      {"a graphic is added to a node", [&] { empty->AddComponent<Sprite>()->SetSize({0.3f, 0.3f}); }},
      {"a graphic is switched off", [&] { panelImage->SetEnabled(false); }},
      {"a graphic is switched on", [&] { panelImage->SetEnabled(true); }},
      {"a colour", [&] { panelImage->SetColor({0.5f, 0.f, 0.f, 1.f}); }},
      {"a state tint", [&] { barImage->SetStateTint({0.5f, 0.5f, 0.5f, 1.f}); }},
      {"a sorting order", [&] { card->SetSortingOrder(-1); }},
      {"a sorting layer", [&] { ball->SetSortingLayer(-1); }},
      {"an image's picture", [&] { tileImage->SetTexture(other); }},
      {"an image's gradient", [&] { panelImage->SetGradient({1.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 1.f, 1.f}); }},
      {"an image's gradient is cleared", [&] { panelImage->ClearGradient(); }},
      {"an image's shape", [&] { panelImage->SetShape(Shape::RoundedRect, 12.f); }},
      {"an image is filled", [&] { barImage->SetType(ImageType::Filled); barImage->SetFillAmount(0.5f); }},
      {"an image's fill amount", [&] { barImage->SetFillAmount(0.8f); }},
      {"an image's fill origin", [&] { barImage->SetFillOrigin(1); }},
      {"an image's fill method", [&] { barImage->SetFillMethod(FillMethod::Radial360); }},
      {"an image's fill direction", [&] { barImage->SetFillClockwise(false); }},
      {"an image is sliced", [&] { tileImage->SetType(ImageType::Sliced); tileImage->SetSliceBorder(2.f, 2.f, 2.f, 2.f); }},
      {"an image keeps its picture's shape", [&] { tileImage->SetType(ImageType::Simple); tileImage->SetPreserveAspect(true); }},
      {"a text", [&] { text->SetText("Abc"); }},
      {"a text's size", [&] { text->SetFontSize(20.f); }},
      {"a text's alignment", [&] { text->SetAlignment(TextAlign::MiddleRight); }},
      {"a text turns bold", [&] { text->SetBold(true); }},
      {"a text's outline", [&] { text->SetOutline(2.f); }},
      {"a text wraps", [&] { text->SetText("Abc def ghi"); text->SetWrap(true); }},
      {"a sprite's size", [&] { ball->SetSize({0.6f, 0.6f}); }},
      {"a sprite's pivot", [&] { card->SetPivot({0.f, 0.f}); }},
      {"a sprite's shape", [&] { ball->SetShape(Shape::Circle, 0.f, true); }},
      {"a sprite's picture", [&] { pic->SetTexture(other); }},
      {"a sprite turns over", [&] { pic->SetFlipX(true); }},
      {"a group's opacity", [&] { group->SetAlpha(0.5f); }},
      {"a canvas goes behind another", [&] { overCanvas->SetSortOrder(-1); }},
      {"a canvas's reference size", [&] { canvas->SetReferenceResolution({250.f, 250.f}); }},
      {"a canvas follows the height", [&] { canvas->SetReferenceResolution({200.f, 400.f}); canvas->SetMatchWidthOrHeight(1.f); }},
      {"the background colour", [] { Engine::Get().MainCamera().SetBackgroundColor({0.1f, 0.2f, 0.3f, 1.f}); }},
      {"the camera's size", [] { Engine::Get().MainCamera().SetOrthographicSize(1.3f); }},
      {"the camera moves", [] { Engine::Get().MainCamera().GetNode()->SetLocalPosition({0.2f, 0.f, -10.f}); }},
      {"the screen size", [] { Engine::Get().SetScreenSize(300, 200); }},
  };
  Frame kept(SDL_PIXELFORMAT_ARGB8888);
  const size_t bytes = static_cast<size_t>(200 * kept.surface->pitch);
  std::vector<uint8_t> before(bytes);
  uint64_t walked = 0;
  for (const Row& row : rows) {
    kept.Draw();
    kept.Draw();
    WalkedSince(walked);
    kept.Draw();
    ASSERT_EQ(WalkedSince(walked), 0u) << "before: " << row.what;
    ASSERT_EQ(kept.renderer->RepaintedPixels(), 0u) << "before: " << row.what;
    std::memcpy(before.data(), kept.surface->pixels, bytes);
    row.change();
    Engine::Get().RunFrame(1.f / 60.f);  // layout follows, as in the game
    kept.Draw();
    EXPECT_GT(WalkedSince(walked), 0u) << row.what;
    kept.Draw();
    Frame fresh(SDL_PIXELFORMAT_ARGB8888);
    fresh.Draw();
    fresh.Draw();
    EXPECT_NE(std::memcmp(before.data(), kept.surface->pixels, bytes), 0) << row.what << " shows no change";
    EXPECT_EQ(std::memcmp(kept.surface->pixels, fresh.surface->pixels, bytes), 0) << row.what;
  }

  // Setting what is already there changes nothing: the frame is still left as it is.
  kept.Draw();
  kept.Draw();
  WalkedSince(walked);
  ball->SetColor(ball->GetColor());
  ball->GetNode()->SetLocalPosition(ball->GetNode()->LocalPosition());
  tile->Rect()->SetAnchoredPosition(tile->Rect()->AnchoredPosition());
  text->SetText(text->GetText());
  group->SetAlpha(group->Alpha());
  tile->SetActive(true);
  kept.Draw();
  EXPECT_EQ(WalkedSince(walked), 0u);

  // Drawn over outside a frame, or told its pixels were lost, the renderer draws the next frame.
  kept.renderer->ForgetLastFrame();
  kept.Draw();
  EXPECT_GT(WalkedSince(walked), 0u);
  EXPECT_EQ(kept.renderer->RepaintedPixels(), 200u * 200u);
  kept.renderer->SoftFill({0, 0, 10, 10}, {255, 0, 0, 255});
  kept.Draw();
  EXPECT_GT(WalkedSince(walked), 0u);
  EXPECT_EQ(kept.At(5, 5).r, kept.At(150, 5).r) << "the fill drawn outside a frame is painted over";
}

TEST_F(SoftwareDraw, AFrameKeptForLongLetsGoOfPicturesNoLongerShownAndKeepsThoseOnShow) {
  // A translucent ball (drawn through a tinted copy of its picture) and a large panel that goes away.
  Sprite* ball = AddShape(Shape::Circle, {0.5f, 0.5f}, {0.9f, 0.3f, 0.1f, 0.6f});
  Sprite* panel = AddShape(Shape::RoundedRect, {1.5f, 1.5f}, {0.2f, 0.7f, 0.3f, 1.f});
  panel->SetShape(Shape::RoundedRect, 0.2f);
  Frame f(SDL_PIXELFORMAT_ARGB8888);
  for (int i = 0; i < 3; ++i) f.Draw();
  const size_t withPanel = f.renderer->CachedBytes();
  panel->GetNode()->SetActive(false);
  f.Draw();
  f.Draw();
  uint64_t walked = 0;
  WalkedSince(walked);
  for (int i = 0; i < 300; ++i) f.Draw();  // five seconds held still
  EXPECT_EQ(WalkedSince(walked), 0u);
  EXPECT_LT(f.renderer->CachedBytes(), withPanel - 150u * 150u * 4u) << "the panel's 150 x 150 picture is let go";
  // The ball's pictures were kept all along: a move makes none again (picture ids are handed out in
  // order), and the frame after it is kept.
  const uint8_t px[4] = {0, 0, 0, 0};
  const uint64_t before = Texture::FromRgba(1, 1, px)->Id();
  ball->GetNode()->SetLocalPosition({0.3f, 0.2f, 0.f});
  f.Draw();
  EXPECT_EQ(Texture::FromRgba(1, 1, px)->Id(), before + 1) << "a picture on show was made again";
  WalkedSince(walked);
  f.Draw();
  EXPECT_EQ(WalkedSince(walked), 0u);
  Frame fresh(SDL_PIXELFORMAT_ARGB8888);
  fresh.Draw();
  fresh.Draw();
  EXPECT_EQ(std::memcmp(f.surface->pixels, fresh.surface->pixels, static_cast<size_t>(200 * f.surface->pitch)), 0);
}
