/*
 * Makes the level board drivable from scripts and from unattended play. While static objects are
 * constructed, a registrar hands AppHooks two callbacks: one builds the board scene, the other
 * plays levels and reports to standard output. Building the scene also registers the script
 * commands and dump fields, which look up the current GameMgr each time they run instead of
 * keeping a pointer, so they still work when there is no board. Autoplay needs an existing board
 * and drives the engine frame by frame until the player reports an end, the engine is asked to
 * quit or the frame limit is reached.
 */
#include "app/ScriptBoard.h"

#include <chrono>
#include <iostream>
#include <ostream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/AppHooks.h"
#include "app/ScreenFlow.h"
#include "board/TubeData.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/JsonSafe.h"
#include "engine/script/ScriptDriver.h"
#include "level/AutoPlayer.h"
#include "level/GameMgr.h"

namespace app {

namespace {

// One object per tube, in board order, so a tube's position in the array is the index tap-tube
// takes. The covers are copied one by one into a JSON array of booleans.
nlohmann::json TubesJson(const GameMgr& mgr) {
  nlohmann::json tubes = nlohmann::json::array();
  for (const TubeData* t : mgr.Tubes()) {
    nlohmann::json covered = nlohmann::json::array();
    for (bool c : t->Covers()) covered.push_back(c);
    tubes.push_back({{"capacity", t->Capacity()}, {"balls", t->Colors()}, {"covered", covered}});
  }
  return tubes;
}

void RegisterScript() {
  auto& s = eng::ScriptDriver::Get();
  s.AddCommand("tap-tube", "N", [](const std::vector<std::string>& args) {
    GameMgr* mgr = GameMgr::Current();
    if (mgr == nullptr) throw eng::ScriptError("no board");
    const long n = eng::ScriptDriver::ParseInt(args[0], "tube index");
    // Compared before narrowing, so an index past the int range cannot wrap onto a real tube.
    const bool onBoard = n >= 0 && n < static_cast<long>(mgr->Tubes().size());
    TubeData* t = onBoard ? mgr->GetTube(static_cast<int>(n)) : nullptr;
    if (t == nullptr)
      throw eng::ScriptError("no tube " + args[0] + " (the board has " +
                             std::to_string(mgr->Tubes().size()) + ")");
    // The player's path: the tube's hit box, its tap filter, then the controller.
    if (auto* box = t->SceneObject()->GetComponent<eng::BoxCollider2D>(); box && box->Enabled()) box->Press();
  });
  // The player's state (mode, level numbers, booster stocks such as tube_count) is dumped by the
  // state's script fields; the board adds what is on screen.
  s.AddDumpField("tubes", [] {
    GameMgr* m = GameMgr::Current();
    return m ? TubesJson(*m) : nlohmann::json::array();
  });
  // The return type is spelled out because the two returns differ: null when there is no board or
  // the selected index is negative, otherwise a number.
  s.AddDumpField("selected", []() -> nlohmann::json {
    GameMgr* m = GameMgr::Current();
    if (m == nullptr || m->SelectedIndex() < 0) return nullptr;
    return m->SelectedIndex();
  });
  s.AddDumpField("moving", [] {
    GameMgr* m = GameMgr::Current();
    return m != nullptr && m->IsOnMoving();
  });
  s.AddDumpField("moving_tubes", [] {
    nlohmann::json out = nlohmann::json::array();
    if (GameMgr* m = GameMgr::Current())
      for (size_t i = 0; i < m->Tubes().size(); ++i)
        if (m->Tubes()[i]->IsMoving()) out.push_back(i);
    return out;
  });
  s.AddDumpField("pours", [] {
    GameMgr* m = GameMgr::Current();
    return m ? m->SumStep() : 0;
  });
  // Without a board a default SolverAnswer is reported. A negative poursLeft or origin means there
  // is no value, and the field stays null; the keys themselves are present either way.
  s.AddDumpField("solver", [] {
    GameMgr* m = GameMgr::Current();
    const SolverAnswer a = m ? m->SolverAnswerNow() : SolverAnswer{};
    nlohmann::json j{{"status", SolverStateName(a.status)}, {"pours_left", nullptr}, {"next", nullptr}};
    if (a.poursLeft >= 0) j["pours_left"] = a.poursLeft;
    if (a.next.origin >= 0) j["next"] = {a.next.origin, a.next.target};
    return j;
  });
  s.AddDumpField("dead_end", [] {
    GameMgr* m = GameMgr::Current();
    return m != nullptr && m->IsDeadEnd();
  });
  // The search runs on its own thread in real time while frames run as fast as they can headless.
  s.AddCommand("wait-solver", "[SECONDS]", [](const std::vector<std::string>& args) {
    const double limit = args.empty() ? 1.0 : eng::ScriptDriver::ParseFloat(args[0], "seconds");
    if (limit < 0 || limit > 600) throw eng::ScriptError("seconds must be between 0 and 600");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    auto& engine = eng::Engine::Get();
    // The answer is checked before the deadline, so a limit of 0 still succeeds if the search is
    // no longer running. A vanished board or a quit request ends the wait without an error. The
    // board is looked up again on each pass because the frame just stepped may have changed it.
    for (;;) {
      GameMgr* m = GameMgr::Current();
      if (m == nullptr || m->SolverAnswerNow().status != SolverState::Running || engine.QuitRequested()) return;
      if (std::chrono::steady_clock::now() > deadline)
        throw eng::ScriptError("the solver has no answer after " + std::to_string(limit) + " s");
      engine.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
#if VIALYN_TEST_AIDS
  // Testing aid: a position no shipped level starts from.
  s.AddCommand("set-board", "JSON", [](const std::vector<std::string>& args) {
    GameMgr* mgr = GameMgr::Current();
    if (mgr == nullptr) throw eng::ScriptError("no board");
    nlohmann::json j;
    std::string error;
    if (!eng::ParseJsonBounded(args[0], j, error)) throw eng::ScriptError("not valid JSON (" + error + ")");
    if (!j.is_array()) throw eng::ScriptError("expected an array of tubes, each an array of colours bottom first");
    std::vector<std::vector<int>> tubes;
    for (const auto& t : j) {
      if (!t.is_array()) throw eng::ScriptError("each tube is an array of colours bottom first");
      std::vector<int> balls;
      for (const auto& b : t) {
        // The type test comes first, since get would throw on a string. The range is tested as
        // long long before the narrowing below: 4294967297 is refused here, whereas cut to 32 bits
        // it would pass as colour 1.
        if (!b.is_number_integer() || b.get<long long>() < 1 || b.get<long long>() > 64)
          throw eng::ScriptError("a colour is a whole number from 1 to 64");
        balls.push_back(b.get<int>());
      }
      tubes.push_back(std::move(balls));
    }
    // SetBoard answers with an error text; an empty one means the position was accepted.
    if (std::string e = mgr->SetBoard(tubes); !e.empty()) throw eng::ScriptError(e);
  });
#endif
}

}  // namespace

// An existing board is kept as it is, and vialynOne then has no effect; it counts only when the
// board is created here.
GameMgr* InstallBoard(bool vialynOne) {
  GameMgr* mgr = GameMgr::Current();
  if (mgr == nullptr) mgr = GameMgr::Create(&eng::Engine::Get().Root(), vialynOne);
  RegisterScript();
  return mgr;
}

// Returns 0 only when the player finished and reported every level won; no board, an early stop or
// a lost run gives 1. A negative maxFrames means no limit.
int RunAutoplay(int levels, std::ostream& out, long maxFrames) {
  GameMgr* mgr = GameMgr::Current();
  if (mgr == nullptr) {
    out << "autoplay: no board\n";
    return 1;
  }
  AutoPlayer player;
  player.SetAdvancer(MoveScreensOn);
  bool finished = false;
  bool allWon = false;
  player.Start(
      mgr, levels, [&out](const std::string& line) { out << line << std::endl; },
      [&](bool won) {
        finished = true;
        allWon = won;
      });
  auto& engine = eng::Engine::Get();
  // The hook holds a reference to the local player, so it must be removed before this function
  // returns.
  const int hook = engine.AddFrameHook([&player](float dt) { player.Tick(dt); });
  long frames = 0;
  while (!finished && !engine.QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
    engine.Run(1);  // keeps the frame rate in a window
    ++frames;
  }
  engine.RemoveFrameHook(hook);
  if (!finished) {
    out << "autoplay: stopped after " << player.Played() << " of " << levels << " levels\n";
    player.Stop();
    return 1;
  }
  return allWon ? 0 : 1;
}

namespace {

// The board is the game's first scene until the screens arrive: the level controller under the
// scene root, the current level built at once.
struct BoardSceneRegistrar {
  // Only stores callbacks: the engine and the board are first touched when the scene builder is
  // called.
  BoardSceneRegistrar() {
    AppHooks::SetSceneBuilder([](const AppOptions& o) {
      eng::Engine::Get().MainCamera().SetBackgroundColor(eng::Color::FromRgb(0x1B2440));
      InstallBoard(o.variantOne);
    });
    AppHooks::SetAutoplay([](const AppOptions&, int levels) { return RunAutoplay(levels, std::cout); });
  }
};
const BoardSceneRegistrar registrar;

}  // namespace

}  // namespace app
