/*
 * Implements the scene tree: 2D matrices, component life cycle, child ownership, lookup by path,
 * transforms and delayed deletion. A parent owns its children through unique_ptr, and a cached
 * hierarchy flag decides which components are live. Attaching, detaching and SetActive all go
 * through SyncActivity, which passes changes down the tree and lets each component fire OnEnable
 * or OnDisable. Changes also touch the layout, draw or interaction counters that other code
 * watches. Destroy only deactivates and queues a node; FlushDestroyed deletes it later.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/SceneRegistry.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

// Nodes waiting for the end of the frame. Weak tokens tell us whether a queued node was already
// deleted with an ancestor that was queued too.
struct PendingDestroy {
  Node* node;
  std::weak_ptr<const void> token;
};
std::vector<PendingDestroy>& Pending() {
  static std::vector<PendingDestroy> pending;
  return pending;
}
}  // namespace

// ---------------- Affine2 ----------------

Affine2 Affine2::operator*(const Affine2& o) const {
  // The product applies `o` first and this matrix second, which is why a parent's matrix stands on
  // the left. A point maps to x' = a*x + c*y + tx and y' = b*x + d*y + ty.
  Affine2 r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

// A matrix that flattens the plane has no inverse, so the result sends every point to (-tx, -ty)
// instead of dividing by almost zero. A uniform scale of 1e-7 already counts as flat, its
// determinant being 1e-14.
Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return Affine2{0, 0, 0, 0, -tx, -ty};
  float id = 1.f / det;
  Affine2 r;
  r.a = d * id;
  r.b = -b * id;
  r.c = -c * id;
  r.d = a * id;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

// Scales first, then turns counter-clockwise (y up), then moves. At 90 degrees with scale (2, 1),
// the point (1, 0) goes to about (0, 2) before the move.
Affine2 Affine2::Trs(Vec2 t, float degrees, Vec2 s) {
  // cos 0 and sin 0 exactly, zeros signed as the products below sign them.
  if (degrees == 0.f && !std::signbit(degrees)) return Affine2{s.x, 0.f * s.x, -0.f * s.y, s.y, t.x, t.y};
  float rad = degrees * kDegToRad;
  float cs = std::cos(rad), sn = std::sin(rad);
  return Affine2{cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// ---------------- Component ----------------

Component::Component() : life_(std::make_shared<char>(0)) {}
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  DrawEpoch::Touch();
  SyncEnabledState();
}

bool Component::IsActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy(); }

// `live_` remembers the last state announced, so OnEnable and OnDisable strictly alternate. It
// changes before the hook runs, so a hook that comes back here does not fire twice. Enabling a
// component on an inactive node announces nothing until the node becomes active.
void Component::SyncEnabledState() {
  bool want = IsActiveAndEnabled();
  if (want && !live_) {
    live_ = true;
    SceneRegistry::Get().LiveChanged(*this);
    OnEnable();
  } else if (!want && live_) {
    live_ = false;
    SceneRegistry::Get().LiveChanged(*this);
    OnDisable();
  }
}

// ---------------- Node ----------------

Node::Node(std::string name) : name_(std::move(name)), life_(std::make_shared<char>(0)) {}

Node::~Node() {
  // Expiring the token first lets FlushDestroyed recognise a queued node that died with its
  // ancestor.
  life_.reset();
  // Children first, latest first, so a parent's components still see an intact node in OnDestroy.
  while (!children_.empty()) children_.pop_back();
  for (auto& c : components_) {
    // The live state is ended by hand because the node may still be active, in which case
    // SyncEnabledState would see no change. OnDisable therefore comes before OnDestroy.
    if (c->live_) {
      c->live_ = false;
      SceneRegistry::Get().LiveChanged(*c);
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->life_.reset();
  }
  components_.clear();
}

std::unique_ptr<Node> Node::Create(std::string name) { return std::make_unique<Node>(std::move(name)); }

std::unique_ptr<Node> Node::CreateUI(std::string name) {
  auto n = std::make_unique<Node>(std::move(name));
  n->AddRect();
  return n;
}

Node* Node::CreateChild(std::string name) { return AddChild(Create(std::move(name))); }
Node* Node::CreateUIChild(std::string name) { return AddChild(CreateUI(std::move(name))); }

Node* Node::AddChild(std::unique_ptr<Node> child) { return InsertChild(children_.size(), std::move(child)); }

Node* Node::InsertChild(size_t index, std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  Node* raw = child.get();
  if (raw == this || raw->IsAncestorOf(this)) return nullptr;  // would make a cycle; the node is dropped
  if (index > children_.size()) index = children_.size();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  AdoptChild(raw);
  return raw;
}

void Node::AdoptChild(Node* child) {
  // The parent must be set before syncing, since the child's activity depends on the parent's
  // cached flag. The child is already in the list, so its OnEnable hooks find it in place.
  child->parent_ = this;
  child->SyncActivity();
  child->StructureChanged();
}

void Node::StructureChanged() {
  RectTransform::TouchLayout();
  DrawEpoch::Touch();
  CanvasGroup::TouchInteract();
  // Moves inside an inactive subtree change nothing the frame works through.
  if (hierActive_ || (parent_ && parent_->hierActive_)) SceneRegistry::Get().StructureChanged();
}

std::unique_ptr<Node> Node::Detach() {
  if (!parent_) return nullptr;
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [this](const auto& p) { return p.get() == this; });
  if (it == sib.end()) return nullptr;
  std::unique_ptr<Node> self = std::move(*it);
  sib.erase(it);
  // Runs while `parent_` is still set, because the registry check reads the old parent's activity.
  // The caller receives ownership; dropping the result deletes the subtree.
  StructureChanged();
  parent_ = nullptr;
  SyncActivity();
  return self;
}

// Refuses a root, a null target, the node itself and its own descendants. Naming the current
// parent just moves the node to the end of its siblings.
bool Node::SetParent(Node* newParent, bool keepWorld) {
  if (!parent_ || !newParent || newParent == this || IsAncestorOf(newParent)) return false;
  if (newParent == parent_) {
    SetAsLastSibling();
    return true;
  }
  // World values are read before Detach, while the old ancestors still contribute to them.
  Vec3 wp = Position();
  float wr = Rotation();
  Vec3 ws = LossyScale();
  auto self = Detach();
  newParent->AddChild(std::move(self));
  if (keepWorld) {
    Vec3 ps = newParent->LossyScale();
    SetLocalRotation(wr - newParent->Rotation());
    // Divides out the new parent's scale: world 2 under a parent of 4 gives local 0.5. A parent
    // scale of zero cannot be divided out, so the world value is used as it is.
    SetLocalScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z});
    SetPosition(wp);
  }
  return true;
}

Node* Node::Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  int n = static_cast<int>(sib.size());
  // Negative indices count from the end: among 4 siblings, -1 means 3. Values out of range are
  // clamped, so -9 gives 0 and 9 gives 3. The index is the final position, so moving A to 2 in A B
  // C D gives B C A D.
  if (index < 0) index = n + index;
  index = std::clamp(index, 0, n - 1);
  int cur = SiblingIndex();
  if (cur == index) return;
  std::unique_ptr<Node> self = std::move(sib[static_cast<size_t>(cur)]);
  sib.erase(sib.begin() + cur);
  sib.insert(sib.begin() + index, std::move(self));
  StructureChanged();
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// Each path part is matched against direct children only, and the first child of that name wins
// without backtracking. An empty path returns this node.
Node* Node::Find(std::string_view path) const {
  const std::string_view asked = path;
  const Node* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;  // tolerate "a//b" and a leading or trailing slash
    const Node* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->name_ == part) {
        next = ch.get();
        break;
      }
    if (!next) {
      if (const FindMissWatch* watch = FindMissWatch::Current()) watch->Report(*this, asked);
      return nullptr;
    }
    cur = next;
  }
  return const_cast<Node*>(cur);
}

Node* Node::FindOptional(std::string_view path) const {
  // Silences the watch of this thread during the lookup, so an expected absence is not reported,
  // then puts it back.
  FindMissWatch* watch = FindMissWatch::Current();
  FindMissWatch::Current() = nullptr;
  Node* found = Find(path);
  FindMissWatch::Current() = watch;
  return found;
}

FindMissWatch*& FindMissWatch::Current() {
  thread_local FindMissWatch* current = nullptr;
  return current;
}

// Watches nest like a stack on each thread: the newest one gets the reports and its destructor
// restores the one before. They must therefore be destroyed in reverse order of creation.
FindMissWatch::FindMissWatch(const Node& root, std::function<void(const std::string& path)> onMiss)
    : root_(root), onMiss_(std::move(onMiss)), previous_(Current()) {
  Current() = this;
}

FindMissWatch::~FindMissWatch() { Current() = previous_; }

void FindMissWatch::Report(const Node& from, std::string_view path) const {
  if (!onMiss_ || (&from != &root_ && !root_.IsAncestorOf(&from))) return;
  std::string full;
  // The check above guarantees that this climb meets the root. A lookup of "/Title" from Box,
  // under Menu under the root, is reported as "Menu/Box/Title".
  for (const Node* n = &from; n != &root_; n = n->Parent()) full.insert(0, n->Name() + "/");
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  full += path;
  onMiss_(full);
}

// Searches depth first and includes this node itself; among equal names, the first in tree order
// is returned.
Node* Node::FindDescendant(std::string_view name) const {
  if (name_ == name) return const_cast<Node*>(this);
  for (auto& ch : children_)
    if (Node* n = ch->FindDescendant(name)) return n;
  return nullptr;
}

bool Node::IsAncestorOf(const Node* other) const {
  for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_)
    if (n == this) return true;
  return false;
}

Node* Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

std::string Node::Path() const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
  std::string out;
  // The scene root's own name is left out: paths start at its children.
  for (size_t i = chain.size() - 1; i-- > 0;) {
    if (!out.empty()) out += '/';
    out += chain[i]->name_;
  }
  // A node without a parent would give an empty path, so its own name is returned instead.
  return chain.size() == 1 ? name_ : out;
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  RectTransform::TouchLayout();
  DrawEpoch::Touch();
  SyncActivity();
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

// A node without a parent counts as active when its own flag is set, so detaching from an inactive
// parent can bring a subtree to life.
void Node::SyncActivity() {
  // When this node's state in the hierarchy holds, nothing below it changes either: an inactive
  // subtree is not visited again.
  bool now = active_ && (!parent_ || parent_->hierActive_);
  if (now == hierActive_) return;
  // Stored before the visits below, because children compare themselves with this flag.
  hierActive_ = now;
  // Components are visited by index: an OnEnable may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->SyncEnabledState();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->SyncActivity();
}

// ---------------- transform ----------------

Vec3 Node::LocalPosition() const {
  if (rect_) {
    Vec2 p = rect_->AnchorReference() + rect_->AnchoredPosition();
    return {p.x, p.y, position_.z};
  }
  return position_;
}

void Node::SetLocalPosition(Vec3 p) {
  if (rect_) {
    rect_->SetAnchoredPosition(Vec2{p.x, p.y} - rect_->AnchorReference());
    Put(position_.z, p.z);
    return;
  }
  Put(position_, p);
}

Affine2 Node::LocalMatrix() const {
  Vec3 p = LocalPosition();
  return Affine2::Trs({p.x, p.y}, rotation_, {scale_.x, scale_.y});
}

Affine2 Node::LocalMatrixIn(const RectF* parentRect) const {
  Vec2 p{position_.x, position_.y};
  if (rect_) p = rect_->AnchorReferenceIn(parentRect) + rect_->AnchoredPosition();
  return Affine2::Trs(p, rotation_, {scale_.x, scale_.y});
}

Affine2 Node::WorldMatrix() const {
  // From the root down, as a walk down the tree builds it.
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Node::Position() const {
  Affine2 m = WorldMatrix();
  return {m.tx, m.ty, WorldZ()};
}

// Depths simply add up; neither scale nor rotation of the ancestors affects z, unlike x and y.
float Node::WorldZ() const {
  float z = 0.f;
  for (const Node* n = this; n; n = n->parent_) z += n->position_.z;
  return z;
}

void Node::SetPosition(Vec3 p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  // Undoes the parent's whole transform for x and y. Depth needs only a subtraction, matching the
  // sum in WorldZ.
  Vec2 local = parent_->WorldMatrix().Inverse().Apply({p.x, p.y});
  float pz = parent_->Position().z;
  SetLocalPosition({local.x, local.y, p.z - pz});
}

// Adds the angles in degrees without wrapping, so 270 under 180 reads 450.
float Node::Rotation() const {
  float r = 0.f;
  for (const Node* n = this; n; n = n->parent_) r += n->rotation_;
  return r;
}

Vec3 Node::LossyScale() const {
  Vec3 s{1.f, 1.f, 1.f};
  for (const Node* n = this; n; n = n->parent_) s = {s.x * n->scale_.x, s.y * n->scale_.y, s.z * n->scale_.z};
  return s;
}

RectTransform* Node::AddRect() {
  if (!rect_) {
    rect_ = std::make_unique<RectTransform>(this);
    DrawEpoch::Touch();
  }
  return rect_.get();
}

// ---------------- components and lifetime ----------------

void Node::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->node_ = this;
  components_.push_back(std::move(c));
  kinds_ |= raw->Kinds();
  DrawEpoch::Touch();
  CanvasGroup::TouchInteract();  // a new graphic may be a button's target
  // The component is already owned and linked to its node here, so Awake can use both. Awake runs
  // even on an inactive node; OnEnable follows it only if the component is live.
  raw->awoken_ = true;
  raw->Awake();
  raw->SyncEnabledState();
}

void Node::Destroy() {
  if (destroying_) return;
  // Set before deactivating, so an OnDisable hook that calls Destroy again returns at once. The
  // node stays in the tree, inactive, until the queue is flushed.
  destroying_ = true;
  SetActive(false);
  Pending().push_back({this, life_});
}

void Node::FlushDestroyed() {
  // Destroying may queue more (OnDestroy of a component destroying another node): loop until quiet.
  while (!Pending().empty()) {
    // The batch is moved out because deleting a node may append to the queue, which would
    // invalidate a loop over it.
    auto batch = std::move(Pending());
    Pending().clear();
    for (auto& p : batch) {
      // This test must come before any use of the raw pointer, which dangles once the token has
      // expired.
      if (p.token.expired()) continue;
      if (p.node->parent_) {
        p.node->Detach();  // the returned owner goes out of scope here: deleted
      }
      // A queued node without a parent is owned elsewhere (a test or a template); its owner deletes it.
    }
  }
}

}  // namespace eng
