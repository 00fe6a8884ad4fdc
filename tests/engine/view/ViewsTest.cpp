/*
 * Checks how view XML becomes nodes: mistakes are reported with file and line, pieces expand with
 * their parameters and slots, and clips play, fire events and hand over to the next clip.
 */
#include "engine/ViewTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST_F(ViewTest, AMistakeNamesItsFileAndLine) {
  for (const char* mistake :
       {"<Nope/>", "<Node sise='1'/>", "<Node at='x'/>", "<Image sprite='no/such'/>", "<Node",
        "<Text color='puce'/>", "<Text text='$missing'/>", "<Key tone='puce'/>",
        "<Clip><Track scale='1: 1, 0: 2'/></Clip>", "<Clip><Track on='Nobody' alpha='1'/></Clip>"}) {
    const std::string xml = fmt::format("<Node>{}</Node>", mistake);
    EXPECT_THAT([&] { Show(xml); }, testing::ThrowsMessage<Error>(HasSubstr("views/Test.xml:1"))) << mistake;
  }
}

TEST_F(ViewTest, PiecesTakeParametersSlotsAndWhatIsLeftOver) {
  const Ref<Node> root = Show(R"(<Node>
    <Piece piece="Card" price="" tag=""><Node><Text name="Price" text="$price"/><Node name="Tag" if="$tag"/><Node name="In"><Slot/></Node></Node></Piece>
    <Piece piece="Cheap"><Card price="$0.99"/></Piece>
    <Repeat count="2"><Cheap name="Card$n" tag="$i" at="$i 0"><Node name="Child"/></Cheap></Repeat>
  </Node>)");
  // Cheap declares no parameters, so name, tag and at pass on to its Card, and Child lands in
  // Card's slot. $n counts from 1 and $i from 0, which puts Card2 at x = 1.
  EXPECT_EQ(FindWidget<Text>(root, "Card2/Price")->GetText(), "$0.99");
  EXPECT_EQ(root->Find("Card2")->LocalPosition(), Vec2(1, 0));
  EXPECT_TRUE(root->Child("Card2/In/Child"));
}

TEST_F(ViewTest, AClipsEventCanHoldTheRestOfIt) {
  const Ref<Node> root = Show(R"(<Node scale="2">
    <Clip name="Idle" default="true" length="1"/>
    <Clip name="Show" next="Idle"><Track scale="0: 0, 1: 3 Linear"/><Event at="0.5" name="Pause"/><Event at="0.51" name="End"/></Clip>
  </Node>)");
  const Ref<Animator> animator = root->Get<Animator>();
  int ends = 0;
  animator->OnEvent("Pause", root.Get(), [&] { animator->SetSpeed(0); });
  animator->OnEvent("End", root.Get(), [&] { ++ends; });
  animator->Play("Show");
  RunSeconds(2);
  EXPECT_EQ(ends, 0);
  // Half way the track gives 1.5, which multiplies the node's own scale of 2: 100 * 1.5 * 2 = 300.
  // End, only 0.01 later, must not slip through in the frame that pauses.
  EXPECT_EQ(root->CanvasRect().Size(), Vec2(300));

  animator->SetSpeed(1);
  RunSeconds(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(animator->State(), "Idle");
  EXPECT_EQ(root->CanvasRect().Size(), Vec2(200));

  root->SetActive(false);
  animator->Play("Show");
  root->SetActive(true);
  // Activating the node starts its default clip, whatever was asked for while it was inactive.
  EXPECT_EQ(animator->State(), "Idle");
  EXPECT_THROW(animator->Play("Other"), Error);

  root->Clone(nullptr)->Get<Animator>()->Play("Show", 0.505f);
  RunFrames();
  EXPECT_THAT(TakeFault(), HasSubstr("views/Test.xml:3: nothing handles"));
}

}  // namespace
}  // namespace engine
