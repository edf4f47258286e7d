// Every screen and pop-up, in every language, on phone, tablet and desktop shapes and after a
// portrait window is made landscape (and a landscape one portrait): nothing leaves the screen, no
// two buttons of a screen overlap, the board stays clear of the game screen's buttons, no text is
// cut or too small to read, and no picture is a blank box. One game process per language and size walks through all the screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/VialynRun.h"

namespace {

using nlohmann::json;

struct Size {
  int w, h;
  // Started at this size and then resized to (rw, rh) while each screen is shown.
  int rw = 0, rh = 0;
  std::string Name() const {
    std::string n = std::to_string(w) + "x" + std::to_string(h);
    if (rw > 0) n += "_to_" + std::to_string(rw) + "x" + std::to_string(rh);
    return n;
  }
  int FinalW() const { return rw > 0 ? rw : w; }
  int FinalH() const { return rh > 0 ? rh : h; }
};
void PrintTo(const Size& s, std::ostream* os) { *os << s.Name(); }

// One screen: the lines that bring it up, the panel that must then be on top (the last one opened,
// or the top of the screen stack when no pop-up is open), and the lines that leave it.
struct Screen {
  std::string name, show, expect, leave;
};

// In order; each starts where the previous one left the game.
const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {"game, level 1", "wait 1", "Game", ""},
      {"game, level 2 with its guide", "set-level 2\nwait 1.5", "Game", ""},
      {"main screen", "press UIRoot/Normal/Game/SettingBtn\nwait 1", "Main", ""},
      {"settings", "show-panel Setting\nwait 1", "Setting", "key back\nwait 0.5"},
      {"game, level 8", "show-panel Game\nset-level 8\nwait 1.5", "Game", ""},
      {"nothing to undo", "press UIRoot/Normal/Game/UndoParent/UndoBtn\nwait 0.4", "Game", "wait 1.5"},
      {"advertisement", "show-ad layout_check\nwait 1", "Game", ""},
      {"advertisement, skippable", "wait 2.6", "Game", "wait 2.5"},
      {"quit prompt", "show-panel QuitView\nwait 1", "QuitView", "key back\nwait 0.5"},
      {"buy undo", "show-panel BuyBoosterView [1, 5]\nwait 1", "BuyBoosterView", "key back\nwait 0.5"},
      {"buy tube", "show-panel BuyBoosterView [2, 1]\nwait 1", "BuyBoosterView", "key back\nwait 0.5"},
      {"coins for an ad", "show-panel ADCoinsView\nwait 1", "ADCoinsView", "key back\nwait 0.5"},
      {"fortune wheel", "show-panel FortuneWheelView [false]\nwait 1", "FortuneWheelView", "key back\nwait 0.5"},
      {"themes", "show-panel ThemeView [false]\nwait 1", "ThemeView", "key back\nwait 0.5"},
      {"daily calendar", "show-panel DailyChallengeView\nwait 1", "DailyChallengeView", "key back\nwait 0.5"},
      {"theme unlocked", "show-panel UnlockThemeView\nwait 1.5", "UnlockThemeView", "key back\nwait 0.5"},
      {"theme hint", "show-panel ThemeHintView\nwait 1.5", "ThemeHintView", "key back\nwait 0.5"},
      {"tracking prompt", "show-panel ATTView\nwait 1", "ATTView", "key back\nwait 0.5"},
      {"rating", "show-panel Rate\nwait 1", "Rate", ""},
      {"rating feedback", "press UIRoot/Tip/Rate/Root/EnterNode/Stars/Star2\nwait 1", "Rate", "key back\nwait 0.5"},
      {"level coins", "show-panel LevelCoinView\nwait 1.5", "LevelCoinView", "key back\nwait 1"},
      {"game, level 958 in two rows", "set-level 958\nwait 1.5", "Game", ""},
      {"level won", "show-panel Success\nwait 2", "Success", "key back\nwait 1"},
      {"special level offer", "set-level 26\nwait 1\nshow-panel SpecifiedView\nwait 1.5", "SpecifiedView", ""},
      {"bomb level", "press UIRoot/Pop/SpecifiedView/Box/EnterBtn\nwait 1.5", "Game", ""},
      {"bomb level lost", "show-panel FailedView\nwait 1.5", "FailedView", "press UIRoot/Pop/FailedView/ReplayBtn\nwait 1"},
      {"daily level",
       "show-panel DailyChallengeView\nwait 1\npress UIRoot/Pop/DailyChallengeView/Window/PlayBtn\nwait 1.5", "Game", ""},
  };
  return screens;
}

const std::vector<std::string> kLanguages = {"en", "es", "pt-BR", "de", "fr", "ru", "ar", "th"};
// The shapes asked for, and the ends of the range: a 4:3 tablet upright and a 21:9 screen on its side.
const std::vector<Size> kSizes = {{540, 960},  {1080, 2400}, {1920, 1080}, {800, 1280},
                                  {1080, 1620}, {540, 960, 1200, 700}, {1920, 1080, 1080, 2400},
                                  {1536, 2048}, {2520, 1080}};

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  static Box Of(const json& a) { return {a[0].get<double>(), a[1].get<double>(), a[2].get<double>(), a[3].get<double>()}; }
  Box Cut(const Box& o) const {
    const double x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const double x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
  }
  bool Empty() const { return w <= 0.5 || h <= 0.5; }
  std::string Str() const {
    std::ostringstream o;
    o << "[" << std::lround(x) << "," << std::lround(y) << " " << std::lround(w) << "x" << std::lround(h) << "]";
    return o.str();
  }
};

constexpr double kSlack = 1.0;  // pixels of rounding allowed at every edge

bool Inside(const Box& b, double w, double h) {
  return b.x >= -kSlack && b.y >= -kSlack && b.x + b.w <= w + kSlack && b.y + b.h <= h + kSlack;
}

bool Overlap(const Box& a, const Box& b) {
  const Box c = a.Cut(b);
  return c.w > kSlack && c.h > kSlack;
}

// The panel a node belongs to: UIRoot/<layer>/<panel>.
std::string PanelOf(const std::string& path) {
  if (path.rfind("UIRoot/", 0) != 0) return {};
  const size_t layer = path.find('/', 7);
  if (layer == std::string::npos) return {};
  const size_t panel = path.find('/', layer + 1);
  return path.substr(0, panel);
}

// What an image shows when its picture is missing: a flat white box of picture proportions (thin
// white bars such as a pointer are drawn that way on purpose).
bool IsBlankBox(const json& it, const Box& rect) {
  if (it.value("picture", true) || it.value("shaded", false)) return false;
  if (rect.w > 3 * rect.h || rect.h > 3 * rect.w) return false;
  const std::string shape = it.value("shape", "");
  if (shape != "rect" && shape != "rounded") return false;
  const std::string c = it.value("color", "#00000000");
  auto byte = [&](int i) { return std::stoi(c.substr(1 + 2 * i, 2), nullptr, 16); };
  return byte(0) >= 0xF0 && byte(1) >= 0xF0 && byte(2) >= 0xF0 && byte(3) >= 0xE0;
}

class Layout : public ::testing::TestWithParam<std::tuple<std::string, Size>> {
 protected:
  std::string Script(const Size& size) const {
    std::string s;
    for (const Screen& screen : Screens()) {
      s += screen.show + "\n";
      if (size.rw > 0) s += "resize " + std::to_string(size.rw) + "x" + std::to_string(size.rh) + "\nwait 0.2\n";
      s += "dump layout stack open\n";
      if (size.rw > 0) s += "resize " + std::to_string(size.w) + "x" + std::to_string(size.h) + "\nwait 0.2\n";
      if (!screen.leave.empty()) s += screen.leave + "\n";
    }
    return s;
  }

  std::vector<std::string> faults;
  void Fault(const std::string& screen, const std::string& path, const std::string& rule, const std::string& detail) {
    faults.push_back(screen + ": " + path + ": " + rule + " " + detail);
  }

  void Check(const Screen& screen, const json& dump, double w, double h) {
    const json& open = dump["open"];
    const std::string top = !open.empty() ? open.back().get<std::string>() : dump["stack"].back().get<std::string>();
    if (top != screen.expect) {
      Fault(screen.name, screen.expect, "not shown", "(" + top + " is on top)");
      return;
    }
    // 14 px at 540x960, scaled with the screen.
    const double minGlyph = 14.0 * std::min(w / 540.0, h / 960.0) - 0.5;
    std::vector<std::pair<std::string, Box>> buttons, tubes;
    // Pictures and texts of the panels, top-most first, for what covers what.
    struct Shown {
      std::string path;
      Box box;
      bool text;
      bool card = false;  // a picture that holds texts or buttons
      bool symbol = false;  // a text of one character: an icon drawn with a font
    };
    std::vector<Shown> shown;
    for (const json& it : dump["layout"]) {
      const std::string path = it["path"], kind = it["kind"];
      Box rect = Box::Of(it["rect"]);
      const bool clipped = it.contains("clip");
      // Inside a scroll area only the part in its viewport shows; elsewhere all of it must be on screen.
      const Box clip = clipped ? Box::Of(it["clip"]) : Box{-1e6, -1e6, 2e6, 2e6};
      if (kind == "text") {
        const Box ink = Box::Of(it["ink"]).Cut(clip);
        const std::string text = " \"" + it["text"].get<std::string>() + "\"";
        if (ink.Empty()) continue;
        if (!Inside(ink, w, h)) Fault(screen.name, path, "leaves the screen", ink.Str() + text);
        if (!it["fits"].get<bool>()) Fault(screen.name, path, "is cut", "in " + rect.Str() + text);
        if (it["glyph_px"].get<double>() < minGlyph)
          Fault(screen.name, path, "is too small", std::to_string(it["glyph_px"].get<int>()) + " px" + text);
        // The picture of a text is its line boxes; the glyphs leave room above and below.
        const Box glyphs{ink.x, ink.y + 0.15 * ink.h, ink.w, 0.7 * ink.h};
        const std::string str = it["text"];
        const auto chars = std::count_if(str.begin(), str.end(), [](char c) { return (c & 0xC0) != 0x80; });
        if (!it.value("rotated", false)) shown.push_back({path, glyphs, true, false, chars <= 1});
        continue;
      }
      if (it.value("world", false)) {
        if (path.size() >= 5 && path.compare(path.size() - 5, 5, "/Tube") == 0) tubes.emplace_back(path, rect);
        continue;
      }
      if (IsBlankBox(it, rect)) Fault(screen.name, path, "has no picture", rect.Str());
      // Backdrops and dimmers under a whole pop-up cover nothing.
      const Box seen = rect.Cut(clip);
      if (!seen.Empty() && seen.Cut({0, 0, w, h}).w * seen.Cut({0, 0, w, h}).h < 0.6 * w * h && !it.value("rotated", false))
        shown.push_back({path, seen, false});
      if (kind != "button") continue;
      rect = rect.Cut(clip);
      if (rect.Empty()) continue;
      if (!Inside(rect, w, h)) Fault(screen.name, path, "leaves the screen", rect.Str());
      buttons.emplace_back(path, rect);
    }
    for (size_t i = 0; i < buttons.size(); ++i)
      for (size_t j = i + 1; j < buttons.size(); ++j)
        if (PanelOf(buttons[i].first) == PanelOf(buttons[j].first) && Overlap(buttons[i].second, buttons[j].second))
          Fault(screen.name, buttons[i].first, "overlaps a button",
                buttons[j].first + " " + buttons[i].second.Str() + " " + buttons[j].second.Str());
    // A button over a text or a card of its panel that is not part of it, or a text under a picture
    // that is not part of it: one covers the other.
    auto related = [](const std::string& a, const std::string& b) {
      return a == b || a.rfind(b + "/", 0) == 0 || b.rfind(a + "/", 0) == 0;
    };
    for (Shown& o : shown)
      if (!o.text)
        for (const Shown& t : shown)
          if (t.text && t.path.rfind(o.path + "/", 0) == 0) o.card = true;
    for (const auto& [button, b] : buttons)
      for (const Shown& o : shown)
        if ((o.text || o.card) && PanelOf(o.path) == PanelOf(button) && !related(o.path, button) && Overlap(o.box, b))
          Fault(screen.name, button, "overlaps", o.path + " " + b.Str() + " " + o.box.Str());
    // A text runs into a card (a picture holding texts) whichever is drawn first.
    for (size_t i = 0; i < shown.size(); ++i)
      if (shown[i].text)
        for (size_t j = 0; j < shown.size(); ++j)
          if (!shown[j].text && (j < i || (shown[j].card && !shown[i].symbol)) && PanelOf(shown[j].path) == PanelOf(shown[i].path) &&
              !related(shown[i].path, shown[j].path) && Overlap(shown[i].box, shown[j].box))
            Fault(screen.name, shown[i].path, "is covered by", shown[j].path + " " + shown[i].box.Str() + " " + shown[j].box.Str());
    // The game screen's calendar and wheel shortcuts stand level with each other.
    const auto wheel = std::find_if(buttons.begin(), buttons.end(), [](const auto& b) { return b.first == "UIRoot/Normal/Game/FortuneButton"; });
    const auto calendar =
        std::find_if(buttons.begin(), buttons.end(), [](const auto& b) { return b.first == "UIRoot/Normal/Game/DailyChallengeBtn"; });
    if (wheel != buttons.end() && calendar != buttons.end()) {
      const double dy = (wheel->second.y + wheel->second.h / 2) - (calendar->second.y + calendar->second.h / 2);
      if (std::fabs(dy) > 2.0) Fault(screen.name, calendar->first, "is not level with the wheel", std::to_string(dy) + " px");
    }
    // Away from the game screen the board has slid out of view.
    if (dump["stack"].back() != "Game")
      for (const auto& [tube, box] : tubes)
        if (Overlap(box, {0, 0, w, h})) Fault(screen.name, tube, "shows off the game screen", box.Str());
    if (open.empty() && top == "Game")
      for (const auto& [tube, box] : tubes)
        for (const auto& [button, b] : buttons)
          if (PanelOf(button) == "UIRoot/Normal/Game" && Overlap(box, b))
            Fault(screen.name, button, "covers a tube", box.Str() + " " + b.Str());
  }
};

TEST_P(Layout, EveryScreenFitsAndReads) {
  const auto& [lang, size] = GetParam();
  vialyn_run::Player player("layout_" + lang + "_" + size.Name());
  // Every optional control of the game screen shown: the calendar, theme and coin shortcuts.
  player.SetRemote({{"daily_challenge", R"({"enable":true,"start":2,"month_switch":true})"},
                    {"ingameicon_config", R"({"skin_enable":true,"shop_enable":true})"}});
  const vialyn_run::Result r = player.Run(
      "--lang " + lang + " --seed 7 --ads ready --size " + std::to_string(size.w) + "x" + std::to_string(size.h),
      Script(size));
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<json> dumps = r.Dumps();
  ASSERT_EQ(dumps.size(), Screens().size()) << r.err;
  for (size_t i = 0; i < dumps.size(); ++i) Check(Screens()[i], dumps[i], size.FinalW(), size.FinalH());
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults in " << lang << " at " << size.Name() << ":" << all;
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<std::string, Size>>& info) {
  std::string lang = std::get<0>(info.param);
  std::replace(lang.begin(), lang.end(), '-', '_');
  return lang + "_" + std::get<1>(info.param).Name();
}

INSTANTIATE_TEST_SUITE_P(AllScreens, Layout,
                         ::testing::Combine(::testing::ValuesIn(kLanguages), ::testing::ValuesIn(kSizes)), CaseName);

}  // namespace
