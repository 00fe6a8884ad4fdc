/*
 * Checks how text is laid out: markup taken out, lines broken, the font shrunk to the box. Label
 * builds a text of a given size, and Lines puts its glyphs back into lines, with no frame run in
 * between.
 */
#include "engine/SceneTest.h"

namespace engine {
namespace {

class TextTest : public SceneTest {
 protected:
  static Ref<Text> Label(std::string words, Vec2 size) {
    const Ref<Node> node = Node::Create("Label");
    node->SetSize(size);
    const Ref<Text> text = node->Add<Text>();
    text->SetText(std::move(words));
    return text;
  }
  static std::vector<std::string> Lines(const Ref<Text>& text) {
    std::vector<std::string> lines;
    for (const GlyphBox& glyph : text->GlyphBoxes()) {
      // Relies on glyphs coming in the order of their lines. The offset counts bytes of the
      // marked-up text, and one byte is taken for each glyph, so the words must be ASCII.
      lines.resize(glyph.line + 1);
      lines.back() += text->GetText()[glyph.offset];
    }
    return lines;
  }
};

TEST_F(TextTest, KnownTagsVanishAndAllElseShows) {
  // Unknown tags stay as typed, a stray closing tag vanishes, and a UTF-8 character cut short
  // shows as one question mark.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#fc9c4e>Terms</color> <size=60><b>é</b></size>", "Terms é"},
      {"1 < 2 <i>x</i> <size=big>", "1 < 2 <i>x</i> <size=big>"},
      {"</color>a<", "a<"},
      {"a\xE2\x82", "a?"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(Label(markup, {500, 100})->PlainText(), plain);
}

TEST_F(TextTest, WrapsBetweenWordsAndMapsGlyphsToTheirBytes) {
  const Ref<Text> text = Label("calm <color=#fc9c4e>lake at</color> dusk\nx", {230, 400});
  EXPECT_THAT(Lines(text), testing::ElementsAre("calm lake ", "at dusk\n", "x"));
  EXPECT_EQ(text->ShownFontSize(), text->FontSize());
  EXPECT_GT(text->PreferredSize(230).y, text->PreferredSize(Graphic::Unbounded).y);
}

TEST_F(TextTest, ShrinksToItsBoxRatherThanSplittingAWord) {
  const Ref<Text> text = Label("Congratulations", {200, 300});
  EXPECT_THAT(Lines(text), testing::ElementsAre("Congratulations"));
  // Half of 200 is 100, so the last glyph must end close to the right edge: shrunk no more than
  // needed.
  EXPECT_NEAR(text->GlyphBoxes().back().box.max.x, 98, 2.1);

  text->GetNode()->SetSize(text->PreferredSize(Graphic::Unbounded));
  EXPECT_EQ(text->ShownFontSize(), text->FontSize());
}

}  // namespace
}  // namespace engine
