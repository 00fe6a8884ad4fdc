/*
 * Draws the face of a cell or key as a letter or an icon and colours it by index. The label kept
 * in charStr decides whether the colouring applies.
 */
#include "live/wordday/WordDayItem.h"

namespace {

constexpr int RightIndex = 1;
constexpr int ContainIndex = 2;

}  // namespace

void WordDayItem::setChar(const std::string& letter) {
  charStr = letter;
  icon->SetActive(false);
  text->SetActive(true);
  text->SetText(Strings::Upper(letter));
}

void WordDayItem::setIcon(const std::string& label) {
  charStr = label;
  text->SetActive(false);
  icon->SetActive(false);
  if (label == "submit") setIconByIndex(0);
  if (label == "back") setIconByIndex(1);
}

void WordDayItem::setIconByIndex(int index) {
  if (iconList.empty()) return;
  const bool isKnown = index >= 0 && index < static_cast<int>(iconList.size());
  icon->SetSprite(iconList[isKnown ? index : 0]);
  icon->SetActive(true);
}

void WordDayItem::setBgByStatusIndex(int index) {
  // The length tells a command from a letter: "back" has four characters and stops here, while "a"
  // goes on.
  if (charStr.size() > 1) return;
  const auto isIn = [index](const auto& list) { return index >= 0 && index < static_cast<int>(list.size()); };
  if (!spriteList.empty()) setBg(spriteList[isIn(spriteList) ? index : 0]);
  // Out of range, the sprite falls back to the first of its list but the text colour to the last.
  if (!tColorList.empty()) text->SetColor(isIn(tColorList) ? tColorList[index] : tColorList.back());
  RightMark->SetActive(index == RightIndex);
  ContainMark->SetActive(index == ContainIndex);
}
