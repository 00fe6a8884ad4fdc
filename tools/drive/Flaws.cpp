#include "drive/Flaws.h"

#include "drive/Sight.h"

namespace drive::Flaws {
namespace {

constexpr float RoundingError = 0.5f;
// The share of the font size by which a line's blank top and bottom may overhang.
constexpr float Leading = 0.35f;

// Without the animators' poses, which pass.
float RestingScale(Ref<Node> node) {
  float scale = 1;
  for (; node; node = node->Parent()) scale *= std::abs(node->Scale().y);
  return scale;
}

Vec2 Extent(const Text& text) {
  const std::string& letters = text.GetText();
  Vec2 low(std::numeric_limits<float>::max()), high = -low;
  for (const GlyphBox& glyph : text.GlyphBoxes()) {
    if (std::isspace(static_cast<unsigned char>(letters[glyph.offset]))) continue;
    low = glm::min(low, glyph.box.min);
    high = glm::max(high, glyph.box.max);
  }
  return high - low;
}

}  // namespace

std::string OfText(const Ref<Text>& text) {
  const Ref<Node> node = text->GetNode();
  const std::string words = Strings::Replace(text->PlainText(), "\n", " ");
  if (Strings::Trim(words).empty()) return "";

  const float fontSize = text->ShownFontSize(), height = fontSize * RestingScale(node);
  if (height + RoundingError < SmallestText) {
    return fmt::format("{}: \"{}\" is only {:.0f} high", node->Path(), words, height);
  }
  const Vec2 excess = Extent(*text) - node->Size();
  if (excess.x > RoundingError || excess.y > fontSize * Leading) {
    return fmt::format("{}: \"{}\" overflows its box", node->Path(), words);
  }
  return "";
}

std::string OfTarget(const NodeRef& control) {
  const Vec2 size = control->Size() * RestingScale(control);
  if (std::min(size.x, size.y) + RoundingError >= SmallestTarget) return "";
  return fmt::format("{}: the target is only {:.0f} x {:.0f}", control->Path(), size.x, size.y);
}

std::set<std::string> InSight() {
  std::set<std::string> flaws;
  for (const Ref<Text>& text : Sight::Texts()) flaws.insert(OfText(text));
  for (const Ref<Node>& node : Sight::ActiveNodes()) {
    // Whether a tap reaches it is the dear question, so it comes last.
    if (Sight::IsControl(node) && !OfTarget(node).empty() && Sight::TapPoint(node))
      flaws.insert(OfTarget(node));
  }
  flaws.erase("");
  return flaws;
}

}  // namespace drive::Flaws
