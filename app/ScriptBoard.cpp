#include "app/ScriptBoard.h"

#include <iostream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AppHooks.h"
#include "app/ScreenFlow.h"
#include "board/TubeData.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/script/ScriptDriver.h"
#include "level/AutoPlayer.h"
#include "level/GameMgr.h"

namespace app {

namespace {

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
}

}  // namespace

GameMgr* InstallBoard(bool vialynOne) {
  GameMgr* mgr = GameMgr::Current();
  if (mgr == nullptr) mgr = GameMgr::Create(&eng::Engine::Get().Root(), vialynOne);
  RegisterScript();
  return mgr;
}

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
