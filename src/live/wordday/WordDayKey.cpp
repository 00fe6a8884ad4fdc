/*
 * Passes a key's label and verdict on to its item, with one-character labels drawn as text and
 * longer ones as icons.
 */
#include "live/wordday/WordDayKey.h"

void WordDayKey::setChar(const std::string& label) {
  charStr = label;
  if (label.size() < 2) {
    item->setChar(label);
  } else {
    item->setIcon(label);
  }
}

void WordDayKey::setStatus(KEY_STATUS newStatus) {
  status = newStatus;
  item->setBgByStatusIndex(static_cast<int>(status));
}
