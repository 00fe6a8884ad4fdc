// Helpers that few or no screens use, each tried on its own here.
#include "core/AssetRules.h"
#include "core/DoNotDestory.h"
#include "core/ZanLogicManager.h"
#include "engine/SceneTest.h"
#include "play/board/Butterfly.h"
#include "ui/EffectSortLayer.h"
#include "ui/ScreenAdjustor.h"

namespace {

using DormantHelpersTest = SceneTest;

// At half a second the delay of 1 still holds the effect back, and at one and a half it is over.
// The order is the view's 20 plus HightLayer: 23 for the effect and its child, without the node's
// offset of 1, and 22 for the mask.
TEST_F(DormantHelpersTest, AnEffectWaitsAndThenDrawsItselfOrItsMaskAboveItsView) {
  const Ref<Node> panel = Node::Create("Panel");
  panel->SetSortingOrder(20);
  const Ref<Node> node = Node::Create("Effect");
  node->SetSortingOffset(1);
  const Ref<Node> sparks = Node::Create("Sparks", node);
  sparks->Add<Particles>();
  const Ref<EffectSortLayer> effect = node->Add<EffectSortLayer>();
  effect->View = panel;
  effect->HightLayer = 3;
  effect->DailyTime = 1;

  const Ref<Node> mask = Node::Create("Mask");
  const Ref<EffectSortLayer> masked = Node::Create("Masked")->Add<EffectSortLayer>();
  masked->parentCanvas = panel;
  masked->SpriteMask = mask;
  masked->HightLayer = 2;

  RunSeconds(0.5);
  EXPECT_FALSE(effect->IsActive());
  RunSeconds(1);
  EXPECT_TRUE(effect->IsActive());
  EXPECT_EQ(node->SortingOrder(), 23);
  EXPECT_EQ(sparks->SortingOrder(), 23);
  EXPECT_EQ(mask->SortingOrder(), 22);
  // With a mask set, the order goes to the mask and the node itself gets no sorting.
  EXPECT_FALSE(masked->GetNode()->Sorting());
}

TEST_F(DormantHelpersTest, TheFillersCanLeaveItemsHiddenAndPassOverOtherChildren) {
  const Ref<Text> model = Node::Create("Model")->Add<Text>();
  const Ref<Node> list = Node::Create("List");
  const auto shown = [&] {
    std::string flags;
    for (const Ref<Node>& child : list->Children()) flags += child->IsActive() ? '1' : '0';
    return flags;
  };
  GameLogic::AddChildrenInLayoutGroup(list, model, 1);
  EXPECT_EQ(GameLogic::AddChildrenInLayoutGroup(list, model, 2, /*getClose=*/true).size(), 2);
  EXPECT_EQ(shown(), "10");

  Node::Create("Divider", list);
  UIUtil::AddTItemInLayoutGroup(list, model, 3, /*getClose=*/true);
  // The children are now two items, the Divider and a third item. The closing fill leaves only the
  // first active; the plain fill below wakes all three items but passes over the Divider, which
  // gives 1101.
  EXPECT_EQ(shown(), "1000");
  UIUtil::AddTItemInLayoutGroup(list, model, 3);
  EXPECT_EQ(shown(), "1101");
}

}  // namespace
