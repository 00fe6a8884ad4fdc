/*
 * Builds small views from XML, feeds them pointer, wheel, key and text input, and compares their
 * state once frames have run. Canvas coordinates start in the middle of the view with y pointing
 * up, so a widget 400 high reaches from -200 to 200, and a tap at (0, 0) hits its centre.
 */
#include "engine/ViewTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST_F(ViewTest, AClickSurvivesRebindingButNotADragOrACover) {
  const Ref<Node> root = Show(R"(<Node>
    <Scroll size="400"><Node size="400 2000"><Button name="B" anchor="top" at="0 -200" size="300"/></Node></Scroll>
    <Node name="Cover" size="400" taps="true" active="false"/></Node>)");
  const Ref<Button> button = FindWidget<Button>(root, "B");
  int clicks = 0;
  button->OnClick(root.Get(), [] { FAIL(); });
  Input::FeedPointerDown({0, 0});
  RunFrames();
  // Binding again for the same owner replaces the handler, even between press and release. The
  // first one would fail the test if it ran.
  button->OnClick(root.Get(), [&] { ++clicks; });
  Input::FeedPointerUp({0, 0});
  RunFrames();
  EXPECT_EQ(clicks, 1);

  // The cover comes later in the XML, so it lies in front of the button and takes the tap.
  root->Find("Cover")->SetActive(true);
  Tap({0, 0});
  root->Find("Cover")->SetActive(false);
  Drag({0, 0}, {0, 60});
  EXPECT_EQ(clicks, 1);
}

// A button that fades in answers no tap before it is drawn at half its opacity, nor does what lies behind it.
TEST_F(ViewTest, AFaintButtonTakesNoTapUntilItIsDrawnAtHalf) {
  const Ref<Node> root = Show(R"(<Node><Button name="Behind" size="400"/>
    <Node name="Group" alpha="0.3"><Node alpha="0.9"><Button name="B" size="300"/></Node></Node></Node>)");
  int front = 0, behind = 0;
  FindWidget<Button>(root, "B")->OnClick(root.Get(), [&] { ++front; });
  FindWidget<Button>(root, "Behind")->OnClick(root.Get(), [&] { ++behind; });
  // Opacities multiply down the tree: 0.3 * 0.9 = 0.27 is too faint, while 0.54 and 0.9 count,
  // hence two clicks. The first tap is swallowed and does not reach the button behind.
  for (const float alpha : {0.3f, 0.6f, 1.f}) {
    root->Find("Group")->SetAlpha(alpha);
    Tap({0, 0});
  }
  EXPECT_EQ(front, 2);
  EXPECT_EQ(behind, 0);
}

TEST_F(ViewTest, AScrollViewCoastsStaysWithinItsEndsAndIgnoresThePlayerWhenLocked) {
  const Ref<ScrollView> scroll =
      Show("<Scroll size='400'><Node size='400 2000'/></Scroll>")->Get<ScrollView>();
  Drag({0, -100}, {0, 100});
  const float released = scroll->Offset();
  RunSeconds(3);
  EXPECT_GT(scroll->Offset(), released + 50);

  Input::FeedWheel({0, 0}, -100);
  RunSeconds(2);
  // The furthest offset is the content less the view, 2000 - 400 = 1600. A drag may pull past it,
  // but the view springs back.
  EXPECT_EQ(scroll->Offset(), 1600);
  Drag({0, -100}, {0, 100});
  EXPECT_GT(scroll->Offset(), 1600);
  RunSeconds(2);
  EXPECT_EQ(scroll->Offset(), 1600);

  scroll->SetLocked(true);
  // Both of these would lower the offset if the view were not locked.
  Input::FeedWheel({0, 0}, 3);
  Drag({0, 100}, {0, -100});
  EXPECT_EQ(scroll->Offset(), 1600);
}

TEST_F(ViewTest, LayoutsSkipHiddenChildrenAndFitTheirContent) {
  const Ref<Node> root = Show(R"(<Column fit="both" spacing="-10" padding="5">
    <Row name="Row" fit="both" spacing="20"><Node name="A"/><Node active="false"/><Node name="B" size="50"/></Row>
    <Node name="C" pivot="0"/></Column>)");
  // A node is 100 by 100 unless told otherwise. The row is 100 + 20 + 50 = 170 wide, as the hidden
  // child takes neither room nor spacing. With padding the column is 180 wide and 5 + 100 - 10 +
  // 100 + 5 = 200 high.
  EXPECT_EQ(root->Size(), Vec2(180, 200));
  EXPECT_EQ(root->Find("B")->CanvasRect(), (Rect{{35, 20}, {85, 70}}));
  // The negative spacing lets C overlap the row by 10, and its pivot does not shift where the
  // layout puts it.
  EXPECT_EQ(root->Find("C")->CanvasRect(), (Rect{{-50, -95}, {50, 5}}));
}

TEST_F(ViewTest, AnEndlessListKeepsFewItemsAndMakesRoomForOneThatGrows) {
  const Ref<RecycleList> list =
      Show("<List size='400'><Node><Text name='Item' size='400 100'/></Node></List>")->Get<RecycleList>();
  list->SetUp(RecycleList::Endless, [&](int index) {
    const Ref<Text> item = list->NewItem<Text>("Item");
    item->SetText(index);
    return item;
  });
  list->ScrollTo(5000);
  EXPECT_EQ(list->ShownItem<Text>(5000)->GetNode()->CanvasRect().max.y, 200);
  list->ShownItem<Text>(5000)->GetNode()->SetSize({400, 250});
  RunFrames();
  // Item 5000 now covers 200 down to -50, so 5001 and 5002 reach -250 and 5003 falls below the
  // view's edge at -200.
  EXPECT_EQ(list->ShownItem<Text>(5001)->GetNode()->CanvasRect().max.y, -50);
  EXPECT_FALSE(list->ShownItem<Text>(5003));

  Drag({0, -190}, {0, 190}, 3);
  RunSeconds(3);
  EXPECT_GT(std::stoi(list->ShownItems().front()->Get<Text>()->GetText()), 5005);
  // Items that scroll out are used again, so the count stays small however far the list has moved.
  EXPECT_LE(list->Content()->ChildCount(), 7);
}

TEST_F(ViewTest, ASnappingListReportsEachPageItComesToRestOn) {
  const Ref<RecycleList> list = Show(
                                    "<List size='400' horizontal='true' snaps='true'><Node><Node name='Page' "
                                    "size='400'/></Node></List>")
                                    ->Get<RecycleList>();
  std::vector<int> pages;
  list->NearestChanged.AddListener(list.Get(), [&](int page) { pages.push_back(page); });
  list->SetUp(3, [&](int) { return list->NewItem<Node>("Page"); });
  RunFrames();
  // The drag covers 300 of a page's 400, and the snap carries it on to page 1.
  Drag({150, 0}, {-150, 0});
  RunSeconds(1);
  EXPECT_EQ(list->Offset(), 400);
  list->SnapTo(2);
  RunSeconds(1);
  EXPECT_THAT(pages, ElementsAre(0, 1, 2));
}

TEST_F(ViewTest, TypingKeepsToOneLineAndNeverSplitsACharacter) {
  const Ref<TextInput> input =
      Show("<Input limit='3'><Text name='Value'/><Node name='Placeholder'/></Input>")->Get<TextInput>();
  Input::FeedText("ignored");
  Tap({0, 0});
  Input::FeedText("a\r\né漢字");
  RunFrames();
  // The limit counts characters, not bytes: these three take 1 + 2 + 3 bytes. The line break is
  // dropped and uses up none of it.
  EXPECT_EQ(input->GetText(), "aé漢");
  Input::FeedKey("Backspace");
  RunFrames();
  EXPECT_EQ(input->GetText(), "aé");
}

}  // namespace
}  // namespace engine
