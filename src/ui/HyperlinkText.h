#pragma once

#include "core/Prelude.h"

// Lets the Text of its node carry links, written <a href=target>name</a>, which open in the browser.
class HyperlinkText : public Script {
 public:
  // With the link's target.
  using HrefClickEvent = Signal<const std::string&>;

  struct HyperlinkInfo {
    // The bytes of the output text that the link's name takes up.
    size_t startIndex = 0, endIndex = 0;
    // The target.
    std::string name;
    std::string showname;
  };

  static std::string GetHyperlinkInfo(std::string_view mLink, std::string_view mName);
  // Records the links and answers the text with each in the accent colour.
  std::string GetOutputText(std::string_view outputText);
  void SetText(std::string_view markup) { text_->SetText(GetOutputText(markup)); }

  const std::vector<HyperlinkInfo>& Links() const { return m_HrefInfos; }
  // One for each line that the link's name is on, around the node's pivot.
  std::vector<Rect> BoxesOf(const HyperlinkInfo& link) const;

  HrefClickEvent& onHrefClick() { return m_OnHrefClick; }
  // Never read: links are shown by their colour alone.
  Ref<Text> underline;

 private:
  void OnBound() override;
  void OnTap(const PointerEvent& event);
  void OnHyperlinkTextInfo(const std::string& info);

  WIDGET_AT(Text, text_, ".");
  std::vector<HyperlinkInfo> m_HrefInfos;
  HrefClickEvent m_OnHrefClick;
};
