/*
 * Sends the driver's text commands to a small view whose buttons are covered, hidden, switched off
 * or scrolled out of sight. SetUp writes and opens the view, then has each button add its index to
 * clicks_, so a test gives commands and reads back which buttons were pressed. The merging of
 * fixture sources is tested separately, without a view.
 */
#include "drive/Fixture.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view SampleView = R"(
<Node anchor="fill">
  <Button name="Buried" at="0 600" size="200 100"><Text name="Label" text="Buried" size="200 100"/></Button>
  <Image name="Lid" at="0 600" size="300 200" color="#FFFFFF" taps="true"/>
  <Button name="Buy" at="-300 300" size="200 100"><Text name="Label" text="Buy\nnow" size="200 100"/></Button>
  <Button name="Buy" at="300 300" size="200 100"/>
  <Button name="Hidden" active="false"/>
  <Button name="Off" at="0 300" interactable="false"/>
  <Text name="Faded" text="Faded" alpha="0"/>
  <Scroll name="List" at="0 -500" size="600 300">
    <Node name="Content" size="600 2000">
      <Button name="Far" at="0 -800" size="600 100"><Text name="Label" text="Far" size="200 100"/></Button>
    </Node>
  </Scroll>
</Node>)";

class DriverTest : public GameTest, public Object {
 protected:
  void SetUp() override {
    Prepare();
    Files::Write(Files::DataFolder() / "views/Sample.xml", SampleView);
    Resources::SetOverlay(Files::DataFolder());
    Do("view Sample");
    // Inactive buttons are included and the order is that of the view: Buried 0, the two Buy 1 and
    // 2, Hidden 3, Off 4, Far 5.
    buttons_ = Scene::Instance().Root()->GetAll<Button>();
    for (size_t i = 0; i < buttons_.size(); ++i)
      buttons_[i]->OnClick(this, [this, i] { clicks_.push_back(i); });
  }

  std::string ErrorOf(const std::string& command) { return Try(command).value("error", "no error"); }

  std::vector<Ref<Button>> buttons_;
  std::vector<size_t> clicks_;
};

TEST_F(DriverTest, SeesOnlyWhatAPlayerWould) {
  EXPECT_EQ(DumpJson(Do("look")),
            R"({"ok":true,"screen":"Sample","texts":["Buy\nnow"],"targets":["Buy","Buy#2"]})");
}

TEST_F(DriverTest, TapsByNameOrdinalPathAndText) {
  // Three of these reach the first Buy. The last matches by text, where the space in the pattern
  // stands for the label's line break.
  for (const char* selector : {"Buy", "Buy#2", "Sample/Buy#1/Label", "\"Buy n*\""})
    Do(fmt::format("tap {}", selector));
  Do("scroll Far");
  Do("tap \"Far\"");
  EXPECT_THAT(clicks_, ElementsAre(1, 2, 1, 1, 5));
}

TEST_F(DriverTest, SaysWhyACommandFails) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap Buried", "Lid"},
      {"tap Hidden", "no \"Hidden\" is showing"},
      {"tap Far", "Far is"},
      {"tap Buy#3", "no \"Buy\""},
      {"tap \"Buy", "closing quote"},
      {"wait soon", "found \"soon\""},
      {"wait 1 2", "nothing more"},
      {"dance", "no command"},
      {"expect text Faded", "Buy\nnow"},
      {"expect no target Buy", "not so"},
      {"expect target Off", "not so"},
      {"until 1 screen Other", "the screen is Sample"},
  };
  for (const auto& [command, error] : cases) EXPECT_THAT(ErrorOf(command), HasSubstr(error)) << command;
  // A refused tap must not reach the button all the same.
  EXPECT_THAT(clicks_, ElementsAre());
}

TEST_F(DriverTest, AThrowingCallbackFailsItsCommandAndNoOther) {
  buttons_[1]->OnClick(this, [] { throw Error("broken"); });
  EXPECT_EQ(ErrorOf("tap Buy"), "fault: broken");
  Do("tap Buy#2");
  // The fault outlasts the next command, which succeeds, until it is taken.
  EXPECT_EQ(TakeFault(), "broken");
}

TEST(FixtureTest, LaterSourcesChangeOnlyTheMembersTheyName) {
  // Objects merge member by member but an array is replaced whole: Y becomes [3], X stays, and the
  // empty B is still added.
  const Json records =
      drive::Fixture::Load({R"({"A": {"X": 1, "Y": [1, 2]}})", R"({"A": {"Y": [3]}, "B": {}})"});
  EXPECT_EQ(DumpJson(records), R"({"A":{"X":1,"Y":[3]},"B":{}})");
}

}  // namespace
