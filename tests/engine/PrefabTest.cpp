// Node trees from JSON descriptions, as panel templates are written.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/LayoutGroup.h"
#include "engine/Sprite.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/ScrollArea.h"
#include "engine/Templates.h"
#include "engine/Text.h"

using namespace eng;

// One nested description goes through most kinds of entry at once, and the checks then look nodes
// up by slash-separated paths relative to the built root, such as "Box/Desc".
TEST(Prefab, DescriptionBuildsTheTreeWithItsComponents) {
  Engine::ResetForTests();
  auto desc = nlohmann::json::parse(R"({
    "name": "ToastPanel", "rect": {"stretch": [0, 0, 0, 0]}, "group": {"alpha": 0, "blocks": false},
    "children": [
      {"name": "Box", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "pos": [0, -40], "size": [800, 120]},
       "image": {"color": "#10203080", "shape": "rounded", "radius": 30},
       "children": [{"name": "Desc", "rect": {"stretch": [20, 10, 20, 10]},
                     "text": {"text": "70001", "size": 44, "align": "middle-left", "color": "#FFD700"}}]},
      {"name": "Close", "rect": {"size": [90, 90]}, "image": {}, "button": {"interactable": false}},
      {"name": "List", "rect": {"size": [600, 400]}, "scroll": {"content": "Content"},
       "children": [{"name": "Content", "rect": {"anchor": [0, 1], "pivot": [0, 1], "size": [600, 900]}}]},
      {"name": "Hidden", "active": false}
    ]})");
  auto panel = Prefab::Build(desc);
  ASSERT_TRUE(panel);
  EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 0.f);
  EXPECT_FALSE(panel->GetComponent<CanvasGroup>()->BlocksInput());

  Node* box = panel->Find("Box");
  ASSERT_TRUE(box && box->Rect());
  EXPECT_EQ(box->Rect()->AnchoredPosition(), Vec2(0.f, -40.f));
  EXPECT_EQ(box->Rect()->Size(), Vec2(800.f, 120.f));
  Color c = box->GetComponent<Image>()->GetColor();
  // The colour is written as RRGGBBAA, so the last pair, 80 hex = 128, is the alpha: 128 / 255,
  // about 0.502.
  EXPECT_NEAR(c.a, 128.f / 255.f, 1e-3f);
  EXPECT_EQ(box->GetComponent<Image>()->GetShape().shape, Shape::RoundedRect);

  Text* t = panel->Find("Box/Desc")->GetComponent<Text>();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetText(), "70001");
  EXPECT_EQ(t->Alignment(), TextAlign::MiddleLeft);
  // The description does not mention raycasting, so this pins what a built text gets by default.
  EXPECT_FALSE(t->RaycastTarget());
  // The stretch insets come off the parent's 800 x 120: 800 - 20 - 20 = 760 and 120 - 10 - 10 =
  // 100.
  EXPECT_EQ(panel->Find("Box/Desc")->Rect()->Size(), Vec2(760.f, 100.f));

  EXPECT_FALSE(panel->Find("Close")->GetComponent<Button>()->Interactable());
  // The scroll entry refers by name to a node described under its own children, so the link can
  // only be made once that child exists.
  EXPECT_EQ(panel->Find("List")->GetComponent<ScrollArea>()->Content(), panel->Find("List/Content"));
  // Find must reach inactive nodes too, or this would dereference null.
  EXPECT_FALSE(panel->Find("Hidden")->ActiveSelf());
}

TEST(Prefab, TemplatesInstantiateFreshCopiesAndBadInputIsRefused) {
  Engine::ResetForTests();
  Templates::ResetForTests();
  nlohmann::json desc = {{"name", "Ball"}, {"sprite", {{"shape", "circle"}, {"size", {0.9, 0.9}}}}};
  // The factory keeps its own copy of the description, so it stays usable after this local is
  // gone, and it builds a new tree on every call.
  Templates::Register("Ball", [desc] { return Prefab::Build(desc); });
  Node* a = Templates::Instantiate("Ball");
  Node* b = Templates::Instantiate("Ball");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  // No parent is passed, so the instance lands directly under the engine's root.
  EXPECT_EQ(a->Parent(), &Engine::Get().Root());

  int errors = 0;
  // The comparison adds 1 for an error and 0 for any other level.
  Log::SetSink([&](LogLevel l, std::string_view) { errors += l == LogLevel::Error; });
  EXPECT_EQ(Templates::Instantiate("NoSuchTemplate"), nullptr);
  EXPECT_EQ(Prefab::Build(nlohmann::json::array()), nullptr);
  // One wrong element refuses the whole tree; no partly built node comes back.
  EXPECT_EQ(Prefab::Build(nlohmann::json::parse(R"({"rect": {"stretch": [0, "x", 0, 0]}})")), nullptr);
  // The sink refers to a local of this test, so it has to be taken out before the test returns.
  Log::SetSink({});
  EXPECT_EQ(errors, 3);

  // Each digit of the short form is doubled: F, 8, 0 become FF, 88, 00.
  EXPECT_EQ(Prefab::ParseColor("#F80"), Color::FromRgb(0xFF8800));
  EXPECT_EQ(Prefab::ParseColor("nonsense"), Color::White());
}

// Numbers past what their field holds are clamped, each with one warning naming it, and the tree is
// built and laid out (converting them unclamped is undefined; a cell of no size divided by zero).
TEST(Prefab, OutOfRangeNumbersAreClampedWithOneWarningEach) {
  Engine::ResetForTests();
  auto desc = nlohmann::json::parse(R"({
    "name": "Panel", "rect": {"size": [600, 600]}, "canvas": {"order": 1e10},
    "children": [
      {"name": "Fill", "rect": {"size": [10, 10]}, "image": {"type": "filled", "origin": 3e9}},
      {"name": "Dot", "position": [0, 0], "sprite": {"layer": 1e10, "order": -1e300}},
      {"name": "Wide", "rect": {"size": [600, 200]}, "layout": {"kind": "grid", "columns": 1e10},
       "children": [{"name": "A", "rect": {}}, {"name": "B", "rect": {}}]},
      {"name": "Flat", "rect": {"size": [600, 200]}, "layout": {"kind": "grid", "cell": [0, 0]},
       "children": [{"name": "A", "rect": {}}, {"name": "B", "rect": {}}]}
    ]})");
  std::vector<std::string> warnings;
  Log::SetSink([&](LogLevel l, std::string_view line) {
    // The line arrives as a view, so it is copied into a string to be read after the call.
    if (l == LogLevel::Warn) warnings.emplace_back(line);
  });
  auto panel = Prefab::Build(desc);
  ASSERT_TRUE(panel);
  // Positions are read below, so the layout has to run first. The sink is still set here, which
  // means a warning repeated by the layout pass would break the count.
  LayoutGroup::RebuildAll(*panel);
  Log::SetSink({});

  // Orders and layers are held to the signed 16-bit range, -32768 to 32767.
  EXPECT_EQ(panel->GetComponent<Canvas>()->SortOrder(), 32767);
  EXPECT_EQ(panel->Find("Fill")->GetComponent<Image>()->FillOrigin(), 3);
  EXPECT_EQ(panel->Find("Dot")->GetComponent<Sprite>()->SortingLayer(), 32767);
  EXPECT_EQ(panel->Find("Dot")->GetComponent<Sprite>()->SortingOrder(), -32768);
  const Vec2 a = panel->Find("Wide/A")->Rect()->AnchoredPosition(), b = panel->Find("Wide/B")->Rect()->AnchoredPosition();
  EXPECT_EQ(a.y, b.y);  // one row of 1024 columns
  EXPECT_LT(a.x, b.x);
  for (const char* kid : {"Flat/A", "Flat/B"}) {
    const Vec2 p = panel->Find(kid)->Rect()->AnchoredPosition();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << kid;
  }
  // Warnings are matched by index, so this list follows the tree: the root's canvas, then Fill,
  // Dot, Wide and Flat. Numbers appear as the JSON library prints them, 1e10 as 10000000000.0.
  const char* named[] = {"canvas.order 10000000000.0", "image.origin 3000000000.0", "sprite.layer 10000000000.0",
                         "sprite.order -1e+300", "layout.columns 10000000000.0", "layout.cell [0,0]"};
  // This has to stop the test on a mismatch, since the loop below indexes the list by the number
  // of warnings.
  ASSERT_EQ(warnings.size(), std::size(named));
  for (size_t i = 0; i < warnings.size(); ++i) EXPECT_NE(warnings[i].find(named[i]), std::string::npos) << warnings[i];
}

TEST(Prefab, AButtonShowsItsPressedArtOnlyWhileHeld) {
  Engine::ResetForTests();
  struct Case {
    const char* button;
    const char* pressed;
  } cases[] = {
      {R"({})", "ui/art/button_green_pressed"},  // found beside the picture
      {R"({"pressed": "ui/art/button_orange_pressed"})", "ui/art/button_orange_pressed"},
  };
  for (const auto& c : cases) {
    // The case's button object is spliced in as text, and the final brace closes the outer object.
    auto n = Prefab::Build(nlohmann::json::parse(std::string(R"({"rect": {"size": [10, 10]},
        "image": {"texture": "ui/art/button_green"}, "button": )") + c.button + "}"));
    ASSERT_NE(n, nullptr);
    auto* image = n->GetComponent<Image>();
    auto normal = image->GetTexture();
    // Without this, the later checks for the normal picture could pass by comparing null with
    // null.
    ASSERT_NE(normal, nullptr);
    auto* b = n->GetComponent<Button>();
    // The handlers are called directly with a default event, so no hit test or frame is involved.
    b->OnPointerDown({});
    EXPECT_EQ(image->GetTexture(), Resources::LoadTexture(c.pressed)) << c.button;
    b->OnPointerUp({});
    EXPECT_EQ(image->GetTexture(), normal) << c.button;
    // The release ended the first press, so a second one is needed for the cancel to have
    // something to undo.
    b->OnPointerDown({});
    b->OnPointerCancel();  // the press became a drag
    EXPECT_EQ(image->GetTexture(), normal) << c.button;
  }
}
