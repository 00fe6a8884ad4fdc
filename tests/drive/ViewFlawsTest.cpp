#include "drive/Flaws.h"
#include "drive/Sight.h"
#include "support/GameTest.h"

namespace {

using namespace drive;

class ViewFlawsTest : public GameTest {
 protected:
  static void ShowEverything(const Ref<Node>& node) {
    node->SetActive(true);
    for (const Ref<Node>& child : node->Children()) ShowEverything(child);
  }
};

TEST_F(ViewFlawsTest, SmallAndOverflowingThingsAreNoticed) {
  Prepare();
  const Ref<Node> parent = Node::Create("Parent"), node = Node::Create("Label", parent);
  const Ref<Text> text = node->Add<Text>();
  text->SetText("A line of words");
  node->SetSize({500, 90});
  EXPECT_EQ(Flaws::OfText(text) + Flaws::OfTarget(node), "");

  parent->SetScale(0.5f);
  EXPECT_THAT(Flaws::OfText(text), testing::EndsWith("is only 22 high"));
  EXPECT_THAT(Flaws::OfTarget(node), testing::EndsWith("is only 250 x 45"));

  parent->SetScale(1);
  node->SetSize({150, 40});
  EXPECT_THAT(Flaws::OfText(text), testing::HasSubstr("is only"));
  text->SetStyle({.bestFit = false});
  EXPECT_THAT(Flaws::OfText(text), testing::EndsWith("overflows its box"));
}

// The journeys check the texts that code writes; this reaches the states that they do not.
TEST_F(ViewFlawsTest, NoViewHasAnyInAnyState) {
  Prepare();
  const Path views = Path(QUILLMERE_SOURCE_DIR) / "content/views";
  for (const char* folder : {"UI", "desktop"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(views / folder)) {
      if (!file.is_regular_file()) continue;
      const std::string view = file.path().lexically_relative(views).replace_extension().string();
      Do("view " + view);
      ShowEverything(Scene::Instance().Root());
      Wait(0.1);
      std::set<std::string> flaws{""};
      for (const Ref<Node>& node : Sight::ActiveNodes()) {
        if (const Ref<Text> text = node->Get<Text>()) flaws.insert(Flaws::OfText(text));
        if (Sight::IsControl(node)) flaws.insert(Flaws::OfTarget(node));
      }
      flaws.erase("");
      for (const std::string& flaw : flaws) ADD_FAILURE() << flaw;
    }
  }
}

}  // namespace
