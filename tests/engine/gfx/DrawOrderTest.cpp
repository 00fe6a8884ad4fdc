/*
 * Checks which graphic is drawn above which, and which one a tap reaches. Panel makes an image
 * that takes taps, Drawn lists names from the bottom to the top, and Hit names what a tap at a
 * point finds, or gives an empty string.
 */
#include "engine/SceneTest.h"
#include "engine/gfx/DrawOrder.h"

namespace engine {
namespace {

using testing::ElementsAre;

class DrawOrderTest : public SceneTest {
 protected:
  static Ref<Node> Panel(std::string name, NodeRef parent = nullptr) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    node->Add<Image>()->SetTakesTaps(true);
    return node;
  }
  static std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (const PlacedGraphic& placed : DrawOrder::Collect())
      names.push_back(placed.graphic->GetNode()->Name());
    return names;
  }
  static std::string Hit(Vec2 point = Vec2(0)) {
    const Ref<Graphic> hit = DrawOrder::HitTest(point);
    return hit ? hit->GetNode()->Name() : "";
  }
};

TEST_F(DrawOrderTest, ALiftedSubtreeShowsAboveButTakesTapsOnlyWithTheSwitch) {
  const Ref<Node> key = Panel("Key", Panel("Board"));
  Panel("Letter", key);
  Panel("Mask")->SetAlpha(0);
  EXPECT_THAT(Drawn(), ElementsAre("Board", "Key", "Letter", "Mask"));
  EXPECT_EQ(Hit(), "Mask");

  // Lifting Key takes its child along in drawing, but taps keep to the old order until the
  // hit-test switch is set.
  key->SetSortingOrder(5);
  EXPECT_THAT(Drawn(), ElementsAre("Board", "Mask", "Key", "Letter"));
  EXPECT_EQ(Hit(), "Mask");
  key->SetHitTest(true);
  EXPECT_EQ(Hit(), "Letter");

  // The switches of the parent still govern a lifted subtree.
  key->Parent()->SetBlocksTaps(false);
  EXPECT_EQ(Hit(), "Mask");
  key->Parent()->SetRendered(false);
  EXPECT_THAT(Drawn(), ElementsAre("Mask"));
}

TEST_F(DrawOrderTest, TapsFollowClipsAndTransforms) {
  const Ref<Node> list = Node::Create("List");
  list->Add<Clip>();
  const Ref<Node> row = Panel("Row", list);
  row->SetSize({400, 20});
  // Turned by 90 degrees, the 400 by 20 row covers x from -10 to 10 and y from -200 to 200; the
  // clip leaves (0, 40) but not (0, 150).
  row->SetRotation(90);
  EXPECT_EQ(Hit({0, 40}), "Row");
  EXPECT_EQ(Hit({40, 0}), "");
  EXPECT_EQ(Hit({0, 150}), "");

  row->SetHitTest(true);
  row->SetSortingOffset(1);
  EXPECT_EQ(Hit({0, 150}), "");
  // An offset leaves the row clipped; an order of its own lifts it out.
  row->SetSortingOrder(1);
  EXPECT_EQ(Hit({0, 150}), "Row");
  row->SetScale(0);
  EXPECT_EQ(Hit(), "");
}

}  // namespace
}  // namespace engine
