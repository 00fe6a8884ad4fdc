/*
 * Paints scenes with a software frame and checks the pixels and the cache of ready-made pictures.
 * Update paints what has changed and returns the regions painted, so an empty list means that the
 * picture has come to rest. Canvas points have their origin at the centre with y upwards, and two
 * units make one pixel on Screen. The frame_ member keeps its picture and cache between updates,
 * so a newly made frame, which has no past, serves as the reference.
 */
#include "engine/ResourceTest.h"
#include "engine/gfx/render/SoftwareFrame.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr PixelSize Screen{540, 960};
constexpr Pixel White = 0xFFFFFFFF, Red = 0xFFFF0000, Blue = 0xFF0000FF;

class RendererTest : public ResourceTest {
 protected:
  // The white image fills the canvas and is created first, so it lies beneath what a test shows,
  // and At gives White where nothing covers it.
  RendererTest() {
    AddSprite("disc", "", R"(<circle cx="50" cy="50" r="48" fill="#fff"/>)");
    AddSprite("panel", R"(data-slice="40")", R"(<rect width="100" height="100" rx="40" fill="#f00"/>)");
    Show("", CanvasSize);
  }

  // The body starts on the second line of the file, where the test of bad sprites expects its
  // errors.
  void AddSprite(std::string_view name, std::string_view attributes, std::string_view body) const {
    AddResource(fmt::format("sprites/test/{}.svg", name),
                fmt::format("<svg viewBox=\"0 0 100 100\" {}>\n{}</svg>", attributes, body));
  }
  static Ref<Image> Show(const std::string& sprite, Vec2 size) {
    const Ref<Node> node = Node::Create(sprite);
    node->SetSize(size);
    const Ref<Image> image = node->Add<Image>();
    if (!sprite.empty()) image->SetSprite("test/" + sprite);
    return image;
  }
  Pixel At(Vec2 canvasPoint) {
    frame_.Update(Screen);
    const PixelSize pixel = Viewport(Screen).ToPixels()(canvasPoint);
    return frame_.Picture().Row(pixel.y)[pixel.x];
  }
  // Compares the rows as one run of memory, so both pictures must have Screen's size and no gaps
  // between rows.
  static bool AreSame(const Bitmap& a, const Bitmap& b) {
    return std::equal(a.Row(0), a.Row(Screen.y), b.Row(0));
  }

  SoftwareFrame frame_;
};

TEST_F(RendererTest, NestedSpritesKeepTheirOwnGradients) {
  constexpr auto Halves = R"svg(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0.45" stop-color="{}"/><stop offset="0.55" stop-color="{}"/></linearGradient>
      <rect width="100" height="100" fill="url(#g)"/>{})svg";
  AddSprite("inner", "", fmt::format(Halves, "#00f", "#fff", ""));
  AddSprite("outer", "",
            fmt::format(Halves, "#f00", "#00f", R"(<use href="test/inner" x="50" width="50" height="50"/>)"));
  // Both sprites name their gradient g. The inner one fills the upper right quarter, y from 0 to
  // 200, so (200, 50) is in its white half; with the outer gradient it would be blue.
  Show("outer", {800, 400});
  EXPECT_EQ(At({-200, 100}), Red);
  EXPECT_EQ(At({200, -100}), Blue);
  EXPECT_EQ(At({200, 150}), Blue);
  EXPECT_EQ(At({200, 50}), White);
}

TEST_F(RendererTest, ABadSpriteIsAnErrorThatNamesIt) {
  const char* bodies[] = {"<rect", "<text>A</text>", R"(<use href="test/none"/>)",
                          R"(<use href="test/bad"/>)", R"svg(<rect fill="url(#none)"/>)svg"};
  for (const char* body : bodies) {
    AddSprite("bad", "", body);
    EXPECT_THAT([] { Sprite::Load("test/bad"); }, ThrowsMessage<Error>(HasSubstr("test/bad.svg:2"))) << body;
  }
  EXPECT_THROW(Sprite::Load("test/none"), Error);
  EXPECT_THROW(Sprite::Decode("junk", "\x89PNG junk"), Error);
}

TEST_F(RendererTest, ANineSliceKeepsItsCornersAndHasNoSeams) {
  Show("panel", {801, 333})->GetNode()->SetLocalPosition({0.7f, 0.3f});
  // The left edge is at -400.5 + 0.7 = -399.8 and the top at 166.8. Corners kept at 40 units end
  // at x = -359.8, so the row from -355 on is red; stretched with the width they would reach 320
  // units in and leave white there.
  EXPECT_EQ(At({-396, 162}), White);
  for (int x = -355; x < 355; ++x) ASSERT_EQ(At({x, 162}), Red) << x;
  for (int y = -120; y < 120; ++y) ASSERT_EQ(At({-396, y}), Red) << y;
}

TEST_F(RendererTest, AFilteredEdgeHasNoDarkFringe) {
  const Ref<Node> disc = Show("disc", {90, 90})->GetNode();
  disc->SetRotation(20);
  disc->SetScale(1.17f);
  // White on white must stay white: the row cuts the disc's edge near x = -49 and 49, where black
  // from transparent pixels would lower the blue byte.
  for (int x = -70; x < 70; ++x) ASSERT_GE(At({x, 13}) & 0xFF, 0xFDu) << x;
}

TEST_F(RendererTest, FillsShowTheirShare) {
  const Ref<Image> image = Show("panel", {400, 400});
  image->SetFillAmount(0.3f);
  // A share of 0.3 is 120 of 400 units, so Left ends at -200 + 120 = -80, between its two points.
  // Round fills start at the top and cover 108 degrees: clockwise, (150, -30) lies at about 101
  // and (150, -70) at about 115.
  const std::tuple<Image::Fill, Vec2, Vec2> cases[] = {
      {Image::Fill::Left, {-90, 0}, {-70, 0}},          {Image::Fill::Right, {90, 0}, {70, 0}},
      {Image::Fill::Bottom, {0, -90}, {0, -70}},        {Image::Fill::Top, {0, 90}, {0, 70}},
      {Image::Fill::Clockwise, {150, -30}, {150, -70}}, {Image::Fill::Anticlockwise, {-150, 150}, {20, 150}},
  };
  for (const auto& [fill, inside, outside] : cases) {
    image->SetFill(fill);
    EXPECT_EQ(At(inside), Red) << static_cast<int>(fill);
    EXPECT_EQ(At(outside), White) << static_cast<int>(fill);
  }
}

TEST_F(RendererTest, AScaleAnimationBorrowsPixelsAndEndsCrispAndStill) {
  const Ref<Node> panel = Show("panel", {400, 300})->GetNode();
  frame_.Update(Screen);
  const int misses = frame_.GetRenderer().Cache().MissCount();
  for (int step = 1; step <= 20; ++step) {
    panel->SetScale(1 + step / 100.f);
    frame_.Update(Screen);
  }
  // No scale on the way asked for a new picture; a cached one was stretched.
  EXPECT_EQ(frame_.GetRenderer().Cache().MissCount(), misses);

  // Once the scale holds still, one more frame may repaint at the true size; the next must paint
  // nothing.
  frame_.Update(Screen);
  EXPECT_THAT(frame_.Update(Screen), testing::IsEmpty());
  SoftwareFrame exact(Renderer::Scaling::Exact);
  exact.Update(Screen);
  EXPECT_TRUE(AreSame(frame_.Picture(), exact.Picture()));
}

// As a screen springs in: each picture is 500 x 500 pixels, and a frame makes one of them at most.
TEST_F(RendererTest, LargePicturesThatSpringInAreMadeOverSeveralFramesAndEndCrisp) {
  AddSprite("square", "", R"(<rect x="10" y="10" width="80" height="80" fill="#00f"/>)");
  const std::vector<std::string> names = {"disc", "square"};
  std::vector<Ref<Node>> nodes;
  for (const std::string& name : names) nodes.push_back(Show(name, {1000, 1000})->GetNode());
  const auto madeWhole = [&] {
    return std::ranges::count_if(names, [&](const std::string& name) {
      const Paint paint{.sprite = Sprite::Load("test/" + name)};
      // Asks for the picture at full scale, 1000 units or 500 pixels, though the nodes stand at
      // 0.75 to 0.85 by then.
      return frame_.GetRenderer().Cache().Has(paint, {1000, 1000}, {500, 500});
    });
  };
  std::vector<int64_t> whole;
  for (const float scale : {0.75f, 0.8f, 0.85f}) {
    for (const Ref<Node>& node : nodes) node->SetScale(scale);
    frame_.Update(Screen);
    whole.push_back(madeWhole());
  }
  // The first frame shows stand-ins of half the size.
  EXPECT_THAT(whole, testing::ElementsAre(0, 1, 2));

  for (const Ref<Node>& node : nodes) node->SetScale(1);
  frame_.Update(Screen);
  frame_.Update(Screen);
  EXPECT_THAT(frame_.Update(Screen), testing::IsEmpty());
  SoftwareFrame exact(Renderer::Scaling::Exact);
  exact.Update(Screen);
  EXPECT_TRUE(AreSame(frame_.Picture(), exact.Picture()));

  // A screenshot makes even a turned one whole at once.
  nodes[0]->SetRotation(10);
  SoftwareFrame shot(Renderer::Scaling::Exact);
  shot.Update(Screen);
  EXPECT_TRUE(
      shot.GetRenderer().Cache().Has({.sprite = Sprite::Load("test/disc")}, {1000, 1000}, {500, 500}));
}

TEST_F(RendererTest, OnlyAFaintLargePictureAtRestWaitsForTheNextFrame) {
  AddSprite("square", "", R"(<rect x="10" y="10" width="80" height="80" fill="#00f"/>)");
  Show("disc", {1000, 1000})->SetColor({1, 1, 1, 0.3f});
  Show("square", {1000, 1000});
  const auto isWhole = [&](const char* name) {
    return frame_.GetRenderer().Cache().Has({.sprite = Sprite::Load(name)}, {1000, 1000}, {500, 500});
  };
  // The square comes later but is made at once; the disc, at an alpha of 0.3, is put off by one
  // frame.
  frame_.Update(Screen);
  EXPECT_FALSE(isWhole("test/disc"));
  EXPECT_TRUE(isWhole("test/square"));
  frame_.Update(Screen);
  EXPECT_TRUE(isWhole("test/disc"));
  EXPECT_THAT(frame_.Update(Screen), testing::IsEmpty());
}

TEST_F(RendererTest, AFaintLargePictureWaitsOnlyAFewFramesThoughSomethingNewIsDrawnBeforeItEachFrame) {
  const Ref<Node> first = Show("", {300, 300})->GetNode();
  Show("disc", {1000, 1000})->SetColor({1, 1, 1, 0.3f});
  bool isWhole = false;
  for (int frame = 0; frame < 12 && !isWhole; ++frame) {
    // A new name means a sprite not yet cached, drawn before the disc, that could take its turn in
    // every frame. The disc must get its own within twelve.
    const std::string name = fmt::format("new{}", frame);
    AddSprite(name, "", R"(<rect width="100" height="100" fill="#f00"/>)");
    first->Get<Image>()->SetSprite("test/" + name);
    frame_.Update(Screen);
    isWhole =
        frame_.GetRenderer().Cache().Has({.sprite = Sprite::Load("test/disc")}, {1000, 1000}, {500, 500});
  }
  EXPECT_TRUE(isWhole);
}

TEST_F(RendererTest, WhatIsOnlyScaledLooksAsItDoesWhenBarelyTurned) {
  AddSprite("wedge", "", R"(<path d="M0 0L100 30L20 100z" fill="#f00"/>)");
  const Ref<Node> wedge = Show("wedge", {200, 200})->GetNode();
  for (const Vec2 scale : {Vec2(1.2f, 0.7f), Vec2(-0.6f, -1.1f)}) {
    SoftwareFrame level, turned;
    wedge->SetScale(scale);
    wedge->SetRotation(0);
    level.Update(Screen);
    wedge->SetRotation(0.001f);
    turned.Update(Screen);
    // Red and white differ in blue, so the lowest byte tells how much of a pixel the wedge covers.
    const auto areClose = [](Pixel a, Pixel b) { return std::abs(int(a & 0xFF) - int(b & 0xFF)) <= 6; };
    EXPECT_TRUE(
        std::equal(level.Picture().Row(0), level.Picture().Row(Screen.y), turned.Picture().Row(0), areClose));
  }
}

TEST_F(RendererTest, PaintingOnlyWhatChangedGivesTheSamePicture) {
  std::vector<Ref<Node>> nodes;
  for (int i = 0; i < 12; ++i) {
    const Ref<Image> image = Show(std::array{"", "disc", "panel"}[i % 3], {300, 200});
    image->SetColor({i / 12.f, 0.5f, 0.2f, i % 2 ? 1 : 0.6f});
    nodes.push_back(image->GetNode());
  }
  Random::Seed(1);
  for (int step = 0; step < 40; ++step) {
    const Ref<Node> node = nodes[Random::Range(0, 12)];
    if (step % 4 == 0) node->SetLocalPosition({Random::Range(-600.f, 600.f), Random::Range(-300.f, 300.f)});
    if (step % 4 == 1) node->SetRotation(Random::Range(0.f, 360.f));
    if (step % 4 == 2) node->SetActive(!node->IsActive());
    if (step % 4 == 3) node->SetAsLastSibling();
    // Step 0 paints everything; each later step may repaint only regions shorter than the screen.
    for (const PixelRect& region : frame_.Update(Screen))
      EXPECT_TRUE(step == 0 || region.Size().y < Screen.y);
    // A new frame paints it all, so a region that frame_ wrongly left out shows as a difference.
    SoftwareFrame fresh;
    fresh.Update(Screen);
    ASSERT_TRUE(AreSame(frame_.Picture(), fresh.Picture())) << step;
  }
}

TEST_F(RendererTest, AScreenshotDecodesAsASprite) {
  Show("panel", {400, 400});
  const Sprite shot = Sprite::Decode("shot", Screenshot::EncodePng(200, 100));
  EXPECT_EQ(shot.NativeSize(), Vec2(200, 100));
  Show("", {1000, 500})->SetSprite(shot);
  EXPECT_EQ(At({0, 0}), Red);
  // At 100 pixels high the 9 to 16 canvas is about 56 wide. Shown at 5 units a pixel it reaches
  // 140 units to either side, so -400 lies in the bar.
  EXPECT_EQ(At({-400, 0}), Pixels::From(NightColor));
}

// In a tall or a wide window, what overflows the canvas must not spill into the bars.
TEST_F(RendererTest, TheBarsBesideTheCanvasStayNight) {
  Show("", CanvasSize * 2.f)->SetColor(Color::Hex(0xFF0000));
  const Pixel night = Pixels::From(NightColor);
  struct Case {
    PixelSize size, inside, outside;
  };
  // At 540 x 1200 the canvas takes 960 rows, from (1200 - 960) / 2 = 120 to 1079. At 1280 x 720 it
  // takes 405 columns, from 437 to 841.
  for (const auto& [size, inside, outside] :
       {Case{{540, 1200}, {270, 120}, {270, 119}}, Case{{540, 1200}, {270, 1079}, {270, 1080}},
        Case{{1280, 720}, {437, 360}, {436, 360}}, Case{{1280, 720}, {841, 360}, {842, 360}}}) {
    SoftwareFrame frame;
    frame.Update(size);
    EXPECT_EQ(frame.Picture().Row(inside.y)[inside.x], Red) << size.x << "x" << size.y;
    EXPECT_EQ(frame.Picture().Row(outside.y)[outside.x], night) << size.x << "x" << size.y;
  }
}

TEST_F(RendererTest, ParticlesRestartWithTheirNodeAndLeaveTheGamesChanceAlone) {
  const Ref<Particles> sparks = Node::Create("Sparks")->Add<Particles>();
  sparks->Read(Attributes("test", {{"burst", "10"}, {"rate", "20"}, {"duration", "0.5"}, {"life", "1"}}));
  // Notes the first draw after a seed of 7, then seeds again: the last check finds the same draw
  // only if the particles took nothing from this generator.
  Random::Seed(7);
  const int expected = Random::FreshSeed();
  Random::Seed(7);

  RunSeconds(0.8);
  // The burst of 10 and 0.5 seconds at 20 a second give 20, none yet a second old. The last is
  // gone by 1.5, before the check at 1.8.
  EXPECT_EQ(sparks->Count(), 20);
  RunSeconds(1);
  EXPECT_FALSE(sparks->IsPlaying());
  sparks->SetActive(false);
  sparks->SetActive(true);
  RunFrames();
  EXPECT_EQ(sparks->Count(), 10);
  EXPECT_EQ(Random::FreshSeed(), expected);
}

}  // namespace
}  // namespace engine
