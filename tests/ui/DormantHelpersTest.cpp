// No screen uses these helpers, so this is also the only place where they are compiled.
#include "core/AssetRules.h"
#include "core/DoNotDestory.h"
#include "core/ZanLogicManager.h"
#include "engine/SceneTest.h"
#include "play/board/Butterfly.h"
#include "ui/EffectSortLayer.h"
#include "ui/ScreenAdjustor.h"

namespace {

using DormantHelpersTest = SceneTest;

TEST_F(DormantHelpersTest, AnEffectWaitsAndThenFollowsItsPanelsOrder) {
  const Ref<Node> panel = Node::Create("Panel");
  panel->SetSortingOrder(20);
  const Ref<EffectSortLayer> effect = Node::Create("Effect")->Add<EffectSortLayer>();
  effect->parentCanvas = panel;
  effect->HightLayer = 3;
  effect->DailyTime = 1;
  RunSeconds(0.5);
  EXPECT_FALSE(effect->IsActive());
  RunSeconds(1);
  EXPECT_TRUE(effect->IsActive());
  EXPECT_EQ(effect->GetNode()->SortingOrder(), 23);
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
  EXPECT_EQ(shown(), "1000");
  UIUtil::AddTItemInLayoutGroup(list, model, 3);
  EXPECT_EQ(shown(), "1101");
}

}  // namespace
