#pragma once
// The process context: clock, backend, scene root, camera, and the frame loop. One per process;
// ResetForTests() gives a fresh headless one.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/RendererChoice.h"

namespace eng {

class Backend;
class Camera;
class Renderer;

struct EngineOptions {
  bool headless = true;
  RendererChoice renderer = RendererChoice::Auto;
  int width = 540;   // window or virtual screen size in pixels (portrait by default)
  int height = 960;
  // Frames advance by exactly fixedDelta (headless and scripted runs); otherwise by real frame time.
  bool fixedStep = true;
  float fixedDelta = 1.f / 60.f;
  std::string title = "Vialyn Puzzle";
  bool resizable = true;
};

class Engine {
 public:
  static Engine& Get();
  // Drops the scene, listeners and backend; the new context is headless with no window.
  static void ResetForTests();

  // Opens the backend (window or headless). False, with the reason logged, when it cannot.
  bool Init(const EngineOptions& options);
  void Shutdown();
  // The same at process exit, except that the window and its renderer are left to the exit: tearing
  // down a GPU context and its textures costs tens of milliseconds after the last frame for nothing.
  void ShutdownForExit();
  const EngineOptions& Options() const { return options_; }
  bool IsHeadless() const { return options_.headless; }

  Node& Root() { return *root_; }
  // The camera; made again if its node was destroyed with the rest of a scene.
  Camera& MainCamera();
  Clock& GetClock() { return clock_; }
  Backend* GetBackend() { return backend_.get(); }

  // One frame of length dt: input, hit boxes, physics steps, updates, tweens, routines, frame hooks,
  // late updates, deferred destroys, layout, draw.
  void RunFrame(float dt);
  // One frame with this run's delta (fixed, or the real time since the last frame, capped).
  void Step();
  // Steps until a quit is requested, or maxFrames frames ran when maxFrames >= 0; keeps 60 fps
  // in a window. Returns the number of frames run. quitsAfter: the caller quits once the frames ran,
  // so the last one is shown without waiting for the display's refresh.
  int Run(int maxFrames = -1, bool quitsAfter = false);
  float FixedDeltaTime() const { return options_.fixedDelta; }
  void SetTargetFrameRate(int fps) { targetFps_ = fps > 0 ? fps : 60; }
  int TargetFrameRate() const { return targetFps_; }
  // Physics steps per second for FixedUpdate.
  float PhysicsStep() const { return physicsStep_; }

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Per-frame calls for managers that are not components (timers, main-thread queue).
  int AddFrameHook(std::function<void(float dt)> hook);
  void RemoveFrameHook(int id);
  // Work the first frame does not need (the sound library and device): runs once, right after the
  // first frame is presented, unless that frame is the last; at once when it already was presented.
  void AfterFirstPresent(std::function<void()> fn);
  // Going to the background (true) and back (false). The preference store is saved after the listeners.
  int AddPauseListener(std::function<void(bool paused)> fn);
  void RemovePauseListener(int id);
  // Quitting; listeners run once, then the preference store is saved.
  int AddQuitListener(std::function<void()> fn);
  void RemoveQuitListener(int id);
  // Screen size changes (pixels).
  int AddResizeListener(std::function<void(int width, int height)> fn);
  void RemoveResizeListener(int id);

  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  // Runs the quit listeners and saves (once per run; later calls do nothing).
  void NotifyQuit();

  int ScreenWidth() const { return width_; }
  int ScreenHeight() const { return height_; }
  // Changes the (virtual) screen size and tells the resize listeners; a window is resized too.
  void SetScreenSize(int width, int height);

  // The top-most UI node under a screen point that catches presses (null if none); canvases over the
  // world before background ones.
  Node* RaycastUI(Vec2 screen);
  // What a press at a screen point reaches, exactly as a tap would: the UI handler (button, scroll
  // area) of the top-most hit over the world, else the world's top-most hit box, else the handler of
  // a background canvas hit. Null when the press reaches nothing.
  Component* PressTargetAt(Vec2 screen);

  // Draws the current scene into a PNG: headless with the software renderer (byte-identical runs),
  // in a window with the window's own renderer. False when it cannot.
  bool SaveScreenshot(const std::string& pngPath);
  // Draws the scene with a renderer (the backends call this). A renderer that still shows the frame
  // of a scene nothing has changed in since (the DrawEpoch and the screen size) is left as it is: the
  // scene is not gone through.
  void DrawScene(Renderer& renderer);
  // Tests: a frame that would be left as it is is drawn anyway and compared step by step with the
  // last one; each difference (a setter that did not tell the DrawEpoch) is kept, naming the node.
  void SetCheckStillFrames(bool on) { checkStill_ = on; }
  const std::vector<std::string>& StillFrameFaults() const { return stillFaults_; }
  long StillFramesChecked() const { return stillChecked_; }

  Engine();
  ~Engine();

 private:
  void ProcessInput();
  void DispatchPointer(const struct InputEvent& e);
  void NotifyResize();
  // Canvas sizes and the layout groups that have something to redo.
  void RefreshLayout();

  EngineOptions options_{};
  Clock clock_;
  std::unique_ptr<Node> root_;
  Camera* camera_ = nullptr;
  std::weak_ptr<const void> cameraToken_;
  Camera* LiveCamera();  // null while none exists
  std::unique_ptr<Backend> backend_;
  Callbacks<float> frameHooks_;
  Callbacks<bool> pauseListeners_;
  Callbacks<> quitListeners_;
  Callbacks<int, int> resizeListeners_;
  std::vector<std::function<void()>> afterFirstPresent_;
  bool presented_ = false;
  int width_ = 540, height_ = 960;
  int targetFps_ = 60;
  float physicsStep_ = 1.f / 50.f;
  float physicsAccum_ = 0.f;
  bool quitRequested_ = false;
  bool lastFrame_ = false;  // no frame follows this one before the quit
  bool quitNotified_ = false;
  bool paused_ = false;
  double lastFrameReal_ = -1.0;
  double lastFrameStart_ = -1.0;  // when the last paced frame began (windows)
  long shown_ = 0;                // frames shown in a window, and when the first and last were
  double firstPresent_ = 0.0, lastPresent_ = 0.0;
  struct PointerState;
  std::vector<std::unique_ptr<PointerState>> pointers_;
  void DrawWalk(Renderer& r, Camera& cam);
  bool checkStill_ = false;
  std::vector<std::string> stillFaults_;
  long stillChecked_ = 0;
};

}  // namespace eng
