/*
 * Runs test scripts against the shared Engine. Run takes the first word of a line as a key into
 * the command table, splits the rest into arguments by counts that AddCommand derived from the
 * usage text, and calls the handler. A handler rejects input by throwing ScriptError, which Run
 * turns into a message with source and line number and a result of 1, so later lines do not run.
 * Handlers reach back into the driver through out_ and quit_, which Run sets up before the first
 * line. Commands and dump fields of other layers have to be registered before the line that uses
 * them.
 */
#include "engine/script/ScriptDriver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/JsonSafe.h"
#include "engine/Node.h"

namespace eng {

namespace {
// Held by pointer so that ResetForTests can swap in a new driver; the function-local static is
// built on first use.
std::unique_ptr<ScriptDriver>& Instance() {
  static std::unique_ptr<ScriptDriver> d;
  return d;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// May run fewer than n frames: a quit request is checked before each step.
void RunFrames(long n) {
  Engine& e = Engine::Get();
  for (long i = 0; i < n && !e.QuitRequested(); ++i) e.Step();
}

void CollectSuffixMatches(Node& n, const std::vector<std::string>& parts, std::vector<Node*>& out) {
  // n matches if its name is the last part and its ancestors carry the earlier parts in order.
  if (n.Name() == parts.back()) {
    const Node* cur = &n;
    bool ok = true;
    // The unsigned index counts down from the second-last part to 0. For A/B/C it compares the
    // parent with B (i = 1), then the grandparent with A (i = 0); a single part skips the loop and
    // matches on the name alone.
    for (size_t i = parts.size() - 1; i-- > 0;) {
      cur = cur->Parent();
      if (!cur || cur->Name() != parts[i]) {
        ok = false;
        break;
      }
    }
    if (ok) out.push_back(&n);
  }
  // The walk goes on below a match and visits a parent before its children, so out is in tree
  // order; FindNode relies on that order for its choice.
  for (auto& ch : n.Children()) CollectSuffixMatches(*ch, parts, out);
}
}  // namespace

ScriptDriver& ScriptDriver::Get() {
  if (!Instance()) Instance().reset(new ScriptDriver());
  return *Instance();
}

// Commands and dump fields added by other layers are lost with the old driver, and references
// taken from Get before this call dangle.
void ScriptDriver::ResetForTests() { Instance().reset(new ScriptDriver()); }

ScriptDriver::ScriptDriver() { AddBuiltins(); }

// Counts arguments by the words of the usage text: "KEY JSON" gives two required, "[N]" one
// optional. Each word counts by itself, so an optional argument must be written without a space
// inside its brackets.
void ScriptDriver::AddCommand(const std::string& name, const std::string& usage, Handler handler) {
  Command c;
  auto words = Words(usage);
  // A usage that repeats the command name must not count the name as an argument.
  if (!words.empty() && words[0] == name) words.erase(words.begin());
  std::string u;
  for (auto& w : words) {
    if (!u.empty()) u += ' ';
    u += w;
    // A variadic word adds nothing to required, so such a command also passes the count check with
    // no arguments.
    if (w.size() > 3 && w.compare(w.size() - 3, 3, "...") == 0) c.variadic = true;
    else if (w.front() == '[') ++c.optional;
    else ++c.required;
  }
  c.usage = u;
  c.handler = std::move(handler);
  commands_[name] = std::move(c);
}

void ScriptDriver::AddDumpField(const std::string& key, std::function<nlohmann::json()> field) {
  for (auto& f : dump_)
    if (f.first == key) {
      f.second = std::move(field);
      return;
    }
  dump_.emplace_back(key, std::move(field));
}

nlohmann::json ScriptDriver::Dump() const {
  nlohmann::json j = nlohmann::json::object();
  // A field registered with an empty function shows as null, since calling it would throw.
  for (auto& [k, f] : dump_) j[k] = f ? f() : nullptr;
  return j;
}

std::string ScriptDriver::Quote(const std::string& token) { return "'" + ShortForLog(token, 40) + "'"; }

long ScriptDriver::ParseInt(const std::string& s, const char* what) {
  try {
    size_t used = 0;
    long v = std::stol(s, &used);
    // stol stops at the first character it cannot use: "12x" gives 12 with used = 2 of 3, and
    // falls through to the error at the end.
    if (used == s.size()) return v;
  } catch (const std::out_of_range&) {
    throw ScriptError(std::string(what) + " is too large: " + Quote(s));
  } catch (const std::exception&) {
  }
  throw ScriptError(std::string("expected ") + what + " (a whole number), got " + Quote(s));
}

double ScriptDriver::ParseFloat(const std::string& s, const char* what) {
  // strtod gives infinity past the double range and (nearly) zero below it.
  char* end = nullptr;
  double v = s.empty() || std::isspace(static_cast<unsigned char>(s[0])) ? std::nan("") : std::strtod(s.c_str(), &end);
  // end is still null when strtod was skipped, so empty text and a leading blank land here as well
  // as trailing text such as "1.5x". This runs before the infinity test, so "1e999x" is reported
  // as no number and "1e999" as too large.
  if (end != s.c_str() + s.size()) v = std::nan("");
  if (std::isinf(v)) throw ScriptError(std::string(what) + " is too large: " + Quote(s));
  if (std::isnan(v)) throw ScriptError(std::string("expected ") + what + " (a number), got " + Quote(s));
  return v;
}

Node* ScriptDriver::FindNode(const std::string& path) {
  Node& root = Engine::Get().Root();
  if (Node* n = root.Find(path)) return n;
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '/') {
      // Empty pieces are dropped, so "/Game//UndoBtn" searches for Game, then UndoBtn.
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  // CollectSuffixMatches reads parts.back(), which needs at least one part.
  if (parts.empty()) return nullptr;
  std::vector<Node*> found;
  CollectSuffixMatches(root, parts, found);
  for (Node* n : found)
    if (n->ActiveInHierarchy()) return n;
  return found.empty() ? nullptr : found.front();
}

// Handlers read a[0] and a[1] unchecked where the usage makes them required, because Run rejects
// shorter lines before the call.
void ScriptDriver::AddBuiltins() {
  AddCommand("frames", "N", [](const std::vector<std::string>& a) {
    long n = ParseInt(a[0], "a frame count");
    if (n < 0) throw ScriptError("frame count must not be negative");
    if (n > kMaxFrames) throw ScriptError("frame count is too large (at most " + std::to_string(kMaxFrames) + ")");
    RunFrames(n);
  });
  AddCommand("wait", "SECONDS", [](const std::vector<std::string>& a) {
    double s = ParseFloat(a[0], "seconds");
    if (s < 0) throw ScriptError("seconds must not be negative");
    if (s > kMaxWaitSeconds)
      throw ScriptError("seconds are too large (at most " + std::to_string(static_cast<long>(kMaxWaitSeconds)) + ")");
    // Game seconds: frames of the fixed step at the current time scale.
    double dt = static_cast<double>(Engine::Get().FixedDeltaTime()) * Engine::Get().GetClock().TimeScale();
    // Also guards the division by dt below.
    if (dt <= 0.0) throw ScriptError("game time is stopped (time scale 0)");
    // Whole frames; the small slack keeps 0.5 s at 60 fps to 30 frames despite rounding.
    const double frames = std::ceil(s / dt - 1e-6);
    // Compared as a double, before the cast to long, which is undefined for values out of range.
    // At 60 fps and time scale 0.5, 86400 s would need 10368000 frames, twice the limit of
    // 5184000.
    if (frames > static_cast<double>(kMaxFrames))
      throw ScriptError("seconds are too large at this time scale (at most " + std::to_string(kMaxFrames) + " frames)");
    RunFrames(static_cast<long>(frames));
  });
  // Every field, or only the keys named (a large field such as the layout costs a walk of the scene).
  AddCommand("dump", "[KEYS]", [this](const std::vector<std::string>& a) {
    std::ostream& o = out_ ? *out_ : std::cout;
    nlohmann::json j = nlohmann::json::object();
    // With one optional argument in the usage, all the keys arrive as a single string and are
    // split here.
    std::istringstream keys(a.empty() ? std::string() : a[0]);
    bool some = false;
    for (std::string key; keys >> key;) {
      auto f = std::find_if(dump_.begin(), dump_.end(), [&](const auto& d) { return d.first == key; });
      // Thrown before anything is written, so a wrong key leaves no partial object on the output.
      if (f == dump_.end()) throw ScriptError("no dump key " + Quote(key));
      j[key] = f->second ? f->second() : nullptr;
      some = true;
    }
    o << (some ? j : Dump()).dump() << "\n";
    o.flush();
  });
  AddCommand("press", "NODE/PATH", [](const std::vector<std::string>& a) {
    Node* n = FindNode(a[0]);
    if (!n) throw ScriptError("no node at path " + Quote(a[0]));
    auto* b = n->GetComponent<Button>();
    if (!b) throw ScriptError("node " + Quote(a[0]) + " has no button");
    if (!b->IsClickable()) throw ScriptError("button " + Quote(a[0]) + " is not clickable (inactive or not interactable)");
    // The same hit test as a tap on its centre: a button under a pop-up or blocker is not reached.
    if (!b->IsReachable()) {
      Vec2 c;
      Node* over = nullptr;
      // This block just finds a name for the message; without a screen centre the text says
      // "covered" and names nothing.
      if (b->ScreenCenter(c)) {
        Component* got = Engine::Get().PressTargetAt(c);
        over = got ? got->GetNode() : Engine::Get().RaycastUI(c);
      }
      throw ScriptError("button " + Quote(a[0]) + " is covered" + (over ? " by '" + over->Path() + "'" : ""));
    }
    // Unlike tap and key, press runs no frame of its own; a script that needs one adds a frames
    // line.
    b->Click();
  });
  AddCommand("tap", "X Y", [](const std::vector<std::string>& a) {
    // Through the real input path: UI first, then the world's hit boxes.
    auto words = Words(a[0] + " " + a[1]);
    if (words.size() != 2) throw ScriptError("expected two screen coordinates");
    float x = static_cast<float>(ParseFloat(words[0], "a screen x in pixels"));
    float y = static_cast<float>(ParseFloat(words[1], "a screen y in pixels"));
    Input::Tap({x, y});
    RunFrames(1);
  });
  AddCommand("key", "back|escape|space|enter", [](const std::vector<std::string>& a) {
    InputEvent e;
    e.type = InputEventType::KeyDown;
    if (a[0] == "back") e.key = Key::Back;
    else if (a[0] == "escape") e.key = Key::Escape;
    else if (a[0] == "space") e.key = Key::Space;
    else if (a[0] == "enter") e.key = Key::Enter;
    else throw ScriptError("unknown key " + Quote(a[0]) + " (back, escape, space, enter)");
    Input::Push(e);
    RunFrames(1);
  });
  AddCommand("quit", "", [this](const std::vector<std::string>&) { quit_ = true; });
  AddCommand("pause", "", [](const std::vector<std::string>&) { Engine::Get().SetPaused(true); });
  AddCommand("resume", "", [](const std::vector<std::string>&) { Engine::Get().SetPaused(false); });
  AddDumpField("frame", [] { return Engine::Get().GetClock().FrameCount(); });
  // Rounded to milliseconds: 1.23456 becomes 1235 / 1000 = 1.235.
  AddDumpField("time", [] { return std::round(Engine::Get().GetClock().TimeSeconds() * 1000.0) / 1000.0; });
}

int ScriptDriver::Run(std::istream& in, const std::string& source, std::ostream& out, std::ostream& err) {
  out_ = &out;
  // Clears the flag left by a quit in an earlier run, which would otherwise end this one before
  // its first line.
  quit_ = false;
  std::string line;
  int lineNo = 0;
  while (!quit_ && !Engine::Get().QuitRequested() && std::getline(in, line)) {
    ++lineNo;
    std::string text = Trim(line);
    // '#' counts only as the first character after trimming; in "frames 5 # note" the argument is
    // "5 # note", and ParseInt rejects it.
    if (text.empty() || text[0] == '#') continue;
    size_t sp = text.find_first_of(" \t");
    std::string name = text.substr(0, sp);
    std::string rest = sp == std::string::npos ? "" : Trim(text.substr(sp));
    auto it = commands_.find(name);
    std::string where = source + ":" + std::to_string(lineNo) + ": ";
    if (it == commands_.end()) {
      err << where << "unknown command " << Quote(name) << " (known: ";
      bool first = true;
      for (auto& [n, c] : commands_) {
        err << (first ? "" : ", ") << n;
        first = false;
      }
      err << ")\n";
      return 1;
    }
    const Command& c = it->second;
    // Split into at most as many arguments as the usage names; the last one keeps the rest of the line.
    std::vector<std::string> args;
    // For a variadic command the number merely has to be non-zero, as the split below ignores it.
    int maxArgs = c.variadic ? 1 << 20 : c.required + c.optional;
    std::string r = rest;
    while (!r.empty()) {
      // With "KEY JSON" and the rest 'a {"x": 1}', the first pass takes "a" and the second takes
      // '{"x": 1}' whole. With maxArgs 0 the rest becomes one argument, which lets the check below
      // refuse "quit now".
      if (static_cast<int>(args.size()) + 1 >= maxArgs && !c.variadic) {
        args.push_back(r);
        break;
      }
      size_t s2 = r.find_first_of(" \t");
      args.push_back(r.substr(0, s2));
      // Trim removes the blanks between arguments, so r never starts with one and no empty
      // argument is stored.
      r = s2 == std::string::npos ? "" : Trim(r.substr(s2));
    }
    if (static_cast<int>(args.size()) < c.required || (maxArgs == 0 && !args.empty())) {
      err << where << "usage: " << name << (c.usage.empty() ? "" : " " + c.usage) << "\n";
      return 1;
    }
    try {
      c.handler(args);
    } catch (const ScriptError& e) {
      // A handler may name its command itself; the line says it once.
      std::string what = e.what();
      // The loop ends because the prefix is never empty, and it removes repeats too: for a command
      // set, "set: set: bad" becomes "bad".
      const std::string prefix = name + ": ";
      while (what.compare(0, prefix.size(), prefix) == 0) what.erase(0, prefix.size());
      err << where << name << ": " << what << "\n";
      return 1;
    } catch (const std::exception& e) {
      // ScriptError is also a std::exception, so its handler has to stay ahead of this one.
      err << where << name << " failed: " << ShortForLog(e.what(), 200) << "\n";
      return 1;
    }
  }
  out_ = nullptr;
  return 0;
}

int ScriptDriver::RunFile(const std::string& path) {
  if (path == "-") return Run(std::cin, "<stdin>", std::cout, std::cerr);
  std::ifstream in(path);
  if (!in) {
    std::cerr << "cannot read script " << path << "\n";
    return 1;
  }
  return Run(in, path, std::cout, std::cerr);
}

// Sorted by name, as commands_ is a std::map.
std::string ScriptDriver::Usage() const {
  std::string out;
  for (auto& [n, c] : commands_) out += "  " + n + (c.usage.empty() ? "" : " " + c.usage) + "\n";
  return out;
}

}  // namespace eng
