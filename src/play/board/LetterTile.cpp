/*
 * Draws a letter over a named background sprite, and hides either part when its text is empty.
 */
#include "play/board/LetterTile.h"

#include "play/board/GameLogicCtrl.h"

namespace {

constexpr Color Ink = Color::Hex(0x22335B);

}  // namespace

void LetterTile::SetIcon(const std::string& letter) {
  Icon->SetActive(!letter.empty());
  Icon->SetText(Strings::Upper(letter));
}

void LetterTile::SetbgIcon(std::string_view name) {
  BG->SetEnabled(!name.empty());
  if (name.empty()) return;
  // The empty background has no iced form; an iced "LockBG" loads "BattleUI/CakeLockBG".
  const bool isIced = name != EmptyBackground && GameLogicCtrl::Get().FeedsCake();
  BG->SetSprite(fmt::format("BattleUI/{}{}", isIced ? "Cake" : "", name));
  Icon->SetColor(name == EnteredBackground ? Ink : Color());
}
