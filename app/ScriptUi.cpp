// Script dump fields of the screens: stack, open pop-ups, toast, window count, reachable buttons and
// the layout of everything shown; the resize command.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppHooks.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/LayoutProbe.h"
#include "engine/script/ScriptDriver.h"
#include "ui/TipView.h"
#include "ui/UIMgr.h"

namespace {

// Describes the current screen to scripts as JSON, worked out afresh at each dump.
// ReachableButtons and Layout both start from the engine's root node, Layout formatting its items
// through Rect and Hex, while Names turns the UI manager's panel lists into text. The resize
// command is the one part that changes anything, and it checks the size before the engine gets it.
nlohmann::json Names(const std::vector<EUIPanel>& panels) {
  nlohmann::json out = nlohmann::json::array();
  for (EUIPanel p : panels) out.push_back(std::string(EUIPanelName(p)));
  return out;
}

// Every button a tap would reach, top-most first: canvases by sort order, later in the tree above.
nlohmann::json ReachableButtons() {
  std::vector<eng::Button*> all;
  eng::Engine::Get().Root().GetComponentsInChildren<eng::Button>(all);
  std::vector<eng::Button*> reached;
  for (auto* b : all)
    if (b->IsReachable()) reached.push_back(b);
  // Sorted lowest first and then read backwards, so that ties come out right too: A and B on order
  // 0 and C on 900 are listed C, B, A. The sort must be stable to keep tree order among equals. A
  // button without a canvas counts as order 0.
  std::stable_sort(reached.begin(), reached.end(), [](eng::Button* a, eng::Button* b) {
    eng::Canvas* ca = eng::Canvas::Of(a->GetNode());
    eng::Canvas* cb = eng::Canvas::Of(b->GetNode());
    return (ca ? ca->SortOrder() : 0) < (cb ? cb->SortOrder() : 0);
  });
  nlohmann::json out = nlohmann::json::array();
  for (auto it = reached.rbegin(); it != reached.rend(); ++it) out.push_back((*it)->GetNode()->Path());
  return out;
}

nlohmann::json Rect(const eng::ScreenRect& r) {
  // Rounds to a tenth of a pixel, 12.34 to 12.3. The work is in double because a widened float
  // would print as 12.3000001907.
  auto px = [](float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; };
  return nlohmann::json::array({px(r.x), px(r.y), px(r.w), px(r.h)});
}

std::string Hex(eng::Color c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  // Exactly enough for '#', eight digits and the closing zero. The clamp in byte keeps each
  // channel to two digits: 1.2 gives FF, 0.5 gives 80.
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

// Every visible button, text and picture, top-most first, in screen pixels.
nlohmann::json Layout() {
  nlohmann::json out = nlohmann::json::array();
  for (const eng::LayoutItem& it : eng::LayoutProbe::Collect(eng::Engine::Get().Root())) {
    nlohmann::json o{{"path", it.node->Path()}, {"kind", eng::LayoutProbe::KindName(it.kind)}, {"rect", Rect(it.rect)}};
    // Flags like this are written only when set, so a missing key means no.
    if (it.clipped) o["clip"] = Rect(it.clip);
    if (it.world) o["world"] = true;
    if (it.rotated) o["rotated"] = true;
    if (it.kind == eng::LayoutItem::Kind::Text) {
      o["text"] = it.text;
      o["glyph_px"] = it.glyphPx;
      o["ink"] = Rect(it.ink);
      o["fits"] = it.fits;
    } else if (it.hasImage) {
      o["picture"] = it.picture;
      // Shape and colour are given only for an image that has no picture.
      if (!it.picture) {
        o["shape"] = it.shape;
        if (it.shaded) o["shaded"] = true;
        o["color"] = Hex(it.color);
      }
    }
    out.push_back(std::move(o));
  }
  return out;
}

AppStartup scriptUi(10, [](const AppOptions&) {
  auto& d = eng::ScriptDriver::Get();
  d.AddDumpField("stack", [] { return Names(UIMgr::Get().StackTypes()); });
  d.AddDumpField("open", [] { return Names(UIMgr::Get().OpenTypes()); });
  d.AddDumpField("toast", []() -> nlohmann::json {
    TipView* tip = UIMgr::Get().GetPanel<TipView>(EUIPanel::Tip);
    std::string text = tip ? tip->Showing() : std::string();
    // No tip panel and an empty toast both read as null.
    return text.empty() ? nlohmann::json(nullptr) : nlohmann::json(text);
  });
  d.AddDumpField("wnd_count", [] { return UIMgr::Get().WndCount(); });
  d.AddDumpField("buttons", [] { return ReachableButtons(); });
  d.AddDumpField("layout", [] { return Layout(); });
  // The window or the virtual screen takes the size, as a resize by the player would.
  d.AddCommand("resize", "WxH", [](const std::vector<std::string>& a) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // Exactly three conversions may succeed: 1080x1920 passes, while 1080 stops at one and
    // 1080x1920p reaches four. Both limits, 16 and 16384, are themselves allowed.
    if (std::sscanf(a[0].c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 16 || h < 16 ||
        w > 16384 || h > 16384)
      throw eng::ScriptError("a size WxH of 16 to 16384 pixels, got " + eng::ScriptDriver::Quote(a[0]));
    eng::Engine::Get().SetScreenSize(w, h);
  });
});

}  // namespace
