#pragma once
// The process context: clock, backend, scene root, camera, and the frame loop. One per process;
// ResetForTests() gives a fresh headless one.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Node.h"

namespace eng {

class Backend;
class Camera;
class Renderer;

struct EngineOptions {
  bool headless = true;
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
  // in a window. Returns the number of frames run.
  int Run(int maxFrames = -1);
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

  // Draws the current scene into a PNG: headless with the software renderer (byte-identical runs),
  // in a window with the window's own renderer. False when it cannot.
  bool SaveScreenshot(const std::string& pngPath);
  // Draws the scene with a renderer (the backends call this).
  void DrawScene(Renderer& renderer);

  Engine();
  ~Engine();

 private:
  // Callbacks by id. Notify runs those registered when it starts and skips any removed meanwhile, so a
  // callback may add or remove callbacks, its own included, without a removed one being called.
  template <class... Args>
  class Callbacks {
   public:
    void Add(int id, std::function<void(Args...)> fn) { slots_.push_back({id, std::move(fn)}); }
    void Remove(int id) {
      std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
    }
    void Notify(Args... args) {
      auto copy = slots_;
      for (auto& s : copy)
        if (Has(s.id)) s.fn(args...);
    }

   private:
    struct Slot {
      int id;
      std::function<void(Args...)> fn;
    };
    bool Has(int id) const {
      return std::any_of(slots_.begin(), slots_.end(), [id](const Slot& s) { return s.id == id; });
    }
    std::vector<Slot> slots_;
  };
  void ProcessInput();
  void DispatchPointer(const struct InputEvent& e);
  void NotifyResize();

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
  int nextId_ = 1;
  int width_ = 540, height_ = 960;
  int targetFps_ = 60;
  float physicsStep_ = 1.f / 50.f;
  float physicsAccum_ = 0.f;
  bool quitRequested_ = false;
  bool quitNotified_ = false;
  bool paused_ = false;
  double lastFrameReal_ = -1.0;
  struct PointerState;
  std::vector<std::unique_ptr<PointerState>> pointers_;
};

}  // namespace eng
