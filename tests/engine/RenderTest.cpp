// Drawing through the software renderer: screenshots, smooth shape edges, text shaping and order.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SvgGradients.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextLayoutRuns.h"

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

namespace {
TextRequest Request(const std::string& text, int px = 40) {
  TextRequest r;
  r.text = text;
  r.family = "Noto Sans";
  r.pixelSize = px;
  return r;
}

int WidthOf(const std::string& s) {
  int w = 0, h = 0;
  EXPECT_TRUE(text::Measure(Request(s), w, h));
  return w;
}
}  // namespace

TEST(TextFallback, EachScriptIsDrawnWithAFontThatHasItsGlyphsInItsDirection) {
  // Latin, Thai, Arabic and Cyrillic in one line; a star the label's font lacks; a private-use
  // character no installed font has.
  auto pieces = text::DrawnPiecesOf(Request(""), "Level 5 \u0E14\u0E48\u0E32\u0E19 \u0645\u0631\u062D\u0628\u0627 \u0423\u0440\u043E\u0432\u0435\u043D\u044C \u2605\uE000");
  auto find = [&](const std::string& tag) {
    for (auto& p : pieces)
      if (p.script == tag) return p;
    return text::DrawnPiece{};
  };
  EXPECT_EQ(find("Latn").file, text::FontFile("Noto Sans", false));
  EXPECT_NE(find("Thai").file.find("Thai"), std::string::npos) << find("Thai").file;
  EXPECT_NE(find("Arab").file.find("Arabic"), std::string::npos) << find("Arab").file;
  EXPECT_TRUE(find("Arab").rtl);
  EXPECT_FALSE(find("Thai").rtl);
  EXPECT_EQ(find("Cyrl").file, text::FontFile("Noto Sans", false)) << "the label's font has Cyrillic";
  bool star = false;
  for (auto& p : pieces) {
    EXPECT_EQ(p.text.find("\uE000"), std::string::npos) << "a character without a font is left out, not boxed";
    if (p.text.find("\u2605") != std::string::npos) {
      star = true;
      EXPECT_NE(p.file, text::FontFile("Noto Sans", false)) << "the star comes from a font that has it";
    }
  }
  EXPECT_TRUE(star);
}

TEST(TextFallback, ShapingJoinsArabicAndStacksThaiMarksOnTheirLetter) {
  // Joined forms of a letter are narrower than three isolated ones side by side.
  EXPECT_LT(WidthOf("\u0628\u0628\u0628"), 3 * WidthOf("\u0628") * 9 / 10);
  // A vowel above and a tone mark take no room of their own: they sit on the consonant.
  EXPECT_EQ(WidthOf("\u0E17\u0E35\u0E48"), WidthOf("\u0E17"));
}

TEST(TextFallback, WrappingNeverCutsAThaiClusterAndKeepsTheParagraphDirection) {
  // One Thai phrase with no space, much wider than the line, cut at many widths.
  TextRequest r = Request("\u0E40\u0E17\u0E35\u0E48\u0E22\u0E21\u0E17\u0E35\u0E48\u0E2A\u0E38\u0E14\u0E41\u0E25\u0E49\u0E27\u0E19\u0E30\u0E40\u0E25\u0E48\u0E19\u0E15\u0E48\u0E2D\u0E44\u0E2B\u0E21");
  for (r.wrapWidth = 40; r.wrapWidth <= 130; r.wrapWidth += 5) {
    auto lines = text::LaidOutLines(r);
    ASSERT_GT(lines.size(), 1u);
    std::u32string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
      std::u32string l;
      for (auto& p : lines[i]) l += text::Decode(p.text);
      ASSERT_FALSE(l.empty());
      if (i > 0) {
        EXPECT_FALSE((l.front() >= 0x0E30 && l.front() <= 0x0E3A) || (l.front() >= 0x0E45 && l.front() <= 0x0E4E))
            << "at " << r.wrapWidth << " px line " << i << " starts with a vowel or mark";
      }
      EXPECT_FALSE(l.back() >= 0x0E40 && l.back() <= 0x0E44) << "at " << r.wrapWidth << " px line " << i
                                                              << " ends with a leading vowel";
      joined += l;
    }
    EXPECT_EQ(joined, text::Decode(r.text)) << "nothing lost or repeated at " << r.wrapWidth << " px";
  }

  // Words marked with zero-width spaces break there, and the marks are not drawn.
  TextRequest marked = Request("\u0E41\u0E15\u0E30\u200B\u0E2B\u0E25\u0E2D\u0E14\u200B\u0E19\u0E35\u0E49\u200B"
                               "\u0E40\u0E1E\u0E37\u0E48\u0E2D\u200B\u0E2B\u0E22\u0E34\u0E1A");
  marked.wrapWidth = WidthOf("\u0E41\u0E15\u0E30\u0E2B\u0E25\u0E2D\u0E14\u0E19\u0E35\u0E49") + 2;
  auto markedLines = text::LaidOutLines(marked);
  ASSERT_EQ(markedLines.size(), 2u);
  std::string first;
  for (auto& p : markedLines[0]) first += p.text;
  EXPECT_EQ(first, "\u0E41\u0E15\u0E30\u0E2B\u0E25\u0E2D\u0E14\u0E19\u0E35\u0E49");

  // A right-to-left paragraph whose second line starts with a Latin word: that line still reads
  // right to left, so the Latin word ends up on its right.
  const std::string word = "\u0645\u0631\u062D\u0628\u0627";
  TextRequest ar = Request("\u200F" + word + " " + word + " Vialyn " + word);
  ar.wrapWidth = std::max(WidthOf(word + " " + word), WidthOf("Vialyn " + word)) + 2;
  auto arLines = text::LaidOutLines(ar);
  ASSERT_EQ(arLines.size(), 2u);
  ASSERT_GE(arLines[1].size(), 2u);
  EXPECT_EQ(arLines[1].back().text, "Vialyn");
  EXPECT_TRUE(arLines[1].front().rtl);
}

TEST(SvgPictures, GradientsInBoundingBoxUnitsAreDrawnAsGradients) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {R"(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">)", R"(<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)"},
      {R"(<radialGradient id="s" cx='0.35' cy=".3" r="0.45" fx="50%">)", R"(<radialGradient id="s" cx='35%' cy="30%" r="45%" fx="50%">)"},
      {R"(<linearGradient gradientUnits="userSpaceOnUse" x2="100">)", R"(<linearGradient gradientUnits="userSpaceOnUse" x2="100">)"},
      {R"(<circle cx="0.5" r="1"/><linearGradient x2="1">)", R"(<circle cx="0.5" r="1"/><linearGradient x2="100%">)"},
  };
  for (auto& c : cases) EXPECT_EQ(WithBoundingBoxGradientsAsPercentages(c.in), c.out) << c.in;

  // Red at the top, blue at the bottom, at the file's own size and at a size asked for.
  std::ofstream("grad.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="40" viewBox="0 0 20 40">)"
                               R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff0000"/>)"
                               R"(<stop offset="1" stop-color="#0000ff"/></linearGradient></defs>)"
                               R"svg(<rect width="20" height="40" fill="url(#g)"/></svg>)svg";
  for (int scale : {0, 2}) {
    auto tex = Texture::FromFile("grad.svg", 20 * scale, 40 * scale);
    ASSERT_TRUE(tex);
    ASSERT_EQ(tex->Height(), scale ? 80 : 40);
    const uint8_t* px = static_cast<const uint8_t*>(tex->Surface()->pixels);
    const uint8_t* top = px + 2 * tex->Surface()->pitch + 4 * 4;
    const uint8_t* bottom = px + (tex->Height() - 3) * tex->Surface()->pitch + 4 * 4;
    EXPECT_GT(top[0], 200);
    EXPECT_LT(top[2], 60);
    EXPECT_LT(bottom[0], 60);
    EXPECT_GT(bottom[2], 200);
  }
}

// The picture reader trusts a PNG's chunk lengths and skips through a claimed length a read at a
// time: a file whose chunks run past its end is refused before it is decoded.
TEST(PngPictures, AChunkRunningPastTheFileIsRefusedUnreadAndGoodOnesLoad) {
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(src);
  SDL_FillRect(src, nullptr, SDL_MapRGBA(src->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(src, "good.png"), 0);
  SDL_FreeSurface(src);
  std::ifstream in("good.png", std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(good.size(), 45u);
  auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
  // Signature and header chunk (33 bytes), then a cHRM chunk claiming 1.7 GB with 3 bytes left: 44 bytes.
  const std::string claims = good.substr(0, 33) + be32(0x66666666u) + "cHRM" + std::string(3, '\0');
  ASSERT_EQ(claims.size(), 44u);
  std::string longIdat = good;
  const size_t idat = good.find("IDAT") - 4;
  longIdat.replace(idat, 4, be32(static_cast<uint32_t>(good.size())));
  const std::pair<const char*, std::string> bad[] = {
      {"a cHRM chunk of 1.7 GB in 44 bytes", claims},
      {"an image data chunk longer than the file", longIdat},
      {"a chunk header cut off", good.substr(0, 40)},
  };
  for (const auto& [name, bytes] : bad) {
    SCOPED_TRACE(name);
    std::ofstream("bad.png", std::ios::binary) << bytes;
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel l, std::string_view line) {
      if (l == LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_FALSE(Texture::FromFile("bad.png"));
    Log::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("picture refused: bad.png: PNG chunk at byte "), std::string::npos) << errors[0];
  }
  auto tex = Texture::FromFile("good.png");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->Width(), 3);
  EXPECT_EQ(tex->Height(), 2);
  EXPECT_TRUE(CheckPngChunks(good.data(), good.size()).empty());
}

// A picture's size is known from the root before its pixels are made; pixels made later match it.
TEST(SvgPictures, SizeComesFromTheRootAndPixelsMatchItWhenMade) {
  struct Case {
    const char* root;
    int w, h;
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="7" width="40" height="20">)", 40, 20},
      {R"(<svg xmlns="http://www.w3.org/2000/svg"
           height="12px" width="30px" viewBox="0 0 30 12">)", 30, 12},
      // Not plain pixels: read by the SVG reader at once, as the viewBox gives it.
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="0 0 16 8">)", 16, 8},
  };
  for (auto& c : cases) {
    std::ofstream("sized.svg") << c.root << R"(<rect width="40" height="40" fill="#00ff00"/></svg>)";
    auto tex = Texture::FromFile("sized.svg");
    ASSERT_TRUE(tex) << c.root;
    EXPECT_EQ(tex->Width(), c.w) << c.root;
    EXPECT_EQ(tex->Height(), c.h) << c.root;
    SDL_Surface* px = tex->Surface();
    ASSERT_TRUE(px) << c.root;
    EXPECT_EQ(px->w, c.w) << c.root;
    EXPECT_EQ(px->h, c.h) << c.root;
    const uint8_t* mid = static_cast<const uint8_t*>(px->pixels) + (c.h / 2) * px->pitch + (c.w / 2) * 4;
    EXPECT_GT(mid[1], 200) << c.root;
  }

  // Pixels that can no longer be made (the file went away) are reported, not drawn as garbage.
  std::ofstream("gone.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)";
  auto tex = Texture::FromFile("gone.svg");
  ASSERT_TRUE(tex);
  std::filesystem::remove("gone.svg");
  int errors = 0;
  Log::SetSink([&](LogLevel l, std::string_view) { errors += l == LogLevel::Error; });
  EXPECT_FALSE(tex->Surface());
  Log::SetSink({});
  EXPECT_EQ(errors, 1);
}

// Lit pixels inside and outside a label's rectangle, centred on a 200 x 200 screen at scale 1.
struct LabelShot : RenderFixture {
  std::pair<int, int> Lit(const std::string& text, Vec2 rect, bool shrink) {
    SetUp();
    Node* ui = Engine::Get().Root().CreateUIChild("UI");
    ui->AddComponent<Canvas>()->SetReferenceResolution({200.f, 200.f});
    Node* label = ui->CreateUIChild("Label");
    label->Rect()->SetSize(rect);
    auto* t = label->AddComponent<Text>(text, 40.f);
    if (shrink) t->SetAutoShrink(true, 6.f);
    Pixels px(Shot("label"));
    EXPECT_TRUE(px.s);
    if (!px.s) return {0, 0};
    const float x0 = 100.f - rect.x / 2, y0 = 100.f - rect.y / 2;
    int inside = 0, outside = 0;
    for (int x = 0; x < 200; ++x)
      for (int y = 0; y < 200; ++y) {
        bool in = x >= x0 - 1 && x <= x0 + rect.x + 1 && y >= y0 - 1 && y <= y0 + rect.y + 1;
        (in ? inside : outside) += px.At(x, y).r > 60;
      }
    return {inside, outside};
  }
};

TEST_F(LabelShot, AutoShrinkKeepsALongLabelInsideItsRect) {
  auto [inside, outside] = Lit("Congratulations, you won!", {120.f, 40.f}, true);  // x 40..160, y 80..120 on screen
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

// Arabic fonts reserve a much taller line than Latin ones: a short title whose glyphs fit keeps its
// size, while one too wide for its rectangle still shrinks into it.
TEST_F(LabelShot, AutoShrinkJudgesArabicByItsDrawnGlyphs) {
  const std::string title = "\u0627\u0644\u0625\u0639\u062F\u0627\u062F\u0627\u062A";
  int w = 0, h = 0;
  ASSERT_TRUE(text::Measure(Request(title), w, h));
  ASSERT_GT(h, 62);  // the line box overflows the rectangle below
  const Vec2 rect{static_cast<float>(w) + 10.f, 62.f};
  auto plain = Lit(title, rect, false);
  auto shrunk = Lit(title, rect, true);
  EXPECT_EQ(shrunk.first, plain.first);
  EXPECT_EQ(shrunk.second, 0);

  const std::string inUse = "\u0642\u064A\u062F \u0627\u0644\u0627\u0633\u062A\u062E\u062F\u0627\u0645";
  auto narrow = Lit(inUse, {100.f, 62.f}, true);
  EXPECT_GT(narrow.first, 50);
  EXPECT_EQ(narrow.second, 0);
  EXPECT_GT(Lit(inUse, {100.f, 62.f}, false).second, 0);  // without shrinking it does spill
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
