#pragma once

#include "live/wordday/WordDayItem.h"

enum class LETTER_ANIM { IDLE, ZOOM, TURN, JUMP, SHAKE };

// One cell of a row.
class WordDayLetter : public Script {
 public:
  void setChar(const std::string& letter) {
    charStr = letter;
    item->setChar(charStr);
  }

  // With TURN the cell keeps its look until the flip has it edge-on.
  void setStatus(LETTER_STATUS newStatus, LETTER_ANIM animation = LETTER_ANIM::IDLE) {
    status = newStatus;
    if (animation != LETTER_ANIM::TURN) updateItemStatus();
  }

  void playAnim(LETTER_ANIM type) { anim->Play(animList.at(static_cast<int>(type))); }

  // Set through setChar and setStatus.
  std::string charStr;
  LETTER_STATUS status = LETTER_STATUS::EMPTY;

 private:
  void OnBound() override { anim->OnEvent("updateItemStatus", this, &WordDayLetter::updateItemStatus); }

  void updateItemStatus() {
    emptyNode->SetActive(status == LETTER_STATUS::EMPTY || status == LETTER_STATUS::NORMAL);
    charNode->SetActive(status != LETTER_STATUS::EMPTY);
    if (status != LETTER_STATUS::EMPTY) item->setBgByStatusIndex(static_cast<int>(status) - 1);
  }

  WIDGET(Node, emptyNode);
  WIDGET(Node, charNode);
  WIDGET(WordDayItem, item);
  WIDGET_AT(Animator, anim, ".");
  // By LETTER_ANIM.
  std::array<const char*, 5> animList{"Idle", "Zoom", "Turn", "Jump", "Shake"};
};
