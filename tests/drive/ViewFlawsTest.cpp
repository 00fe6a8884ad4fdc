#include "drive/Flaws.h"
#include "drive/Sight.h"
#include "engine/view/Meant.h"
#include "progression/tutorial/GuideModule.h"
#include "support/GameTest.h"
#include "ui/UI.h"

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

// A screen with two keys, in front of the game's own, and a guide over it that may lift the first. Its
// bubble, or its hand, lies over one key. A pop-up may stand between the screen and the guide.
class GuideFlawsTest : public GameTest {
 protected:
  // In front of all of the game's own layers.
  static constexpr int Above = 50000;

  static void Answer() {}
  static Ref<Node> Place(const char* name, const NodeRef& parent, Vec2 size) {
    const Ref<Node> node = Node::Create(name, parent);
    node->SetSize(size);
    return node;
  }
  static Ref<Node> Key(const char* name, const NodeRef& screen, Vec2 at) {
    const Ref<Node> key = Place(name, screen, Vec2(136));
    key->SetLocalPosition(at);
    key->Add<Image>()->SetTakesTaps(true);
    key->Add<Button>()->Clicked.AddListener(Answer);
    Place("Letter", key, {100, 100})->Add<Text>()->SetText("K");
    return key;
  }
  static Ref<Node> Layer(const char* name, int order) {
    const Ref<Node> layer = Place(name, Scene::Instance().Root(), CanvasSize);
    layer->SetSortingOrder(order);
    layer->SetHitTest(true);
    return layer;
  }
  static void Dim(const NodeRef& layer) {
    const Ref<Image> mask = Place("Mask", layer, CanvasSize)->Add<Image>();
    mask->SetColor(Color{0, 0, 0, 0.7f});
    mask->SetTakesTaps(true);
  }
  void SetUp() override {
    Start({.players = {"regular"}});
    const Ref<Node> screen = Layer("Screen", Above);
    lit_ = Key("Lit", screen, {-200, -300});
    Key("Dimmed", screen, {200, -300});
    popUp_ = Layer("PopUp", Above + 5);
    Dim(popUp_);
    const Ref<Node> guide = Layer("Guide", Above + 10);
    Dim(guide);
    cover_ = Place("Bubble", guide, {300, 100});
    cover_->SetSortingOrder(Above + 20);
    bubble_ = cover_->Add<Image>();
    meant_ = cover_->Add<MeantOverlap>();
  }
  static bool IsCovered(const char* key) {
    return std::ranges::any_of(Flaws::Overlaps(), [&](const std::string& flaw) {
      return flaw.find(fmt::format("/{}/Letter: \"K\" is partly covered", key)) != std::string::npos;
    });
  }

  Ref<Node> lit_, popUp_, cover_;
  Ref<Image> bubble_;
  Ref<MeantOverlap> meant_;
};

TEST_F(GuideFlawsTest, AGuidesPartsMayCoverNothingUnlessMeant) {
  struct Case {
    bool lifts, isBound, isMeant, hasPopUp;
    Vec2 at, size;
    const char* sprite;
    bool isLitCovered, isDimmedCovered;
  };
  const Case cases[] = {
      // A panel across the lifted key's top, then across the dimmed key's, as the level-2 bubble lay.
      {true, true, false, false, {-200, -250}, {300, 100}, "", true, false},
      {true, true, false, false, {200, -250}, {300, 100}, "", false, true},
      // Marked as meant, as a step over a crowded screen marks it.
      {true, true, true, false, {200, -250}, {300, 100}, "", false, false},
      // A key that the guide has unbound is still read.
      {true, false, false, false, {-200, -250}, {300, 100}, "", true, false},
      // What a pop-up under the guide hides is the pop-up's to hide.
      {true, true, false, true, {200, -250}, {300, 100}, "", false, false},
      // A pop-up's backdrop lifts nothing: all of the screen under it may be covered.
      {false, true, false, false, {-200, -250}, {300, 100}, "", false, false},
      // A sprite of the guide counts by what it draws: its fingertip on the letter, then beside it.
      {true, true, false, false, {-183, -376}, Vec2(170), "common/hand", true, false},
      {true, true, false, false, {-60, -376}, Vec2(170), "common/hand", false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.lifts << test.isBound << test.isMeant << test.hasPopUp << " "
                                    << test.at.x << " " << test.sprite);
    if (test.lifts) {
      lit_->SetSortingOrder(Above + 13);
    } else {
      lit_->ClearSorting();
    }
    const Ref<Button> key = lit_->Get<Button>();
    key->Clicked.RemoveAllListeners();
    if (test.isBound) key->Clicked.AddListener(Answer);
    meant_->SetEnabled(test.isMeant);
    popUp_->SetActive(test.hasPopUp);
    cover_->SetLocalPosition(test.at);
    cover_->SetSize(test.size);
    bubble_->SetSprite(*test.sprite ? Sprite::Load(test.sprite) : Sprite());
    Wait(0.1);
    EXPECT_EQ(IsCovered("Lit"), test.isLitCovered);
    EXPECT_EQ(IsCovered("Dimmed"), test.isDimmedCovered);
  }
}

// The gold level's guide lifts nothing, so its dim alone would pass for a pop-up's backdrop. Its box rests
// on the tray, as a step that has no clear room marks it.
TEST_F(ViewFlawsTest, TheTutorialsOverlayIsAGuideThoughItLiftsNothing) {
  Start({.players = {"regular"}});
  Do("board");
  Do("open UI/GuideUI 3");
  Wait(0.5);
  const auto isTrayCovered = [] {
    return std::ranges::any_of(Flaws::Overlaps(), [](const std::string& flaw) {
      return flaw.find("/Tray/") != std::string::npos && flaw.ends_with("/GuideCommendPanel");
    });
  };
  EXPECT_FALSE(isTrayCovered());
  FindWidget<Node>(GetModule<GuideModule>()->Panel(), "GuideCommendPanel")
      ->Get<MeantOverlap>()
      ->SetEnabled(false);
  EXPECT_TRUE(isTrayCovered());
}

// A key whose face fades while the key itself stays whole still takes taps, and its bare tap surface, which
// draws nothing, must not pass for what is drawn.
TEST_F(ViewFlawsTest, AKeyWhoseFaceIsFaintIsNoticed) {
  Prepare();
  const Ref<Node> key = Node::Create("Key", Scene::Instance().Root());
  key->SetSize(Vec2(200));
  key->Add<Graphic>()->SetTakesTaps(true);
  key->Add<Button>();
  const Ref<Node> face = Node::Create("Face", key);
  face->SetSize(Vec2(200));
  face->Add<Image>();
  const auto faintness = [&] { return Flaws::FaintnessOf(key, DrawOrder::Collect()); };
  EXPECT_EQ(faintness(), "");
  face->SetAlpha(0.3f);
  EXPECT_THAT(faintness(), testing::EndsWith("takes taps at 30% of its opacity"));
}

// Code that rests the pass list a little short of its top leaves the first row cut; a notch of the player's
// wheel that leaves it so is where the player chose to stop.
TEST_F(ViewFlawsTest, AListCutNearItsEndCountsWhereCodeLeftIt) {
  Start({.players = {"pass"}});
  Do("until target BattlePassBtn");
  Do("tap BattlePassBtn");
  Wait(1);
  const Ref<Node> view = UI::Instance().GetTopUI()->GetNode();
  const Ref<ScrollView> list = view->Find("SpanScrollRect")->Get<ScrollView>();
  const auto isFirstRowCut = [] {
    return std::ranges::any_of(Flaws::Overlaps(), [](const std::string& flaw) {
      return flaw.ends_with("/Item1/FreeThisBtn: the target is cut at the top of its list");
    });
  };
  Input::FeedWheel(list->GetNode()->CanvasRect().Centre(), -0.3f);
  Wait(1);
  ASSERT_GT(list->Offset(), 0);
  EXPECT_FALSE(isFirstRowCut());
  list->SetOffset(list->Offset());
  EXPECT_TRUE(isFirstRowCut());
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
