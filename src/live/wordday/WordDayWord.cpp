#include "live/wordday/WordDayWord.h"

namespace {

constexpr float intervalTime = 0.2f;

}  // namespace

void WordDayWord::initItems() {
  wordStr.clear();
  isDone_ = false;
  for (const Ref<WordDayLetter>& cell : itemNode) {
    cell->setStatus(LETTER_STATUS::EMPTY);
    cell->playAnim(LETTER_ANIM::IDLE);
  }
}

bool WordDayWord::Append(char letter) {
  if (isDone_ || wordStr.size() == itemNode.size()) return false;
  itemNode[wordStr.size()]->setChar(std::string(1, letter));
  itemNode[wordStr.size()]->setStatus(LETTER_STATUS::NORMAL);
  wordStr += letter;
  return true;
}

void WordDayWord::setWord(const std::string& word) {
  for (const char letter : word) Append(letter);
}

void WordDayWord::fillChar(char letter) {
  if (Append(letter)) itemNode[wordStr.size() - 1]->playAnim(LETTER_ANIM::ZOOM);
}

void WordDayWord::delLastChar() {
  if (isDone_ || wordStr.empty()) return;
  wordStr.pop_back();
  itemNode[wordStr.size()]->setStatus(LETTER_STATUS::EMPTY);
}

void WordDayWord::setDoneStatus(const std::vector<LETTER_STATUS>& statuses, bool isAnim) {
  isDone_ = true;
  for (size_t i = 0; i < std::min(statuses.size(), itemNode.size()); ++i) {
    itemNode[i]->setStatus(statuses[i], isAnim ? LETTER_ANIM::TURN : LETTER_ANIM::IDLE);
  }
  if (isAnim) StartRoutine(PlayInTurn(LETTER_ANIM::TURN));
}

void WordDayWord::playWrongAnim() {
  for (const Ref<WordDayLetter>& cell : itemNode) cell->playAnim(LETTER_ANIM::SHAKE);
}

Task<> WordDayWord::PlayInTurn(LETTER_ANIM animation) {
  for (const Ref<WordDayLetter>& cell : itemNode) {
    co_await WaitSeconds(intervalTime);
    cell->playAnim(animation);
  }
}
