#pragma once
// Scene nodes: a tree of named objects with a transform, an active flag and components.
// A parent owns its children; components are owned by their node. Destruction through Destroy() is
// deferred to the end of the frame so that code running in this frame never sees a dangling node.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Node;
class RectTransform;
class PointerHandler;

// Moves on whenever anything a frame shows may have changed. Every setter of what is drawn touches it
// when its value really changes (a tween holding still does not) on a node that can show (active in
// the hierarchy; one that becomes so touches it then), so a frame drawn from a scene it has not moved
// since needs no drawing while the target keeps its pixels.
class DrawEpoch {
 public:
  static uint64_t Value() { return value_; }
  static void Touch() { ++value_; }
  // Sets field to v, touching the count when that changes it.
  template <class T, class V> static void Put(T& field, V&& v) {
    if (field == v) return;
    field = std::forward<V>(v);
    ++value_;
  }

 private:
  static inline uint64_t value_ = 0;
};

// 2D affine map (column vectors): p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
  float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;
  Affine2 Inverse() const;
  static Affine2 Trs(Vec2 t, float degrees, Vec2 s);
  // How far one unit reaches along each mapped axis, and the mean of the two: the pixels a unit of a
  // picture covers on screen.
  float ScaleX() const { return std::sqrt(a * a + b * b); }
  float ScaleY() const { return std::sqrt(c * c + d * d); }
  float MeanScale() const { return (ScaleX() + ScaleY()) * 0.5f; }
  // The upright box that holds r once mapped.
  Box2 BoxOf(RectF r) const {
    const Vec2 p[4] = {Apply({r.x, r.y}), Apply({r.x + r.w, r.y}), Apply({r.x + r.w, r.y + r.h}), Apply({r.x, r.y + r.h})};
    Box2 box{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const Vec2& q : p) {
      box.x0 = std::min(box.x0, q.x);
      box.x1 = std::max(box.x1, q.x);
      box.y0 = std::min(box.y0, q.y);
      box.y1 = std::max(box.y1, q.y);
    }
    return box;
  }
};

// Behaviour attached to a node. The engine calls the life-cycle methods:
// Awake once when added, OnEnable/OnDisable as the node becomes active/inactive in the hierarchy
// (and as the component is enabled/disabled), Start before its first Update, Update/LateUpdate once
// per frame, FixedUpdate per physics step, OnDestroy when its node goes away.
class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  virtual void FixedUpdate(float /*dt*/) {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  Node* GetNode() const { return node_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its node active in the hierarchy: the state in which it receives updates.
  bool IsActiveAndEnabled() const;
  // Expires when the component is destroyed; routines and tweens bound to it skip safely.
  std::weak_ptr<const void> LifeToken() const { return life_; }

  template <class T> T* GetComponent() const;

  // What the engine's frame needs to know of a component without asking its type: the engine kinds
  // it is (set by their constructors), the per-frame calls its class overrides, its pointer handler.
  enum Kind : uint32_t {
    kGraphic = 1u << 0,
    kCanvas = 1u << 1,
    kCanvasGroup = 1u << 2,
    kScrollArea = 1u << 3,
    kLayoutGroup = 1u << 4,
    kBoxCollider = 1u << 5,
  };
  enum Tick : uint8_t { kTickUpdate = 1u << 0, kTickFixed = 1u << 1 };
  uint32_t Kinds() const { return kinds_; }
  uint8_t Ticks() const { return ticks_; }
  PointerHandler* Handler() const { return handler_; }
  // OnEnable delivered and not yet matched by OnDisable.
  bool IsLive() const { return live_; }

 protected:
  void AddKind(uint32_t kind) { kinds_ |= kind; }
  // Sets a field of what the component shows: the DrawEpoch moves when that changes it where it can show.
  template <class T, class V> void Put(T& field, V&& v);
  // A field of what it shows was changed: the DrawEpoch moves where it can show.
  void Shown() const;

 private:
  friend class Node;
  friend class Engine;
  void SyncEnabledState();  // calls OnEnable/OnDisable when the effective state changed

  Node* node_ = nullptr;
  uint32_t kinds_ = 0;
  uint8_t ticks_ = 0;
  PointerHandler* handler_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and not yet matched by OnDisable
  std::shared_ptr<char> life_;
};

class Node {
 public:
  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // A free-standing node; CreateUI gives it a RectTransform.
  static std::unique_ptr<Node> Create(std::string name);
  static std::unique_ptr<Node> CreateUI(std::string name);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // ---- hierarchy ----
  Node* Parent() const { return parent_; }
  Node* CreateChild(std::string name);    // plain (world) child
  Node* CreateUIChild(std::string name);  // child with a RectTransform
  Node* AddChild(std::unique_ptr<Node> child);  // appended as last sibling; returns the raw pointer
  Node* InsertChild(size_t index, std::unique_ptr<Node> child);
  // Removes this node from its parent and hands it to the caller (null if it had no parent).
  std::unique_ptr<Node> Detach();
  // Moves this node under newParent as its last child. Only a node that has a parent can move
  // (otherwise its owner is unknown): returns false then, or when newParent is this node or below it.
  // keepWorld keeps the world position, rotation and scale.
  bool SetParent(Node* newParent, bool keepWorld = false);
  size_t ChildCount() const { return children_.size(); }
  Node* Child(size_t index) const;
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped; negative counts from the end like -1 = last
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Slash-separated path of child names below this node ("a/b/c"); "" is this node; null if missing
  // (and told to the FindMissWatch that is watching this node).
  Node* Find(std::string_view path) const;
  // Find for a child that may well be absent: a miss is nobody's fault and is not reported.
  Node* FindOptional(std::string_view path) const;
  // First node of that name in the subtree (depth first, this node included).
  Node* FindDescendant(std::string_view name) const;
  bool IsAncestorOf(const Node* other) const;
  Node* Root();
  // Names from the root down, slash-separated (for logs and the script dump).
  std::string Path() const;

  // ---- activity ----
  void SetActive(bool active);
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  // Whether a change to it can show: active here and in every ancestor, as last delivered (a node that
  // becomes so touches the DrawEpoch on the way). Constant time.
  bool CanShow() const { return hierActive_; }

  // ---- transform (rotation in degrees about z, counter-clockwise, unbounded) ----
  // For a node with a RectTransform the local position is its pivot relative to the parent's pivot;
  // setting it moves the anchored position.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 Position() const;
  // Position().z alone.
  float WorldZ() const;
  void SetPosition(Vec3 p);
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees) { Put(rotation_, degrees); }
  float Rotation() const;
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 s) { Put(scale_, s); }
  Vec3 LossyScale() const;
  Affine2 LocalMatrix() const;
  // The parent's world matrix times this node's local one.
  Affine2 WorldMatrix() const;
  // LocalMatrix given the parent's rectangle (null: the parent is not a UI node), for walks down the
  // tree that have it at hand: the same figures without climbing to the root.
  Affine2 LocalMatrixIn(const RectF* parentRect) const;
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

  // ---- UI rectangle ----
  RectTransform* Rect() { return rect_.get(); }
  const RectTransform* Rect() const { return rect_.get(); }
  RectTransform* AddRect();  // makes this a UI node (no-op if it is one)

  // ---- components ----
  template <class T, class... A> T* AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    // Known here from the class itself: which per-frame calls it overrides and whether it handles
    // pointers, so the frame loop never has to ask.
    uint8_t ticks = 0;
    if (!Inherited<T>::start || !Inherited<T>::update || !Inherited<T>::late) ticks |= Component::kTickUpdate;
    if (!Inherited<T>::fixed) ticks |= Component::kTickFixed;
    raw->ticks_ = ticks;
    if constexpr (std::is_base_of_v<PointerHandler, T>) raw->handler_ = static_cast<PointerHandler*>(raw);
    Attach(std::move(owned));
    return raw;
  }
  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T> T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T> T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // The engine kinds of this node's components, together (Component::Kind bits).
  uint32_t ComponentKinds() const { return kinds_; }
  // The first enabled component of an engine kind, without asking types (frame path).
  Component* FirstOfKind(uint32_t kind, bool enabledOnly = true) const {
    if (!(kinds_ & kind)) return nullptr;
    for (auto& c : components_)
      if ((c->Kinds() & kind) && (!enabledOnly || c->Enabled())) return c.get();
    return nullptr;
  }

  // ---- lifetime ----
  // Expires when the node is deleted.
  std::weak_ptr<const void> LifeToken() const { return life_; }
  // Deactivates now and deletes the node (and its subtree) at the end of the frame.
  void Destroy();
  bool IsDestroying() const { return destroying_; }
  // Deletes every node whose Destroy() was called (the engine calls this once per frame).
  static void FlushDestroyed();

 private:
  // Whether a class leaves a per-frame call as Component's (true) or overrides it; an ambiguous name
  // (the call also comes from another base) counts as overridden.
  template <class T> struct Inherited {
    static constexpr bool start = requires { requires std::is_same_v<decltype(&T::Start), void (Component::*)()>; };
    static constexpr bool update =
        requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)(float)>; };
    static constexpr bool late =
        requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)(float)>; };
    static constexpr bool fixed =
        requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)(float)>; };
  };
  void Attach(std::unique_ptr<Component> c);
  template <class T, class V> void Put(T& field, V&& v) {
    if (hierActive_) DrawEpoch::Put(field, std::forward<V>(v));
    else field = std::forward<V>(v);
  }
  // The scene registries follow structure changes of nodes that are active in the hierarchy.
  void StructureChanged();
  void AdoptChild(Node* child);  // sets parent_ and delivers activity changes
  void SyncActivity();           // re-evaluates OnEnable/OnDisable in the subtree

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::unique_ptr<RectTransform> rect_;
  Vec3 position_{};  // non-UI local position; for UI nodes only z is used
  float rotation_ = 0.f;
  Vec3 scale_{1.f, 1.f, 1.f};
  bool active_ = true;
  bool hierActive_ = true;  // active here and in every ancestor, as last delivered to the subtree
  bool destroying_ = false;
  uint32_t kinds_ = 0;
  std::shared_ptr<char> life_;
};

template <class T> T* Component::GetComponent() const { return node_ ? node_->GetComponent<T>() : nullptr; }

template <class T, class V> void Component::Put(T& field, V&& v) {
  if (!node_ || node_->CanShow()) DrawEpoch::Put(field, std::forward<V>(v));
  else field = std::forward<V>(v);
}

inline void Component::Shown() const {
  if (!node_ || node_->CanShow()) DrawEpoch::Touch();
}

// While one is alive on a thread, every Find there that comes back empty from its root or a node
// below it is reported with the path as seen from the root: a screen that asks its template for a
// child the template lacks is named instead of going quietly dead. Watches nest; the newest one
// hears of the misses and the one before takes over when it ends.
class FindMissWatch {
 public:
  FindMissWatch(const Node& root, std::function<void(const std::string& path)> onMiss);
  ~FindMissWatch();
  FindMissWatch(const FindMissWatch&) = delete;
  FindMissWatch& operator=(const FindMissWatch&) = delete;

 private:
  friend class Node;
  static FindMissWatch*& Current();
  void Report(const Node& from, std::string_view path) const;
  const Node& root_;
  std::function<void(const std::string&)> onMiss_;
  FindMissWatch* previous_;
};

}  // namespace eng
