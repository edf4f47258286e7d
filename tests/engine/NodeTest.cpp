// Scene tree: paths, ownership moves, activity and its notifications, transforms, deferred destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"

using namespace eng;

namespace {
// Writes each lifecycle call as "tag:event" into a list owned by the test. The list must outlive
// the component, so the tests declare it before the tree that holds the recorder.
struct Recorder : Component {
  std::vector<std::string>* log;
  std::string tag;
  Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
  void Awake() override { log->push_back(tag + ":awake"); }
  void OnEnable() override { log->push_back(tag + ":enable"); }
  void OnDisable() override { log->push_back(tag + ":disable"); }
  void OnDestroy() override { log->push_back(tag + ":destroy"); }
};

// Compares with a small tolerance because rotation and scaling in float leave rounding errors.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(NodeTree, SlashPathsFindNestedChildrenAndMissOnAnyAbsentPart) {
  auto root = Node::Create("root");
  Node* c = root->CreateChild("a")->CreateChild("b")->CreateChild("c");
  EXPECT_EQ(root->Find("a/b/c"), c);
  // Empty parts, from a doubled or a trailing slash, are skipped.
  EXPECT_EQ(root->Find("a//b/c/"), c);
  // An empty path has no step to take, so the search ends at its starting node.
  EXPECT_EQ(root->Find(""), root.get());
  EXPECT_EQ(root->Find("a/x/c"), nullptr);
  EXPECT_EQ(root->Find("b"), nullptr);  // only direct children at each step
  // Unlike Find, this looks below the direct children, which is why a bare "c" is enough.
  EXPECT_EQ(root->FindDescendant("c"), c);
}

TEST(NodeTree, MovingANodeTransfersOwnershipAndRefusesCycles) {
  auto root = Node::Create("root");
  Node* a = root->CreateChild("a");
  Node* b = root->CreateChild("b");
  Node* leaf = a->CreateChild("leaf");
  // Only ownership moves, not the node itself, so the raw pointer leaf stays usable through all
  // the moves below.
  EXPECT_TRUE(leaf->SetParent(b));
  EXPECT_EQ(leaf->Parent(), b);
  EXPECT_EQ(a->ChildCount(), 0u);
  EXPECT_FALSE(a->SetParent(a));
  // Here leaf is already a child of b, so accepting this would make a loop cut off from root.
  EXPECT_FALSE(b->SetParent(leaf));  // under its own child
  auto loose = Node::Create("loose");
  EXPECT_FALSE(loose->SetParent(a));  // no parent: its owner is the caller, use AddChild

  // The returned pointer is now the sole owner: dropping it would delete the node and leave leaf
  // dangling.
  std::unique_ptr<Node> taken = leaf->Detach();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->Parent(), nullptr);
  EXPECT_EQ(b->ChildCount(), 0u);
  a->AddChild(std::move(taken));
  EXPECT_EQ(a->Find("leaf"), leaf);
}

TEST(NodeTree, SiblingIndexReordersChildren) {
  auto root = Node::Create("root");
  Node* x = root->CreateChild("x");
  Node* y = root->CreateChild("y");
  Node* z = root->CreateChild("z");
  // The order goes from x, y, z to z, x, y, which puts y at index 2.
  z->SetSiblingIndex(0);
  EXPECT_EQ(root->Child(0), z);
  EXPECT_EQ(y->SiblingIndex(), 2);
  // Now z, y, x.
  x->SetAsLastSibling();
  EXPECT_EQ(root->Child(2), x);
  // An index past the end means the last place, giving z, x, y.
  y->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(root->Child(2), y);
}

TEST(NodeActivity, ParentSwitchReachesEveryComponentBelowOnce) {
  std::vector<std::string> log;
  auto root = Node::Create("root");
  Node* parent = root->CreateChild("p");
  Node* child = parent->CreateChild("c");
  child->AddComponent<Recorder>(&log, "c");
  // Adding a component to an active node calls Awake and then OnEnable before AddComponent
  // returns.
  EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));

  log.clear();
  child->SetActive(false);  // already inactive below: nothing more when the parent goes
  parent->SetActive(false);
  // Under an inactive parent this changes the child's own flag without any notification; OnEnable
  // waits until the parent is switched on.
  child->SetActive(true);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"c:disable"}));

  log.clear();
  parent->SetActive(true);
  EXPECT_TRUE(child->ActiveInHierarchy());
  // Awake is not repeated when the node becomes active again.
  EXPECT_EQ(log, (std::vector<std::string>{"c:enable"}));

  // Moving under an inactive parent disables; a disabled component stays quiet.
  log.clear();
  Node* off = root->CreateChild("off");
  off->SetActive(false);
  // The one expected disable comes from this move. Disabling the component afterwards adds no
  // second one, and switching the parent on stays silent because the component itself is off.
  child->SetParent(off);
  child->GetComponent<Recorder>()->SetEnabled(false);
  off->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:disable"}));
}

TEST(NodeTransform, WorldPositionComposesParentsTranslationRotationAndScale) {
  auto root = Node::Create("root");
  Node* p = root->CreateChild("p");
  p->SetLocalPosition({2.f, 0.f, 1.f});
  p->SetLocalRotation(90.f);
  p->SetLocalScale({2.f, 2.f, 1.f});
  Node* c = p->CreateChild("c");
  c->SetLocalPosition({1.f, 0.f, 0.5f});
  // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns 90 degrees to (0, 2)
  // and shifts by (2, 0) to (2, 2). Depth is 0.5 * 1 + 1 = 1.5.
  ExpectNear(c->Position(), {2.f, 2.f, 1.5f});
  EXPECT_FLOAT_EQ(c->Rotation(), 90.f);

  c->SetPosition({0.f, 0.f, 0.f});
  // The same steps undone in reverse: the offset from the parent is (-2, 0, -1), turning back 90
  // degrees gives (0, 2), and halving gives (0, 1). Depth stays -1.
  ExpectNear(c->LocalPosition(), {0.f, 1.f, -1.f});
  ExpectNear(c->Position(), {0.f, 0.f, 0.f});

  // Rotations are unbounded: two full turns look like none (child now at local (0, 1)).
  p->SetLocalRotation(720.f);
  ExpectNear(c->Position(), {2.f, 2.f, 0.f});
  // The stored angle is kept as given and is not reduced to 0.
  EXPECT_FLOAT_EQ(p->LocalRotation(), 720.f);
}

TEST(NodeTransform, ReparentKeepingWorldLeavesTheNodeWhereItWas) {
  auto root = Node::Create("root");
  Node* a = root->CreateChild("a");
  a->SetLocalPosition({5.f, -1.f, 0.f});
  Node* b = root->CreateChild("b");
  b->SetLocalPosition({-3.f, 2.f, 0.f});
  b->SetLocalScale({0.5f, 0.5f, 1.f});
  Node* n = a->CreateChild("n");
  n->SetLocalPosition({1.f, 1.f, 0.f});
  Vec3 before = n->Position();
  // The node stands at (6, 0). Under b its local position has to become ((6 + 3) / 0.5, (0 - 2) /
  // 0.5) = (18, -4) and its local scale 2, to cancel b's half scale.
  n->SetParent(b, true);
  ExpectNear(n->Position(), before);
  ExpectNear(n->LossyScale(), {1.f, 1.f, 1.f});
}

TEST(NodeLifetime, DestroyIsDeferredToTheEndOfTheFrameAndExpiresTokens) {
  Engine::ResetForTests();
  std::vector<std::string> log;
  Node* n = Engine::Get().Root().CreateChild("doomed");
  Node* kid = n->CreateChild("kid");
  kid->AddComponent<Recorder>(&log, "k");
  // Tokens are taken while the nodes exist, because after the frame the raw pointers dangle and
  // only the tokens may be asked.
  auto token = n->LifeToken();
  auto kidToken = kid->LifeToken();
  auto compToken = kid->GetComponent<Recorder>()->LifeToken();
  log.clear();

  // Destroy disables the subtree at once, but OnDestroy and the deletion wait for the end of the
  // running frame.
  n->Destroy();
  EXPECT_FALSE(token.expired());  // still there for the rest of this frame
  EXPECT_EQ(log, (std::vector<std::string>{"k:disable"}));
  Engine::Get().RunFrame(1.f / 60.f);
  EXPECT_TRUE(token.expired());
  EXPECT_TRUE(kidToken.expired());
  EXPECT_TRUE(compToken.expired());
  EXPECT_EQ(log, (std::vector<std::string>{"k:disable", "k:destroy"}));
  EXPECT_EQ(Engine::Get().Root().Find("doomed"), nullptr);
}
