#pragma once

#include "live/wordday/WordDayItem.h"

enum class LETTER_ANIM { IDLE, ZOOM, TURN, JUMP, SHAKE };

// One cell of a row.
class WordDayLetter : public Script {
 public:
  void setChar(const std::string& letter) { item->setChar(letter); }

  // With TURN the cell keeps its look until the flip has it edge-on.
  void setStatus(LETTER_STATUS newStatus, LETTER_ANIM animation = LETTER_ANIM::IDLE) {
    status = newStatus;
    if (animation != LETTER_ANIM::TURN) updateItemStatus();
  }

  void playAnim(LETTER_ANIM type) {
    constexpr std::array animList{"Idle", "Zoom", "Turn", "Jump", "Shake"};
    anim->Play(animList[static_cast<int>(type)]);
  }

 private:
  void OnBound() override { anim->OnEvent("updateItemStatus", this, &WordDayLetter::updateItemStatus); }

  void updateItemStatus() {
    emptyNode->SetActive(status == LETTER_STATUS::EMPTY || status == LETTER_STATUS::NORMAL);
    item->SetActive(status != LETTER_STATUS::EMPTY);
    item->setBgByStatus(status);
  }

  WIDGET(Node, emptyNode);
  WIDGET(WordDayItem, item);
  WIDGET_AT(Animator, anim, ".");
  LETTER_STATUS status = LETTER_STATUS::EMPTY;
};
