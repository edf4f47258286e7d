/*
 * Turns a JSON template description into a tree of nodes with components. Build makes the root and
 * passes it to Fill, which applies one node's rectangle, transform and components and then
 * recurses through BuildChildren. The small readers V2, F, I, B and S put a default in place of an
 * absent or wrongly typed value, whereas direct conversions throw and end in Build's catch.
 * RegisterResource stores a loaded description under a name, with a builder that calls Build on
 * it.
 */
#include "engine/Prefab.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ScrollArea.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "engine/Text.h"

namespace eng {

using nlohmann::json;

namespace {
// Draw orders and layers, as the usual 16-bit sorting values; grids wider than this are not made.
constexpr int kOrderMin = -32768, kOrderMax = 32767;
constexpr int kMaxColumns = 1024;

// A pair gives x and y, and a lone number fills both, so 2 reads as {2, 2}. Callers pass a null
// json for a missing key, which falls through to def.
Vec2 V2(const json& j, Vec2 def) {
  if (j.is_array() && j.size() >= 2 && j[0].is_number() && j[1].is_number()) return {j[0].get<float>(), j[1].get<float>()};
  if (j.is_number()) return {j.get<float>(), j.get<float>()};
  return def;
}
float F(const json& o, const char* key, float def) {
  auto it = o.find(key);
  return it != o.end() && it->is_number() ? it->get<float>() : def;
}
// A whole number within [lo, hi]; a number outside is clamped with a warning naming the template
// node and the key (a float past the int range would be undefined to convert).
int I(const Node* n, const char* part, const json& o, const char* key, int def, int lo, int hi) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_number()) return def;
  // Read as a double so that the range test comes before the narrowing: 2.7 within range truncates
  // to 2, while a canvas order of 40000 is clamped to 32767.
  const double v = it->get<double>();
  if (v >= lo && v <= hi) return static_cast<int>(v);
  const int clamped = v < lo ? lo : hi;
  Log::Warn("template " + n->Name() + ": " + part + "." + key + " " + it->dump() + " is out of range, " +
            std::to_string(clamped) + " is used");
  return clamped;
}
bool B(const json& o, const char* key, bool def) {
  auto it = o.find(key);
  return it != o.end() && it->is_boolean() ? it->get<bool>() : def;
}
std::string S(const json& o, const char* key, const std::string& def = "") {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : def;
}

// The index of the matching name is cast straight to TextAlign, so this list has to stay in the
// order of the enumerators; "middle-center" is index 4. An empty or unknown name gives def.
TextAlign Align(const std::string& a, TextAlign def) {
  static const char* names[] = {"upper-left",  "upper-center",  "upper-right", "middle-left", "middle-center",
                                "middle-right", "lower-left", "lower-center", "lower-right"};
  for (int i = 0; i < 9; ++i)
    if (a == names[i]) return static_cast<TextAlign>(i);
  return def;
}

// Shared by images and sprites. An unknown shape name falls back to a plain rectangle, as a
// missing one does.
ShapeStyle Style(const json& o) {
  ShapeStyle st;
  std::string shape = S(o, "shape", "rect");
  st.shape = shape == "rounded" ? Shape::RoundedRect
             : shape == "circle" ? Shape::Circle
             : shape == "ring"   ? Shape::Ring
             : shape == "none"   ? Shape::None
                                 : Shape::Rect;
  st.cornerRadius = F(o, "radius", 0.f);
  st.ringWidth = F(o, "ring", 0.f);
  st.shaded = B(o, "shaded", false);
  return st;
}

void SetupImage(const Node* n, Image* img, const json& o) {
  img->SetColor(Prefab::ParseColor(S(o, "color", "#FFFFFF")));
  img->SetShape(Style(o));
  if (auto tex = S(o, "texture"); !tex.empty()) img->SetTexture(Resources::LoadTexture(tex));
  std::string type = S(o, "type", "simple");
  img->SetType(type == "sliced" ? ImageType::Sliced : type == "filled" ? ImageType::Filled : ImageType::Simple);
  std::string method = S(o, "method", "horizontal");
  img->SetFillMethod(method == "vertical" ? FillMethod::Vertical : method == "radial" ? FillMethod::Radial360 : FillMethod::Horizontal);
  img->SetFillAmount(F(o, "fill", 1.f));
  img->SetFillOrigin(I(n, "image", o, "origin", 0, 0, 3));
  img->SetFillClockwise(B(o, "clockwise", true));
  // Only the list and its length are checked here; a string among the four throws from get and
  // makes Build return null for the whole template.
  if (auto it = o.find("border"); it != o.end() && it->is_array() && it->size() == 4)
    img->SetSliceBorder((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>());
  if (auto it = o.find("gradient"); it != o.end() && it->is_array() && it->size() == 2 && (*it)[0].is_string())
    img->SetGradient(Prefab::ParseColor((*it)[0].get<std::string>()), Prefab::ParseColor((*it)[1].get<std::string>()));
  img->SetPreserveAspect(B(o, "preserveAspect", false));
  img->SetRaycastTarget(B(o, "raycast", true));
}

// Declared ahead because Fill and BuildChildren call each other, once per level of the tree.
void Fill(Node* n, const json& d);

void BuildChildren(Node* n, const json& d) {
  auto it = d.find("children");
  if (it == d.end()) return;
  if (!it->is_array()) {
    Log::Warn("template " + n->Name() + ": children must be a list");
    return;
  }
  for (auto& c : *it) {
    if (!c.is_object()) continue;
    // A child with a rect is a UI node even if it also has a position. Without a rect it follows
    // its parent, unless a position marks it as a plain world node.
    bool ui = c.contains("rect") || (n->Rect() && !c.contains("position"));
    Node* child = ui ? n->CreateUIChild(S(c, "name", "Node")) : n->CreateChild(S(c, "name", "Node"));
    Fill(child, c);
  }
}

// Keys are applied in a fixed order whatever their order in the JSON: rectangle, transform,
// components, active flag, children, and last the scroll area, which needs them.
void Fill(Node* n, const json& d) {
  if (auto it = d.find("rect"); it != d.end() && it->is_object()) {
    const json& r = *it;
    RectTransform* rt = n->AddRect();
    rt->SetPivot(V2(r.value("pivot", json()), rt->Pivot()));
    // A valid four-number stretch wins outright: anchors, size and pos are then not read. A list
    // of another length is ignored and the other keys apply.
    if (auto s = r.find("stretch"); s != r.end() && s->is_array() && s->size() == 4) {
      rt->SetStretch({(*s)[0].get<float>(), (*s)[1].get<float>()}, {(*s)[2].get<float>(), (*s)[3].get<float>()});
    } else {
      if (auto a = r.find("anchor"); a != r.end()) {
        Vec2 p = V2(*a, {0.5f, 0.5f});
        rt->SetAnchors(p, p);
      }
      // These refine what anchor has just set, so they come after it: anchor 0.5 with anchorMax
      // [1, 0.5] leaves the minimum at {0.5, 0.5} and moves the maximum to {1, 0.5}. Each absent
      // key keeps the current value.
      rt->SetAnchorMin(V2(r.value("anchorMin", json()), rt->AnchorMin()));
      rt->SetAnchorMax(V2(r.value("anchorMax", json()), rt->AnchorMax()));
      rt->SetSizeDelta(V2(r.value("size", json()), rt->SizeDelta()));
      rt->SetAnchoredPosition(V2(r.value("pos", json()), rt->AnchoredPosition()));
    }
  }
  // On a UI node this moves the anchored position, so it has to follow the rectangle and overrides
  // its pos.
  if (auto it = d.find("position"); it != d.end() && it->is_array() && it->size() >= 2)
    n->SetLocalPosition({(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() > 2 ? (*it)[2].get<float>() : 0.f});
  if (d.contains("rotation")) n->SetLocalRotation(F(d, "rotation", 0.f));
  if (auto it = d.find("scale"); it != d.end()) {
    // A single number scales x and y alike, and z stays 1.
    Vec2 s = V2(*it, {1.f, 1.f});
    n->SetLocalScale({s.x, s.y, 1.f});
  }
  if (auto it = d.find("canvas"); it != d.end() && it->is_object()) {
    auto* c = n->AddComponent<Canvas>();
    c->SetSortOrder(I(n, "canvas", *it, "order", 0, kOrderMin, kOrderMax));
    c->SetMatchWidthOrHeight(F(*it, "match", 0.f));
  }
  if (auto it = d.find("group"); it != d.end() && it->is_object()) {
    auto* g = n->AddComponent<CanvasGroup>();
    g->SetAlpha(F(*it, "alpha", 1.f));
    g->SetBlocksInput(B(*it, "blocks", true));
    g->SetInteractable(B(*it, "interactable", true));
  }
  if (auto it = d.find("image"); it != d.end() && it->is_object()) SetupImage(n, n->AddComponent<Image>(), *it);
  if (auto it = d.find("sprite"); it != d.end() && it->is_object()) {
    const json& o = *it;
    auto* s = n->AddComponent<Sprite>();
    s->SetColor(Prefab::ParseColor(S(o, "color", "#FFFFFF")));
    s->SetShape(Style(o));
    if (auto tex = S(o, "texture"); !tex.empty()) s->SetTexture(Resources::LoadTexture(tex));
    s->SetSize(V2(o.value("size", json()), {1.f, 1.f}));
    s->SetPivot(V2(o.value("pivot", json()), {0.5f, 0.5f}));
    s->SetSortingLayer(I(n, "sprite", o, "layer", 0, kOrderMin, kOrderMax));
    s->SetSortingOrder(I(n, "sprite", o, "order", 0, kOrderMin, kOrderMax));
  }
  if (auto it = d.find("text"); it != d.end() && it->is_object()) {
    const json& o = *it;
    auto* t = n->AddComponent<Text>(S(o, "text"), F(o, "size", 48.f));
    t->SetColor(Prefab::ParseColor(S(o, "color", "#FFFFFF")));
    t->SetAlignment(Align(S(o, "align"), TextAlign::MiddleCenter));
    t->SetBold(B(o, "bold", false));
    t->SetWrap(B(o, "wrap", false));
    // The presence of the key turns shrinking on; a value that is not a number falls back to 12.
    if (o.contains("shrink")) t->SetAutoShrink(true, F(o, "shrink", 12.f));
    t->SetOutline(F(o, "outline", 0.f));
    if (auto f = S(o, "font"); !f.empty()) t->SetFontFamily(f);
    t->SetRaycastTarget(B(o, "raycast", false));
  }
  if (auto it = d.find("button"); it != d.end() && it->is_object()) {
    auto* b = n->AddComponent<Button>();
    b->SetInteractable(B(*it, "interactable", true));
    // Pressed art: named, or the image's picture with "_pressed" added when that exists.
    std::string pressed = S(*it, "pressed");
    if (pressed.empty())
      if (auto img = d.find("image"); img != d.end() && img->is_object())
        if (auto tex = S(*img, "texture"); !tex.empty()) {
          // The suffix goes before the extension, so "ui/play.png" becomes "ui/play_pressed.png".
          // A dot in a folder name is no extension: "ui.v2/play" becomes "ui.v2/play_pressed".
          size_t dot = tex.find_last_of('.'), slash = tex.find_last_of('/');
          if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) tex.insert(dot, "_pressed");
          else tex += "_pressed";
          // Guessed art is used only if it exists, whereas a name given under "pressed" is passed
          // on unchecked.
          if (Resources::Exists(tex)) pressed = tex;
        }
    if (!pressed.empty()) b->SetPressedPicture(pressed);
  }
  if (auto it = d.find("layout"); it != d.end() && it->is_object()) {
    const json& o = *it;
    std::string kind = S(o, "kind", "vertical");
    auto* lg = n->AddComponent<LayoutGroup>(kind == "horizontal" ? LayoutKind::Horizontal
                                            : kind == "grid"     ? LayoutKind::Grid
                                                                 : LayoutKind::Vertical);
    lg->SetSpacing(V2(o.value("spacing", json()), {0.f, 0.f}));
    if (auto p = o.find("padding"); p != o.end() && p->is_array() && p->size() == 4)
      lg->SetPadding({(*p)[0].get<float>(), (*p)[1].get<float>(), (*p)[2].get<float>(), (*p)[3].get<float>()});
    lg->SetChildAlignment(Align(S(o, "align"), TextAlign::UpperCenter));
    Vec2 cell = V2(o.value("cell", json()), {100.f, 100.f});
    if (!(cell.x >= 1.f && cell.y >= 1.f)) {
      // A cell of no size gives a grid of endless columns.
      Log::Warn("template " + n->Name() + ": layout.cell " + o.at("cell").dump() + " is smaller than 1, 1 is used");
      // Each axis is raised on its own, so {0.5, 40} becomes {1, 40}.
      cell = {std::max(cell.x, 1.f), std::max(cell.y, 1.f)};
    }
    lg->SetCellSize(cell);
    lg->SetColumns(I(n, "layout", o, "columns", 0, 0, kMaxColumns));
    lg->SetExpandChildren(B(o, "expand", false));
    lg->SetFitContent(B(o, "fit", false));
  }
  if (auto it = d.find("box"); it != d.end() && it->is_object())
    n->AddComponent<BoxCollider2D>(V2(it->value("size", json()), {1.f, 1.f}), V2(it->value("offset", json()), {}));
  // Set before the children are built, so with false they are created below a node that is already
  // inactive.
  if (d.contains("active")) n->SetActive(B(d, "active", true));

  BuildChildren(n, d);

  // The scroll content is named by path, so it is wired after the children exist.
  if (auto it = d.find("scroll"); it != d.end() && it->is_object()) {
    auto* sa = n->AddComponent<ScrollArea>();
    sa->SetHorizontal(B(*it, "horizontal", false));
    sa->SetVertical(B(*it, "vertical", true));
    if (Node* c = n->Find(S(*it, "content", "Content"))) sa->SetContent(c);
    else Log::Warn("template " + n->Name() + ": scroll content not found");
  }
}
}  // namespace

// Accepts 3, 6 or 8 hex digits with or without a leading '#'; another length or a character that
// is not a hex digit gives white. Three digits are doubled one by one, so "#F80" reads as
// "FF8800".
Color Prefab::ParseColor(const std::string& text) {
  std::string h = text.size() > 0 && text[0] == '#' ? text.substr(1) : text;
  if (h.size() == 3) h = {h[0], h[0], h[1], h[1], h[2], h[2]};
  if (h.size() != 6 && h.size() != 8) return Color::White();
  // Checked first because strtoul would stop quietly at a bad character and return the part before
  // it.
  for (char c : h)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return Color::White();
  unsigned long v = std::strtoul(h.c_str(), nullptr, 16);
  if (h.size() == 6) return Color::FromRgb(static_cast<unsigned>(v));
  // With eight digits the last two are alpha: "#FF000080" splits into FF0000 and 0x80, which is
  // 128 / 255, about 0.5.
  return Color::FromRgb(static_cast<unsigned>(v >> 8), static_cast<float>(v & 0xFF) / 255.f);
}

// Returns null, after logging, when the description is not an object or a conversion inside it
// throws; otherwise the caller owns the finished tree.
std::unique_ptr<Node> Prefab::Build(const json& d) {
  if (!d.is_object()) {
    Log::Error("template description is not an object");
    return nullptr;
  }
  // The root owns what Fill hangs below it, so returning null after an exception also frees the
  // half-built tree.
  auto n = d.contains("rect") ? Node::CreateUI(S(d, "name", "Node")) : Node::Create(S(d, "name", "Node"));
  try {
    Fill(n.get(), d);
  } catch (const std::exception& e) {
    // A value of the wrong type somewhere deep: the template is unusable, not the game.
    Log::Error("template " + n->Name() + " is malformed: " + e.what());
    return nullptr;
  }
  return n;
}

// True means only that the JSON was loaded and registered; a malformed description shows up when
// it is built.
bool Prefab::RegisterResource(const std::string& name, const std::string& resourcePath) {
  auto j = Resources::LoadJson(resourcePath);
  if (!j) return false;
  json desc = *j;
  // The lambda holds its own copy of the description, so it does not depend on j or desc after
  // this function returns, and each call builds a separate tree.
  Templates::Register(name, [desc] { return Prefab::Build(desc); });
  return true;
}

}  // namespace eng
