/*
 * Runs the game's frame loop over one scene tree and one backend. Each frame takes time from the
 * clock, lays out the scene, turns backend events into handler calls, steps components, tweens and
 * routines, then flushes destroyed nodes, lays out again and draws. Input and drawing share the
 * canvas order kept by SceneRegistry: drawing goes through it forwards, hit tests backwards. Raw
 * component pointers kept between frames are paired with life tokens, because any callback may
 * destroy nodes. Init() must open a backend before anything reaches a screen.
 */
#include "engine/Engine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <utility>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/PointerHandler.h"
#include "engine/SceneRegistry.h"
#include "engine/ScrollArea.h"
#include "engine/backend/Backend.h"
#include "engine/render/Renderer.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/store/PrefStore.h"
#include "engine/tween/TweenMgr.h"

namespace eng {

namespace {
// Never destroyed at exit: components' OnDestroy may reach singletons that static destruction already
// took down. main() shuts the engine down explicitly; tests replace it with ResetForTests().
Engine*& Instance() {
  // Returned by reference, so callers both read the pointer and replace it.
  static Engine* e = nullptr;
  return e;
}

// Climbs from n towards the root and stops at the first enabled component that wants this kind of
// gesture, so a press on a label inside a button reaches the button. The owner is handed back too,
// because its life token is what tells later whether the handler still exists.
PointerHandler* HandlerFor(Node* n, bool drag, Component** owner) {
  for (; n; n = n->Parent()) {
    for (auto& c : n->Components()) {
      PointerHandler* h = c->Handler();
      if (h && c->IsActiveAndEnabled() && (drag ? h->WantsDrag() : h->WantsPress())) {
        *owner = c.get();
        return h;
      }
    }
  }
  *owner = nullptr;
  return nullptr;
}

// Canvases in drawing order: ascending sort order, ties in tree order (a copy: drawing and input
// may change the scene while they go through it).
std::vector<Canvas*> SortedCanvases(Node& root) { return SceneRegistry::Get().Canvases(root); }

// Top-most press-catching node of one canvas tree under a canvas point (later in draw order wins).
void RaycastNode(Node& n, Vec2 canvasPt, Node*& hit) {
  ++SceneRegistry::Get().Work().nodesWalked;
  // An inactive node ends the walk for its whole subtree.
  if (!n.ActiveSelf()) return;
  bool catches = false;
  if (n.ComponentKinds() & Component::kGraphic) {
    for (auto& c : n.Components()) {
      if (!c->Enabled() || !(c->Kinds() & Component::kGraphic)) continue;
      if (auto* g = static_cast<Graphic*>(c.get()); g->RaycastTarget()) {
        if (g->HitTest(n.InverseTransformPoint(canvasPt))) catches = true;
      }
    }
  }
  // Overwrites earlier hits on purpose: children are visited after their parent and later siblings
  // after earlier ones, so the last writer is the one drawn on top.
  if (catches && CanvasGroup::BlocksInputAt(&n)) hit = &n;
  if (n.FirstOfKind(Component::kScrollArea, false) && n.Rect()) {
    // Children of a scroll area are clipped to it: nothing outside its rectangle can be hit.
    if (!n.Rect()->LocalRect().Contains(n.InverseTransformPoint(canvasPt))) return;
  }
  for (auto& ch : n.Children()) RaycastNode(*ch, canvasPt, hit);
}
}  // namespace

// One pointer held down on UI, kept from press to release. The press and drag targets are
// separate: a finger on a button in a scroll area has the button as press and the area as drag.
// Check the matching token before using either raw pointer.
struct Engine::PointerState {
  int id = 0;
  Vec2 start{};
  Vec2 last{};
  Component* press = nullptr;
  std::weak_ptr<const void> pressToken;
  Component* drag = nullptr;
  std::weak_ptr<const void> dragToken;
  bool dragging = false;
};

Engine& Engine::Get() {
  // The instance is set only after the constructor returns, so nothing the constructor runs may
  // call Get(), or it would start building another engine.
  if (!Instance()) Instance() = new Engine();
  return *Instance();
}

void Engine::ResetForTests() {
  if (Engine* old = Instance()) {
    // Shut down while the old engine is still the instance, so OnDestroy code calling Get()
    // reaches it. The destructor's second Shutdown() then finds no children left.
    old->Shutdown();
    Instance() = nullptr;
    delete old;
  }
  Input::Reset();
  Instance() = new Engine();
}

Engine::Engine() : root_(Node::Create("Scene")) { MainCamera(); }

// The token expires with the camera, which makes a dangling camera_ read as null here.
Camera* Engine::LiveCamera() { return camera_ && !cameraToken_.expired() ? camera_ : nullptr; }

Camera& Engine::MainCamera() {
  if (!LiveCamera()) {
    Node* camNode = root_->CreateChild("Main Camera");
    camNode->SetLocalPosition({0.f, 0.f, -10.f});
    camera_ = camNode->AddComponent<Camera>();
    cameraToken_ = camera_->LifeToken();
  }
  return *camera_;
}

Engine::~Engine() { Shutdown(); }

bool Engine::Init(const EngineOptions& options) {
  options_ = options;
  width_ = std::max(1, options.width);
  height_ = std::max(1, options.height);
  // The old backend is closed before a new one is opened, so two never exist at once.
  backend_.reset();
  if (options.headless) {
    backend_ = Backend::CreateHeadless(options);
  } else {
    std::string error;
    backend_ = Backend::CreateSdl(options, error);
    if (!backend_) {
      Log::Error("cannot open the window: " + error);
      return false;
    }
  }
  // The renderer's real size wins over the requested one, as a window may open at a different
  // size.
  if (Renderer* r = backend_->GetRenderer()) {
    width_ = std::max(1, r->Width());
    height_ = std::max(1, r->Height());
  }
  if (!options.fixedStep && backend_) {
    Backend* b = backend_.get();
    clock_.SetRealTimeSource([b] { return b->Now(); });
  }
  // Negative means no frame yet: Step() then uses one target frame as its delta and Run() starts
  // without waiting.
  lastFrameReal_ = -1.0;
  lastFrameStart_ = -1.0;
  return true;
}

void Engine::Shutdown() {
  if (root_) {
    // Children go first while the engine still answers Get() for their OnDestroy.
    while (root_->ChildCount() > 0) root_->Child(root_->ChildCount() - 1)->Detach();
    // Finishes pending destroys before the backend goes, so teardown code can still reach it in a
    // plain Shutdown(). Hooks and listeners stay registered; they go only with the engine itself.
    Node::FlushDestroyed();
    camera_ = nullptr;
    cameraToken_.reset();
  }
  backend_.reset();
  pointers_.clear();
}

namespace {
// A window left to the process exit: kept reachable so leak checkers stay quiet.
Backend* g_leftToTheExit = nullptr;
}  // namespace

void Engine::ShutdownForExit() {
  // Both conditions keep the division meaningful. The intervals are counted, not the frames: 121
  // frames with 2 s between first and last give 120 / 2 = 60.0 per second.
  if (shown_ > 1 && lastPresent_ > firstPresent_) {
    char line[96];
    std::snprintf(line, sizeof line, "frames shown: %ld, %.1f per second", shown_,
                  static_cast<double>(shown_ - 1) / (lastPresent_ - firstPresent_));
    Log::Info(line);
  }
  // Released before Shutdown(), whose reset then has nothing to destroy. In a window run,
  // OnDestroy code therefore gets null from GetBackend() here.
  if (backend_ && !backend_->IsHeadless()) g_leftToTheExit = backend_.release();
  Shutdown();
}

int Engine::AddFrameHook(std::function<void(float)> hook) {
  return frameHooks_.Add(std::move(hook));
}
void Engine::RemoveFrameHook(int id) { frameHooks_.Remove(id); }
int Engine::AddPauseListener(std::function<void(bool)> fn) {
  return pauseListeners_.Add(std::move(fn));
}
void Engine::RemovePauseListener(int id) { pauseListeners_.Remove(id); }
int Engine::AddQuitListener(std::function<void()> fn) {
  return quitListeners_.Add(std::move(fn));
}
void Engine::RemoveQuitListener(int id) { quitListeners_.Remove(id); }
int Engine::AddResizeListener(std::function<void(int, int)> fn) {
  return resizeListeners_.Add(std::move(fn));
}
void Engine::RemoveResizeListener(int id) { resizeListeners_.Remove(id); }

void Engine::SetPaused(bool paused) {
  // Repeated notices of the same state are dropped, so listeners hear only real changes.
  if (paused_ == paused) return;
  paused_ = paused;
  pauseListeners_.Notify(paused);
  // Saved on the way to the background only, after listeners had their chance to write
  // preferences.
  if (paused) PrefStore::Get().Save();
}

void Engine::NotifyQuit() {
  if (quitNotified_) return;
  // Set before the listeners run, so one that calls NotifyQuit() again returns at once instead of
  // recursing.
  quitNotified_ = true;
  quitListeners_.Notify();
  PrefStore::Get().Save();
}

void Engine::SetScreenSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == width_ && height == height_) return;
  // Stored before the backend is resized, so a Resize event that reports this same size is ignored
  // by ProcessInput().
  width_ = width;
  height_ = height;
  if (backend_) backend_->Resize(width, height);
  NotifyResize();
}

void Engine::RefreshLayout() {
  // Canvas sizes come first, because the layout groups are arranged inside them.
  for (Canvas* c : SortedCanvases(*root_)) c->Refresh();
  LayoutGroup::RebuildChanged(*root_);
}

void Engine::NotifyResize() {
  // Canvases are refreshed before the listeners hear of the new size. Layout groups wait for the
  // next RefreshLayout(), which RunFrame() calls again before drawing.
  for (Canvas* c : SortedCanvases(*root_)) c->Refresh();
  resizeListeners_.Notify(width_, height_);
}

// ---------------- frame ----------------

void Engine::Step() {
  float dt = options_.fixedDelta;
  if (!options_.fixedStep && backend_) {
    double now = backend_->Now();
    dt = lastFrameReal_ < 0 ? 1.f / static_cast<float>(targetFps_) : static_cast<float>(now - lastFrameReal_);
    // Stored unclamped, so time cut off by the clamp is lost and not made up later: a 2 s stall
    // moves the game by 0.1 s once.
    lastFrameReal_ = now;
    dt = std::clamp(dt, 0.f, 0.1f);  // a long stall (dragging the window) must not jump the game
  }
  RunFrame(dt);
}

int Engine::Run(int maxFrames, bool quitsAfter) {
  int frames = 0;
  const bool paced = backend_ && !backend_->IsHeadless();
  while (!quitRequested_ && (maxFrames < 0 || frames < maxFrames)) {
    if (paced) {
      // Keep to the target rate even when vsync is not available. The wait comes before a frame,
      // never after the last one, so quitting follows the last frame at once.
      double now = backend_->Now();
      // At 60 fps, a frame begun at 1.000 s with the clock now at 1.010 s waits about 0.0067 s. A
      // late frame gives a negative wait and starts at once.
      double wait = lastFrameStart_ < 0 ? 0.0 : lastFrameStart_ + 1.0 / targetFps_ - now;
      if (wait > 0) backend_->Delay(wait);
      // Read again after the delay, so the next wait counts from the real start and lateness does
      // not pile up into a burst of short frames.
      lastFrameStart_ = backend_->Now();
    }
    // With maxFrames 10 this holds when frames is 9. With a negative maxFrames it never holds, as
    // the end is unknown.
    lastFrame_ = quitsAfter && frames + 1 == maxFrames;
    Step();
    ++frames;
  }
  // Cleared so that later frames are presented in the normal way.
  lastFrame_ = false;
  return frames;
}

void Engine::RunFrame(float dt) {
  clock_.Advance(dt);
  float sdt = clock_.DeltaTime();
  Input::BeginFrame();
  // Laid out before input, so hit tests use the rectangles of the scene as it stands now.
  RefreshLayout();
  ProcessInput();

  // Leftover time carries over to the next frame. With the 0.02 s step, a delta of 1/60 s runs no
  // step at first, then one in the second frame, leaving about 0.0133 s.
  physicsAccum_ += sdt;
  for (int steps = 0; physicsAccum_ >= physicsStep_; ++steps) {
    // A delta of 0.25 s runs five steps of 0.02 s, and the remaining 0.15 s is dropped.
    if (steps >= 5) {  // never spiral: drop what a slow frame could not catch up
      physicsAccum_ = 0.f;
      break;
    }
    physicsAccum_ -= physicsStep_;
    auto& registry = SceneRegistry::Get();
    // Changes made by the calls only mark the list for rebuilding at its next use, so it holds still
    // while it is gone through.
    for (auto& l : registry.Tickers(*root_, Component::kTickFixed))
      if (l.Ok()) {
        ++registry.Work().componentCalls;
        l.c->FixedUpdate(physicsStep_);
      }
  }

  {
    auto& registry = SceneRegistry::Get();
    for (auto& l : registry.Tickers(*root_, Component::kTickUpdate)) {
      if (!l.Ok()) continue;
      ++registry.Work().componentCalls;
      // Start runs once, right before the component's first Update. It may change the scene, so
      // Ok() is asked again before going on.
      if (!l.c->started_) {
        l.c->started_ = true;
        l.c->Start();
        if (!l.Ok()) continue;
      }
      l.c->Update(sdt);
    }
  }
  TweenMgr::Get().Step(sdt);
  RoutineMgr::Get().Step(sdt);
  frameHooks_.Notify(sdt);
  {
    auto& registry = SceneRegistry::Get();
    // Components that joined after the update pass have not had Start yet; started_ keeps
    // LateUpdate from reaching them before it.
    for (auto& l : registry.Tickers(*root_, Component::kTickUpdate))
      if (l.Ok() && l.c->started_) {
        ++registry.Work().componentCalls;
        l.c->LateUpdate(sdt);
      }
  }
  // Destroyed nodes leave before layout and drawing, so neither handles them.
  Node::FlushDestroyed();
  RefreshLayout();

  if (backend_) {
    // Without a renderer nothing is drawn, presented or counted, and work queued by
    // AfterFirstPresent() stays queued.
    if (Renderer* r = backend_->GetRenderer()) {
      DrawScene(*r);
      // A quit requested during this very frame counts as well, not only the last frame planned by
      // Run().
      backend_->Present(lastFrame_ || quitRequested_);
      if (!presented_ && !lastFrame_ && !quitRequested_) {
        // Set before the calls, so a callback that registers more work has it run at once. The
        // list is moved out first and cannot change while it is gone through.
        presented_ = true;
        for (auto& fn : std::exchange(afterFirstPresent_, {})) fn();
      }
      const double now = backend_->Now();
      if (shown_++ == 0) firstPresent_ = now;
      lastPresent_ = now;
    }
  }
}

void Engine::AfterFirstPresent(std::function<void()> fn) {
  if (presented_) fn();
  else afterFirstPresent_.push_back(std::move(fn));
}

// ---------------- input ----------------

void Engine::ProcessInput() {
  std::vector<InputEvent> events;
  if (backend_) backend_->Poll(events);
  auto queued = Input::TakeQueued();
  // Queued events follow the backend's own, so within a frame they act last.
  events.insert(events.end(), queued.begin(), queued.end());
  for (auto& e : events) {
    switch (e.type) {
      case InputEventType::Quit:
        RequestQuit();
        break;
      case InputEventType::Pause:
        SetPaused(true);
        break;
      case InputEventType::Resume:
        SetPaused(false);
        break;
      case InputEventType::Resize:
        // Unlike SetScreenSize(), this does not resize the backend: the new size came from an
        // event.
        if (e.width != width_ || e.height != height_) {
          width_ = std::max(1, e.width);
          height_ = std::max(1, e.height);
          NotifyResize();
        }
        break;
      default:
        // Applied first, so a handler that reads Input during dispatch sees the state with this
        // event included.
        Input::Apply(e);
        DispatchPointer(e);
        break;
    }
  }
}

namespace {
// Tests one half of the canvases, top-most first. With sort orders -1, 0 and 5, front tries 5 then
// 0, while the background pass tries only -1. The first canvas with a hit ends the search.
Node* RaycastCanvases(Node& root, Vec2 screen, bool front) {
  auto canvases = SortedCanvases(root);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if (((*it)->SortOrder() >= 0) != front) continue;
    Node* hit = nullptr;
    Vec2 p = (*it)->ScreenToCanvas(screen);
    RaycastNode(*(*it)->GetNode(), p, hit);
    if (hit) return hit;
  }
  return nullptr;
}

// Where a press at a screen point lands: UI over the world first, then the world's hit boxes, then
// background canvases. A press on a hit box leaves `ui` null.
struct PressHit {
  Node* ui = nullptr;
  BoxCollider2D* box = nullptr;
};
PressHit PressHitAt(Node& root, Camera* camera, Vec2 screen) {
  PressHit hit;
  hit.ui = RaycastCanvases(root, screen, true);
  if (!hit.ui && camera) {
    // Reached only when no front canvas caught the point, which is why UI shields the hit boxes
    // behind it.
    Vec3 w = camera->ScreenToWorld(screen);
    if ((hit.box = BoxCollider2D::TopmostAt(root, {w.x, w.y}))) return hit;
  }
  if (!hit.ui) hit.ui = RaycastCanvases(root, screen, false);
  return hit;
}
}  // namespace

// Looks at canvases only. A background node is returned even where a hit box lies over it; use
// PressTargetAt() when the world matters.
Node* Engine::RaycastUI(Vec2 screen) {
  if (Node* n = RaycastCanvases(*root_, screen, true)) return n;
  return RaycastCanvases(*root_, screen, false);
}

// Shares PressHitAt() with DispatchPointer(), so both agree on what a press lands on. A node that
// catches the press but has no willing handler on itself or a parent gives null.
Component* Engine::PressTargetAt(Vec2 screen) {
  PressHit hit = PressHitAt(*root_, LiveCamera(), screen);
  if (hit.box) return hit.box;
  Component* owner = nullptr;
  if (hit.ui) HandlerFor(hit.ui, false, &owner);
  return owner;
}

// Turns one event into handler calls. A press that lands on UI opens a PointerState; moves either
// leave it a press or turn it into a drag; the release closes it. Moves and releases with no open
// state are ignored.
void Engine::DispatchPointer(const InputEvent& e) {
  auto find = [&](int id) -> PointerState* {
    for (auto& p : pointers_)
      if (p->id == id) return p.get();
    return nullptr;
  };
  auto canvasPt = [&](Node* n, Vec2 screen) {
    Canvas* c = Canvas::Of(n);
    return c ? c->ScreenToCanvas(screen) : screen;
  };
  switch (e.type) {
    case InputEventType::PointerDown: {
      // A second press of an id already held is ignored until its release.
      if (find(e.pointer)) return;
      PressHit at = PressHitAt(*root_, LiveCamera(), e.position);
      if (at.box) {
        // Hit boxes act on the press itself and leave no state, so the move and release that
        // follow do nothing.
        at.box->Press();
        return;
      }
      Node* hit = at.ui;
      if (!hit) return;
      auto st = std::make_unique<PointerState>();
      st->id = e.pointer;
      st->start = st->last = e.position;
      Component* owner = nullptr;
      // Press and drag handlers are looked up separately from the same node, and either may be
      // missing.
      if (auto* h = HandlerFor(hit, false, &owner)) {
        st->press = owner;
        st->pressToken = owner->LifeToken();
        PointerEvent pe{e.pointer, e.position, canvasPt(owner->GetNode(), e.position), {}};
        h->OnPointerDown(pe);
      }
      if (HandlerFor(hit, true, &owner)) {
        st->drag = owner;
        st->dragToken = owner->LifeToken();
      }
      pointers_.push_back(std::move(st));
      return;
    }
    case InputEventType::PointerMove: {
      PointerState* st = find(e.pointer);
      // Without a live drag target, movement is ignored and the press stays open, however far the
      // pointer goes.
      if (!st || !st->drag || st->dragToken.expired()) return;
      PointerHandler* h = st->drag->Handler();
      Vec2 c0 = canvasPt(st->drag->GetNode(), st->last);
      Vec2 c1 = canvasPt(st->drag->GetNode(), e.position);
      if (!st->dragging) {
        // Scales with the screen so a shaky tap is not taken for a drag: a height of 960 gives
        // 11.52 pixels, while 400 would give 4.8 and is raised to 6.
        float threshold = std::max(6.f, 0.012f * static_cast<float>(height_));
        if ((e.position - st->start).Length() < threshold) return;
        st->dragging = true;
        // The pressed control is cancelled as the drag begins and then forgotten, so scrolling
        // from a button does not also click it.
        if (st->press && !st->pressToken.expired())
          if (PointerHandler* ph = st->press->Handler()) ph->OnPointerCancel();
        st->press = nullptr;
        h->OnBeginDrag({e.pointer, e.position, c1, {}});
        // The first drag step is measured from the press point, so the distance used up by the
        // threshold is not lost: pressed at x 100 and first past it at 120, the content moves by
        // the full 20 pixels.
        c0 = canvasPt(st->drag->GetNode(), st->start);
      }
      st->last = e.position;
      h->OnDrag({e.pointer, e.position, c1, c1 - c0});
      return;
    }
    case InputEventType::PointerUp: {
      PointerState* st = find(e.pointer);
      if (!st) return;
      // A finished drag never clicks, since its press was dropped when it began.
      if (st->dragging && st->drag && !st->dragToken.expired()) {
        st->drag->Handler()->OnEndDrag({e.pointer, e.position, canvasPt(st->drag->GetNode(), e.position), {}});
      } else if (st->press && !st->pressToken.expired()) {
        PointerHandler* h = st->press->Handler();
        PointerEvent pe{e.pointer, e.position, canvasPt(st->press->GetNode(), e.position), {}};
        h->OnPointerUp(pe);
        // A click needs the release over the same control.
        Node* hit = RaycastUI(e.position);
        Component* owner = nullptr;
        // OnPointerUp may have destroyed the control, so the token is checked again before the
        // click.
        if (hit && HandlerFor(hit, false, &owner) == h && !st->pressToken.expired()) h->OnPointerClick(pe);
      }
      // Every release of a held pointer ends here, which lets the same id press again.
      std::erase_if(pointers_, [&](const auto& p) { return p->id == e.pointer; });
      return;
    }
    case InputEventType::Wheel: {
      Node* hit = RaycastUI(e.position);
      Component* owner = nullptr;
      // The wheel goes to the nearest drag handler under the pointer. A null hit is fine:
      // HandlerFor() then finds nothing.
      if (auto* h = HandlerFor(hit, true, &owner)) h->OnScroll(e.wheel);
      return;
    }
    default:
      return;
  }
}

// ---------------- drawing ----------------

namespace {
// One world graphic with its sort keys. index is its place in the tree walk and settles ties, so
// equal items keep tree order.
struct WorldItem {
  Graphic* g;
  int layer, order;
  float z;
  size_t index;
  Affine2 world;
};
// World graphics with the world matrix of their node, built on the way down.
void CollectWorld(Node& n, const Affine2* parentWorld, std::vector<WorldItem>& out) {
  ++SceneRegistry::Get().Work().nodesWalked;
  if (!n.ActiveSelf()) return;
  // Canvas subtrees are left out whole; DrawUi() draws them.
  if (n.FirstOfKind(Component::kCanvas, false)) return;
  const Affine2 local = n.LocalMatrix();
  const Affine2 world = parentWorld ? *parentWorld * local : local;
  float z = -1.f;
  bool zKnown = false;
  if (n.ComponentKinds() & Component::kGraphic) for (auto& c : n.Components()) {
    if (!(c->Kinds() & Component::kGraphic) || !c->Enabled()) continue;
    auto* g = static_cast<Graphic*>(c.get());
    // The depth is worked out once per node, and only for nodes with an enabled graphic.
    if (!zKnown) {
      z = n.WorldZ();
      zKnown = true;
    }
    out.push_back({g, g->SortingLayer(), g->SortingOrder(), z, out.size(), world});
  }
  for (auto& ch : n.Children()) CollectWorld(*ch, &world, out);
}

// A canvas tree, each node's world matrix and rectangle handed down to its children.
void DrawUi(Node& n, Renderer& r, const Affine2& canvasToScreen, const Affine2& world, const RectF* rect, float alpha,
            SDL_Rect clip, bool clipped) {
  ++SceneRegistry::Get().Work().nodesWalked;
  if (!n.ActiveSelf()) return;
  if (auto* g = static_cast<CanvasGroup*>(n.FirstOfKind(Component::kCanvasGroup, false)); g && g->Enabled())
    alpha *= g->Alpha();
  // Alpha multiplies down the tree, so a group at 0.5 inside another at 0.5 draws at 0.25. Once it
  // reaches zero the whole subtree is skipped.
  if (alpha <= 0.f) return;
  Affine2 m = canvasToScreen * world;
  if (n.ComponentKinds() & Component::kGraphic) {
    // The path is built only when labels are wanted, to spare ordinary frames the work.
    if (r.Labelling()) r.SetStepLabel(n.Path());
    for (auto& c : n.Components())
      if ((c->Kinds() & Component::kGraphic) && c->Enabled()) static_cast<Graphic*>(c.get())->Draw(DrawContext(r, m, alpha));
  }
  auto children = [&](SDL_Rect childClip, bool childClipped) {
    for (auto& ch : n.Children()) {
      // Skipped here before any rectangle or matrix is worked out, but still counted like a
      // visited node.
      if (!ch->ActiveSelf()) {
        ++SceneRegistry::Get().Work().nodesWalked;
        continue;
      }
      const RectF childRect = ch->Rect() ? ch->Rect()->LocalRectIn(rect) : RectF{};
      const Affine2 childWorld = world * ch->LocalMatrixIn(rect);
      DrawUi(*ch, r, canvasToScreen, childWorld, ch->Rect() ? &childRect : nullptr, alpha, childClip, childClipped);
    }
  };
  if (n.FirstOfKind(Component::kScrollArea, false) && rect) {
    const RectF& lr = *rect;
    // Canvas y points up and screen y down, so the rectangle's top edge is lr.y + lr.h. The
    // corners are then rounded to whole pixels: x from 10.4 to 50.6 becomes x 10, width 41.
    Vec2 p0 = m.Apply({lr.x, lr.y + lr.h}), p1 = m.Apply({lr.x + lr.w, lr.y});
    SDL_Rect mine{static_cast<int>(std::floor(std::min(p0.x, p1.x))), static_cast<int>(std::floor(std::min(p0.y, p1.y))),
                  static_cast<int>(std::ceil(std::fabs(p1.x - p0.x))), static_cast<int>(std::ceil(std::fabs(p1.y - p0.y)))};
    SDL_Rect inter = mine;
    // A nested area shows only the part inside the outer clip; with no overlap its children are
    // not drawn. The area's own graphics were drawn earlier, under the outer clip.
    if (clipped && !SDL_IntersectRect(&clip, &mine, &inter)) return;
    r.SetClip(inter.x, inter.y, inter.w, inter.h);
    children(inter, true);
    // Puts the outer clip back for the siblings drawn next; the zero rectangle stands for no clip.
    if (clipped) r.SetClip(clip.x, clip.y, clip.w, clip.h);
    else r.SetClip(0, 0, 0, 0);
    return;
  }
  children(clip, clipped);
}
}  // namespace

void Engine::DrawScene(Renderer& r) {
  // Called before the mark is read, because it may add a new camera node to the scene.
  Camera& cam = MainCamera();
  const SceneMark mark{DrawEpoch::Value(), width_, height_};
  if (r.HoldsFrameOf(mark)) {
    if (!checkStill_) {
      r.KeepLastFrame();
      return;
    }
    ++stillChecked_;
    // Check mode walks the scene although nothing is said to have changed, and the renderer
    // reports any difference from the last frame.
    r.BeginCheck();
    DrawWalk(r, cam);
    if (!r.CheckFault().empty()) stillFaults_.push_back(r.CheckFault());
    return;
  }
  r.SetLabelling(checkStill_);
  DrawWalk(r, cam);
  // Stamps the values taken before the walk. If drawing itself advances the epoch, the mark no
  // longer matches and the next frame is drawn again.
  r.SetSceneMark(mark);
}

// Paints back to front: canvases with a negative sort order, the sorted world graphics, then the
// remaining canvases. Later drawing covers earlier, which matches the order PressHitAt() tests in
// reverse.
void Engine::DrawWalk(Renderer& r, Camera& camera) {
  Camera* cam = &camera;
  r.Clear(cam->BackgroundColor());
  // Copies (drawing must not see the lists change under it) kept between frames: no allocation a frame.
  static std::vector<Canvas*> canvases;
  // Shared by all calls, so a graphic's Draw must not lead back into DrawWalk().
  static std::vector<WorldItem> items;
  const auto& live = SceneRegistry::Get().Canvases(*root_);
  canvases.assign(live.begin(), live.end());
  auto drawCanvas = [&](Canvas* c) {
    float s = c->ScaleFactor();
    // Puts the canvas origin at the screen centre and flips y. On a 540 by 960 screen with scale
    // 0.5, canvas point (100, 200) lands at (320, 380).
    Affine2 c2s{s, 0.f, 0.f, -s, r.Width() * 0.5f, r.Height() * 0.5f};
    Node& n = *c->GetNode();
    const RectF rect = n.Rect() ? n.Rect()->LocalRect() : RectF{};
    DrawUi(n, r, c2s, n.WorldMatrix(), n.Rect() ? &rect : nullptr, 1.f, SDL_Rect{}, false);
  };
  for (Canvas* c : canvases)
    if (c->SortOrder() < 0) drawCanvas(c);
  {
    items.clear();
    CollectWorld(*root_, nullptr, items);
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.z != b.z) return a.z > b.z;  // farther first
      return a.index < b.index;
    });
    float ppu = cam->PixelsPerUnit();
    Vec3 cp = cam->GetNode()->Position();
    // The camera's own position maps to the screen centre: with 100 pixels per unit and the camera
    // at (1, 2) on 540 by 960, x is 100 + 270 - 100 = 270 and y is -200 + 480 + 200 = 480.
    Affine2 w2s{ppu, 0.f, 0.f, -ppu, r.Width() * 0.5f - cp.x * ppu, r.Height() * 0.5f + cp.y * ppu};
    for (auto& it : items) {
      Node* n = it.g->GetNode();
      if (r.Labelling()) r.SetStepLabel(n->Path());
      // The world walk carries no alpha down as DrawUi() does, so it is asked for at each node.
      it.g->Draw(DrawContext(r, w2s * it.world, CanvasGroup::AlphaAt(n)));
    }
  }
  for (Canvas* c : canvases)
    if (c->SortOrder() >= 0) drawCanvas(c);
  r.EndFrame();
}

bool Engine::SaveScreenshot(const std::string& pngPath) {
  if (Renderer* wr = backend_ ? backend_->GetRenderer() : nullptr) {
    // A window: save what it shows, read back from its own renderer.
    int w = wr->Width(), h = wr->Height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // Drawn before the read-back, and presented only after it, since presenting may leave the back
    // buffer's contents undefined.
    DrawScene(*wr);
    bool ok = SDL_RenderReadPixels(wr->Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, pngPath.c_str()) == 0;
    if (!ok) Log::Error("screenshot: cannot write " + pngPath + ": " + SDL_GetError());
    backend_->Present(false);
    SDL_FreeSurface(shot);
    return ok;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("screenshot: cannot make a surface: ") + SDL_GetError());
    return false;
  }
  SDL_Renderer* sw = SDL_CreateSoftwareRenderer(surface);
  if (!sw) {
    Log::Error(std::string("screenshot: no software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return false;
  }
  bool ok;
  {
    // Scoped so the wrapper is gone before the SDL renderer it uses is destroyed below.
    Renderer r(sw);
    // The scene may have changed since the last frame, so the layout is brought up to date before
    // drawing.
    RefreshLayout();
    DrawScene(r);
    // Flushes SDL's batched drawing into the surface before it is saved.
    SDL_RenderPresent(sw);
    ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!ok) Log::Error("screenshot: cannot write " + pngPath + ": " + SDL_GetError());
  }
  // The renderer draws into the surface, so it is destroyed first.
  SDL_DestroyRenderer(sw);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace eng
