/*
 * Fills, clears and judges one row of letter cells. initItems has to run first, since the other
 * methods work on the itemlist that it builds. Typing moves the row's status from EMPTY to
 * FILLING, and setDoneStatus ends it at DONE, after which typing and deleting do nothing until
 * initItems or setStatus changes the status.
 */
#include "live/wordday/WordDayWord.h"

void WordDayWord::initItems() {
  // The cell list is rebuilt only when its size differs from the number of children; otherwise the
  // call just resets the cells.
  if (itemlist.size() != itemNode->Children().size()) {
    itemlist.clear();
    for (const Ref<Node>& child : itemNode->Children()) itemlist.push_back(WidgetOn<WordDayLetter>(child));
  }
  for (const Ref<WordDayLetter>& cell : itemlist) {
    cell->setChar("");
    cell->setStatus(LETTER_STATUS::EMPTY);
    cell->playAnim(LETTER_ANIM::IDLE);
  }
  status = WORD_STATUS::EMPTY;
}

void WordDayWord::setWord(const std::string& str) {
  // The shorter length bounds the loop: with five cells, "HI" fills two and leaves the other three
  // as they were. The row's own status does not change.
  for (size_t i = 0; i < std::min(str.size(), itemlist.size()); ++i) {
    itemlist[i]->setChar(std::string(1, str[i]));
    itemlist[i]->setStatus(LETTER_STATUS::NORMAL);
    itemlist[i]->playAnim(LETTER_ANIM::IDLE);
  }
}

void WordDayWord::fillChar(char letter) {
  if (status == WORD_STATUS::DONE) return;
  const Ref<WordDayLetter> cell = getEmptyLetter();
  if (!cell) return;
  cell->setChar(std::string(1, letter));
  cell->setStatus(LETTER_STATUS::NORMAL);
  cell->playAnim(LETTER_ANIM::ZOOM);
  status = WORD_STATUS::FILLING;
}

void WordDayWord::delLastChar() {
  if (status == WORD_STATUS::DONE) return;
  const Ref<WordDayLetter> cell = getLastFilledLetter();
  if (!cell) return;
  cell->setChar("");
  cell->setStatus(LETTER_STATUS::EMPTY);
  const auto isEmpty = [](const Ref<WordDayLetter>& item) { return item->status == LETTER_STATUS::EMPTY; };
  // A row goes back to EMPTY only with its last letter; "AB" without its B stays FILLING.
  if (std::ranges::all_of(itemlist, isEmpty)) status = WORD_STATUS::EMPTY;
}

std::string WordDayWord::getWordStr() const {
  std::string word;
  for (const Ref<WordDayLetter>& cell : itemlist) {
    if (cell->status == LETTER_STATUS::EMPTY) break;
    word += cell->charStr;
  }
  return word;
}

Ref<WordDayLetter> WordDayWord::getEmptyLetter() const {
  const auto found =
      std::ranges::find(itemlist, LETTER_STATUS::EMPTY, [](const auto& cell) { return cell->status; });
  return found == itemlist.end() ? nullptr : *found;
}

Ref<WordDayLetter> WordDayWord::getLastFilledLetter() const {
  const auto found = std::ranges::find(std::views::reverse(itemlist), LETTER_STATUS::NORMAL,
                                       [](const auto& cell) { return cell->status; });
  return found == std::views::reverse(itemlist).end() ? nullptr : *found;
}

void WordDayWord::setDoneStatus(const std::vector<LETTER_STATUS>& statuses, bool isAnim) {
  if (statuses.empty()) return;
  for (size_t i = 0; i < std::min(statuses.size(), itemlist.size()); ++i) {
    itemlist[i]->setStatus(statuses[i], isAnim ? LETTER_ANIM::TURN : LETTER_ANIM::IDLE);
  }
  if (isAnim) StartRoutine(PlayInTurn(LETTER_ANIM::TURN));
  // Set without waiting for the turns to play out, so typing is already blocked while they run.
  status = WORD_STATUS::DONE;
}

void WordDayWord::playWrongAnim() {
  for (const Ref<WordDayLetter>& cell : itemlist) cell->playAnim(LETTER_ANIM::SHAKE);
}

Task<> WordDayWord::PlayInTurn(LETTER_ANIM animation) {
  for (const Ref<WordDayLetter>& cell : itemlist) {
    // The wait comes first: at 0.2 s a cell, the first one plays after 0.2 s and the fifth after
    // about 1 s.
    co_await WaitSeconds(intervalTime);
    cell->playAnim(animation);
  }
}
