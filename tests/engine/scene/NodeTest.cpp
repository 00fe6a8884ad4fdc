/*
 * Checks the life of a node tree: when hooks run, what reparenting keeps, how scripts find their
 * widgets, and what outlives a reload. Probe writes its hooks into one shared string, so a test
 * clears it first and then compares the whole order. A destroyed node lives on until a frame has
 * run.
 */
#include "engine/SceneTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using NodeTest = SceneTest;

std::string hooks;

struct Probe : Component {
  void OnCreated() override { hooks += "created "; }
  void OnEnabled() override { hooks += "enabled "; }
  void OnStart() override { hooks += "start "; }
  void OnFrame() override { hooks += "frame "; }
  void OnDisabled() override { hooks += "disabled "; }
  void OnDestroyed() override { hooks += "destroyed "; }
};

struct Thrower : Component {
  void OnFrame() override { throw Error("broken"); }
};

struct RowScript : Script {
  WIDGET(Node, Icon);
};

struct PageScript : Script {
  WIDGET(Node, Icon);
  WIDGET(RowScript, Row);
};

TEST_F(NodeTest, HooksRunInsideActivationAndSurviveAThrowingNeighbour) {
  hooks.clear();
  const Ref<Node> parked = Node::Create("parked"), node = Node::Create("node", parked);
  parked->SetActive(false);
  node->Add<Thrower>();
  node->Add<Probe>();
  EXPECT_EQ(hooks, "");
  // Leaving the inactive parent activates the node, and only now do the held-back hooks run.
  node->SetParent(nullptr);
  EXPECT_EQ(hooks, "created enabled ");

  node->Destroy();
  EXPECT_TRUE(node);
  RunFrames();
  EXPECT_EQ(hooks, "created enabled start frame disabled destroyed ");
  EXPECT_EQ(TakeFault(), "broken");
  EXPECT_THROW(node->SetActive(true), Error);
}

TEST_F(NodeTest, ReparentingKeepsTheLocalOrTheWorldPlacement) {
  const Ref<Node> frame = Node::Create("frame"), node = Node::Create("node");
  frame->SetLocalPosition({100, 0});
  frame->SetScale(2);
  frame->SetRotation(90);
  node->SetAnchors({0.5f, 1}, {0.5f, 1});
  node->SetAnchoredPosition({0, -160});
  // Anchored to the canvas top at 960, the node is at 960 - 160 = 800 units, or 4 in the world at
  // 200 units each.
  EXPECT_EQ(node->WorldPosition(), Vec2(0, 4));

  node->SetParent(frame, Keep::World);
  // The 100 by 100 node keeps its size under a parent scaled by 2 and turned: its centre (0, 800)
  // plus 50 each way is (50, 850).
  EXPECT_LT(glm::distance(node->CanvasRect().max, Vec2(50, 850)), 0.01f);
  node->SetAnchoredPosition({0, -160});
  node->SetParent(nullptr, Keep::Local);
  EXPECT_EQ(node->CanvasPosition(), Vec2(0, 800));
  EXPECT_THROW(frame->SetParent(Node::Create("child", frame)), Error);
}

TEST_F(NodeTest, ScriptsFindTheirOwnWidgetsAlsoInClones) {
  const Ref<Node> page = Node::Create("page"), row = Node::Create("Row", page);
  const Ref<Node> icon = Node::Create("Icon", Node::Create("Header", page));
  Node::Create("Icon", row);
  EXPECT_THAT([&] { page->Add<PageScript>(); }, testing::ThrowsMessage<Error>(HasSubstr("another")));

  // Two nodes named Icon lie below the page. As a scope, the row keeps its own, and the page finds
  // the one under Header.
  row->SetScope(true);
  const Ref<PageScript> script = page->Add<PageScript>();
  EXPECT_EQ(script->Icon, icon);

  const Ref<Node> list = Node::Create("list");
  // The second call reuses the clones of the first and switches off the third.
  const auto three = Populate(list, script->Row, 3), two = Populate(list, script->Row, 2);
  EXPECT_EQ(two[1], three[1]);
  EXPECT_EQ(two[1]->Icon->Parent(), list->Child(1));
  EXPECT_FALSE(three[2]->IsActive());
}

TEST_F(NodeTest, AReloadSparesOnlyTheSurvivors) {
  Ref<Node> built;
  Scene::Instance().Load([&] { built = Node::Create("built"); });
  // Reload runs the builder again and so overwrites built, while first still refers to the old
  // node. The tween goes even though its node survives.
  const Ref<Node> first = built, survivor = Node::Create("survivor");
  survivor->SetSurvivesReload(true);
  const Ref<Tween> tween = Tweens::Fade(survivor, 0, 10);
  Scene::Instance().Reload();
  RunFrames();
  EXPECT_TRUE(built && survivor);
  EXPECT_FALSE(first || tween);
}

}  // namespace
}  // namespace engine
