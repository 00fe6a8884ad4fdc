/*
 * Turns link markup into coloured text and remembers which bytes of the result belong to each
 * link. A tap is matched against boxes built from the glyphs in those ranges, and a hit raises the
 * click signal, whose own first listener opens the target. The records must therefore belong to
 * the text on display, which SetText ensures by replacing both.
 */
#include "ui/HyperlinkText.h"

#include "core/Util.h"

namespace {

constexpr std::string_view LinkStart = "<a href=";
constexpr std::string_view LinkEnd = "</a>";
// Letters are small for a finger.
constexpr float TapMargin = 20;

}  // namespace

std::string HyperlinkText::GetHyperlinkInfo(std::string_view mLink, std::string_view mName) {
  return fmt::format("<a href={}>{}</a>", mLink, mName);
}

std::string HyperlinkText::GetOutputText(std::string_view text) {
  m_HrefInfos.clear();
  std::string output;
  for (size_t start; (start = text.find(LinkStart)) != text.npos;) {
    const size_t target = start + LinkStart.size();
    const size_t targetEnd = text.find_first_of("> \t\r\n", target);
    const size_t end = text.find(LinkEnd, targetEnd);
    // Broken markup, such as a missing end tag, an empty target or a space in the target, stays as
    // plain text, and the search resumes just behind its opening. The missing end is tested first
    // because targetEnd may then be npos and must not be used as an index.
    if (end == text.npos || targetEnd == target || text[targetEnd] != '>') {
      output += text.substr(0, target);
      text.remove_prefix(target);
      continue;
    }

    const std::string name(text.substr(targetEnd + 1, end - targetEnd - 1));
    output += fmt::format("{}<color=#fc9c4e>", text.substr(0, start));
    // Offsets count the colour tag already written. For "a <a href=u>bc</a>" the output so far has
    // 2 + 15 bytes, so the name spans 17 to 19.
    m_HrefInfos.push_back({output.size(), output.size() + name.size(),
                           std::string(text.substr(target, targetEnd - target)), name});
    output += name + "</color>";
    text.remove_prefix(end + LinkEnd.size());
  }
  output += text;
  return output;
}

std::vector<Rect> HyperlinkText::BoxesOf(const HyperlinkInfo& link) const {
  std::vector<Rect> boxes;
  for (const GlyphBox& glyph : text_->GlyphBoxes()) {
    if (glyph.offset < link.startIndex || glyph.offset >= link.endIndex) continue;
    // Y grows upwards, so a glyph whose top is no higher than the middle of the current box starts
    // a new line. With a box from 0 to 20, a top at 14 joins it and one at -5 opens another.
    if (boxes.empty() || glyph.box.max.y <= boxes.back().Centre().y) boxes.push_back(glyph.box);
    boxes.back() = {glm::min(boxes.back().min, glyph.box.min), glm::max(boxes.back().max, glyph.box.max)};
  }
  return boxes;
}

void HyperlinkText::OnBound() {
  text_->SetTakesTaps(true);
  OwnNode().GetOrAdd<PointerArea>()->Tapped.AddListener(this, &HyperlinkText::OnTap);
  m_OnHrefClick.AddListener(this, &HyperlinkText::OnHyperlinkTextInfo);
}

void HyperlinkText::OnTap(const PointerEvent& event) {
  const Vec2 point = OwnNode().FromCanvas(event.position);
  // Exact hits on all links are tried before the margin, so a neighbour's margin cannot take a tap
  // that lies on a link.
  for (const float margin : {0.f, TapMargin}) {
    for (const HyperlinkInfo& link : m_HrefInfos) {
      const auto isHit = [&](const Rect& box) {
        return Rect{box.min - margin, box.max + margin}.Contains(point);
      };
      // The target is copied because a listener that sets new text clears the list that `link` is
      // in.
      if (std::ranges::any_of(BoxesOf(link), isHit)) return m_OnHrefClick.Invoke(std::string(link.name));
    }
  }
}

void HyperlinkText::OnHyperlinkTextInfo(const std::string& info) {
  Util::OpenURL(info);
  Log::Info("超链接信息：{}", info);
}
