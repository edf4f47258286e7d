/*
 * Gives UI tests a clean world for each case and a record of what the panels did. SetUp resets the
 * world, points the resource root at an emptied folder and writes a panel list holding only the
 * toast. AddPanel then fills one slot of that list, optionally writes a template, and registers a
 * factory making RecordingPanel components. Those panels append their life-cycle calls to the
 * fixture's list through a static pointer, while error messages are gathered by a log sink. Both
 * hooks refer to the fixture and are removed in TearDown.
 */
#pragma once
// A fresh engine and panel manager over a scratch resource folder that holds the template list and
// the templates a test writes. Panels are plain recording classes registered at run time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EventMgr.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/CanvasGroup.h"
#include "engine/Resources.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/tween/TweenMgr.h"
#include "ui/BasePanel.h"
#include "ui/PopSceneManager.h"
#include "ui/TipView.h"
#include "ui/UIData.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"
#include "tests/support/TestWorld.h"

// Records its life-cycle calls as "Name:Slot".
class RecordingPanel : public BasePanel {
 public:
  // Static because the panels are made by registry factories that know nothing of the fixture;
  // null switches recording off.
  static inline std::vector<std::string>* log = nullptr;
  // Counts OnCreate calls across all recording panels, which leave no entry in the log.
  static inline int created = 0;
  // Set by the factory just after AddComponent returns; until then the panel reports Normal.
  EUILayer layer = EUILayer::Normal;
  EUILayer Layer() const override { return layer; }
  void OnCreate() override { ++created; }
  // Each slot is noted before the base class runs, so this panel's entry precedes any that the
  // base call sets off.
  void OnEnter() override { Note("Enter"); BasePanel::OnEnter(); }
  void OnPause() override { Note("Pause"); BasePanel::OnPause(); }
  void OnResume() override { Note("Resume"); BasePanel::OnResume(); }
  void OnExit() override { Note("Exit"); BasePanel::OnExit(); }

 private:
  void Note(const char* slot) {
    if (log) log->push_back(std::string(EUIPanelName(PanelType())) + ":" + slot);
  }
};

struct UiFixture : ::testing::Test {
  std::vector<std::string> calls;
  std::vector<std::string> errors;
  std::filesystem::path dir = std::filesystem::absolute("uidata");

  void SetUp() override {
    test_world::Reset();
    RecordingPanel::log = &calls;
    RecordingPanel::created = 0;
    // Installed after the reset, so only errors from the test's own set-up and body are collected.
    eng::Log::SetSink([this](eng::LogLevel level, std::string_view msg) {
      if (level == eng::LogLevel::Error) errors.emplace_back(msg);
    });
    // The folder has the same path for every test, so files of an earlier one must go first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "config");
    std::filesystem::create_directories(dir / "ui");
    eng::Resources::SetRoot(dir.string());
    nlohmann::json list = nlohmann::json::array();
    // One null per panel slot, so that a panel type can be used directly as an index into the
    // list.
    for (int i = 0; i < kUIPanelSlots; ++i) list.push_back(nullptr);
    list[5] = "ui/Tip";
    WriteList(list);
    // The real toast template's shape: a fading root with a moving container and a text.
    Write("ui/Tip", R"({"name": "Tip", "rect": {"stretch": [0,0,0,0]}, "group": {"alpha": 0, "blocks": false},
      "children": [{"name": "TipTran", "rect": {"size": [800, 120]},
        "children": [{"name": "Desc", "rect": {"stretch": [0,0,0,0]}, "text": {"text": ""}}]}]})");
  }
  void TearDown() override {
    // Unhooked before the reset, so that nothing it sets off is recorded.
    eng::Log::SetSink(nullptr);
    RecordingPanel::log = nullptr;
    test_world::Reset();
  }

  void WriteList(const nlohmann::json& list) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // UIData is reset.
    std::ofstream(dir / "config" / "UIData.json") << nlohmann::json{{"Data", list}}.dump();
    UIData::ResetForTests();
  }
  // The path has no extension and its folder must exist already; SetUp makes only "config" and
  // "ui".
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir / (path + ".json")) << text; }

  // A recording panel of a layer with a template of a full-screen button named Btn.
  void AddPanel(EUIPanel type, EUILayer layer, bool withTemplate = true) {
    std::string path = "ui/" + std::string(EUIPanelName(type));
    // Read back from the file rather than rebuilt, so panels added earlier in the test stay
    // listed.
    auto list = nlohmann::json::parse(std::ifstream(dir / "config" / "UIData.json"))["Data"];
    list[static_cast<size_t>(type)] = path;
    WriteList(list);
    // Without a template the slot still names its path, which gives a test a listed panel whose
    // file was not written.
    if (withTemplate)
      Write(path, R"({"name": "P", "active": false, "rect": {"stretch": [0,0,0,0]},
        "children": [{"name": "Btn", "rect": {"stretch": [0,0,0,0]}, "image": {"color": "#FFFFFF00"}, "button": {}},
                     {"name": "Title", "rect": {"size": [400, 100]}, "text": {"key": "70001"}}]})");
    // The layer is captured by value because the factory is called after AddPanel has returned.
    PanelRegistry::Register(type, [layer](eng::Node& root) -> BasePanel* {
      auto* p = root.AddComponent<RecordingPanel>();
      p->layer = layer;
      return p;
    });
  }

  // Steps the engine by a fixed sixtieth of a second, so 30 frames are half a second of engine
  // time whatever the real speed.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng::Engine::Get().RunFrame(1.f / 60.f);
  }
};
