#include "live/wordday/WordDayItem.h"

namespace {

struct Look {
  const char* sprite;
  Color text;
};
constexpr Color Ink = Color::Hex(0x22335B);
constexpr Color White;
// By LETTER_STATUS.
constexpr Look Looks[] = {{"kit/tile-paper", Ink},
                          {"kit/tile-paper", Ink},
                          {"kit/tile-go", White},
                          {"kit/tile-gold", Ink},
                          {"WordDay/tile-wrong", White}};

}  // namespace

void WordDayItem::setBgByStatus(LETTER_STATUS status) {
  const Look& look = Looks[static_cast<int>(status)];
  bg->SetSprite(look.sprite);
  text->SetColor(look.text);
  RightMark->SetActive(status == LETTER_STATUS::RIGHT);
  ContainMark->SetActive(status == LETTER_STATUS::CONTAIN);
}
