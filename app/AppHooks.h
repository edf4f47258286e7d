#pragma once
// How the game layers plug into the binary without editing main: the first scene, the autoplay
// runner, and the script commands and other extras, registered from their own files in app/. The
// game's own start-up order is LoadingMgr's.
#include <functional>

#include "app/AppOptions.h"

class AppHooks {
 public:
  using Step = std::function<void(const AppOptions&)>;
  // Runs once after the start-up sequence, before the first frame; ascending order, ties in
  // registration order.
  static void AddStartup(int order, Step step);
  // Builds the first scene; without one the title placeholder is shown.
  static void SetSceneBuilder(Step builder);
  // Plays --autoplay N levels; returns the process exit code.
  static void SetAutoplay(std::function<int(const AppOptions&, int levels)> runner);

  static void RunStartup(const AppOptions& o);
  static void BuildScene(const AppOptions& o);
  static bool HasAutoplay();
  static int RunAutoplay(const AppOptions& o, int levels);
};

// Registers an extra from a file-scope object: static AppStartup s(10, [](auto& o) { ... });
// Extras run after the first scene is built and LoadingMgr has run.
struct AppStartup {
  AppStartup(int order, AppHooks::Step step) { AppHooks::AddStartup(order, std::move(step)); }
};

// Registers the first scene from a file-scope object: static AppScene scene([](auto& o) { ... });
struct AppScene {
  explicit AppScene(AppHooks::Step builder) { AppHooks::SetSceneBuilder(std::move(builder)); }
};
