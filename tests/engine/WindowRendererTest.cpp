// How a window picks its renderer: asked for, or chosen by the machine, and named in the log. Runs
// on SDL's dummy video driver, which has no OpenGL at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/backend/Backend.h"
#include "engine/render/Renderer.h"

using namespace eng;

TEST(WindowRenderer, TheChoiceIsHonouredOrRefusedAndTheLogNamesIt) {
  struct Case {
    RendererChoice choice;
    bool opens;
    const char* logged;
  } cases[] = {
      {RendererChoice::Software, true, "renderer: software (asked for)"},
      {RendererChoice::Auto, true, "renderer: software (no GPU renderer"},
      {RendererChoice::Gl, false, "--renderer gl: no GPU renderer"},
  };
  for (const Case& c : cases) {
    Engine::ResetForTests();
    std::vector<std::string> lines;
    Log::SetEnabled(true);
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    EngineOptions o;
    o.headless = false;
    o.renderer = c.choice;
    o.width = 64;
    o.height = 96;
    bool opened = Engine::Get().Init(o);
    Log::SetSink({});
    std::string all;
    for (auto& l : lines) all += l + "\n";
    EXPECT_EQ(opened, c.opens) << all;
    EXPECT_NE(all.find(c.logged), std::string::npos) << all;
    if (opened) {
      Renderer* r = Engine::Get().GetBackend()->GetRenderer();
      ASSERT_NE(r, nullptr);
      EXPECT_TRUE(r->IsSoftware());
      Engine::Get().RunFrame(1.f / 60.f);  // draws and presents through the window's framebuffer
    }
  }
  Engine::ResetForTests();
}
