/*
 * Clicks a one-click button and fills a list by names, on nodes built by hand with no game
 * started.
 */
#include "engine/SceneTest.h"
#include "ui/SizeFitter.h"
#include "ui/SpanObjTool.h"
#include "ui/ZanButton.h"

namespace {

using WidgetsTest = SceneTest;

TEST_F(WidgetsTest, AOneClickButtonIsSpentUntilItIsArmedAgain) {
  const Ref<Button> button = Node::Create("Claim")->Add<Button>();
  const auto oneClick = WidgetOn<ZanButton>(button);
  std::string calls;
  oneClick->OnClick(button.Get(), [&] { calls += "claim "; });
  oneClick->ButtonGrayHandler().AddListener(button.Get(), [&] { calls += "spent "; });
  button->Click();
  // The button is already spent, so this click reaches the gray handler instead of the action.
  button->Click();
  oneClick->ResetButton();
  button->Click();
  EXPECT_EQ(calls, "claim spent claim ");
}

TEST_F(WidgetsTest, AListByNamesReusesItsItemsAndItsFitterReportsOnlyChanges) {
  const Ref<Node> column = Node::Create("Column", Node::Create("Viewport"));
  column->Add<ColumnLayout>()->SetSpacing(Vec2(10));
  Node::Create("Row", column)->SetSize({100, 80});
  Node::Create("Divider", column)->SetSize({100, 20});
  const auto list = column->Add<SpanObjTool>();
  const auto fitter = column->Add<SizeFitter>();
  fitter->IsGroup = true;
  int changes = 0;
  fitter->SetAction([&] { ++changes; });

  list->AddChildrenInLayoutGroup<Node>({"Row", "Row", "Divider"});
  RunFrames(5);
  EXPECT_EQ(column->Size().y, 210);
  // Five frames pass but the size changes once, so the action runs once.
  EXPECT_EQ(changes, 1);

  // Unknown has no model and is skipped. The other two reuse earlier items, so the column keeps
  // its two models and three items.
  EXPECT_EQ(list->AddChildrenInLayoutGroup<Node>({"Divider", "Unknown", "Row"}).size(), 2);
  EXPECT_EQ(column->ChildCount(), 5);
  // The second item starts after the Divider's 20 and the spacing of 10.
  EXPECT_EQ(list->GetItemPosByIndex(1, 0), 30);
}

}  // namespace
