/*
 * Runs the board and its drawn keyboard. startWordDay resets the rows and keys, lets the logic
 * load the day, then replays the saved guesses through the same judging and key colouring as live
 * play. After that, key presses go to currentWord, the row being filled, and Submit passes its
 * word to the logic, shows the verdict and moves to the next row or ends the game. A null
 * currentWord makes onKeyClick ignore input, which is how a finished game stays closed.
 */
#include "live/wordday/WordDayPanel.h"

#include "live/wordday/WordDayLogic.h"

namespace {

// One label a key, line after line.
constexpr std::array KeyLines{"q w e r t y u i o p", "a s d f g h j k l", "submit z x c v b n m back"};

constexpr float PauseBeforeCelebrating = 1.5f;
constexpr float StatisticsAfterWin = 4.5f;
constexpr float StatisticsAfterLoss = 2;
constexpr float StatisticsAfterRestore = 0.5f;

bool IsAllRight(const WordDayWord& row) {
  // The emptiness test is needed because all_of is true for an empty range.
  return !row.itemlist.empty() && std::ranges::all_of(row.itemlist, [](const Ref<WordDayLetter>& cell) {
    return cell->status == LETTER_STATUS::RIGHT;
  });
}

}  // namespace

void WordDayPanel::OnBound() {
  initWordPanel();
  initKeyBoard();
}

void WordDayPanel::initWordPanel() {
  for (const Ref<Node>& row : wordNode->Children()) wordList.push_back(WidgetOn<WordDayWord>(row));
}

void WordDayPanel::initKeyBoard() {
  std::vector<std::string> labels;
  for (const char* line : KeyLines) std::ranges::move(Strings::Split(line, ' '), std::back_inserter(labels));
  for (const Ref<Node>& line : keyLineList) {
    for (const Ref<Node>& key : line->Children()) keyList.push_back(WidgetOn<WordDayKey>(key));
  }
  // Labels are matched to keys by position, 10, 9 and 9 to a line. A layout without exactly 28
  // keys is refused here, before the loop below could run past either list.
  if (keyList.size() != labels.size()) {
    throw Error("WordDayPanel: expected {} keys, found {}", labels.size(), keyList.size());
  }
  for (size_t i = 0; i < labels.size(); ++i) {
    keyList[i]->setChar(labels[i]);
    keyList[i]->action = [this](const std::string& label) { onKeyClick(label); };
  }
}

void WordDayPanel::startWordDay() {
  for (const Ref<WordDayWord>& row : wordList) row->initItems();
  for (const Ref<WordDayKey>& key : keyList) {
    key->btn->OnClick(key.Get(), &WordDayKey::onBtnClick);
    key->setChar(key->charStr);
    key->setStatus(KEY_STATUS::NORMAL);
  }
  // initData may choose a new answer and empty the board, so it comes before the answer is read
  // and the guesses are restored.
  WordDayLogic::Instance().initData();
  answerWord = WordDayLogic::Instance().getAnswerStr();
  loadedFillWordList();
}

void WordDayPanel::loadedFillWordList() {
  WordDayLogic& logic = WordDayLogic::Instance();
  const std::vector<std::string> guesses = logic.getSubmitWordStrList();
  for (size_t i = 0; i < std::min(guesses.size(), wordList.size()); ++i) {
    if (guesses[i].size() != answerWord.size()) continue;
    // `win` is not saved, so it is rebuilt from the guesses. No guess is taken after a winning
    // one, so the last result stands.
    const WordDayLogic::Statuses statuses = logic.checkWordStatus(guesses[i], /*checkWin=*/true);
    if (statuses.empty()) continue;
    wordList[i]->setWord(guesses[i]);
    wordList[i]->setDoneStatus(statuses, /*isAnim=*/false);
    updateKeyBoardStatus(guesses[i], statuses);
    checkGameOver(/*isAnim=*/false);
  }
  const std::string typed = logic.getFillWordStr();
  // The typed letters belong to the row after the guesses: with 2 guesses that is wordList[2], and
  // with all rows used there is none. FILLING lets startFillWord pick the row and the back key
  // delete from it.
  if (!typed.empty() && guesses.size() < wordList.size()) {
    wordList[guesses.size()]->setWord(typed);
    wordList[guesses.size()]->setStatus(WORD_STATUS::FILLING);
  }
  startFillWord();
}

void WordDayPanel::startFillWord() {
  // After a win there are still unused rows, so without this return the search would open one of
  // them for input.
  if (WordDayLogic::Instance().win) return;
  const auto found = std::ranges::find_if(wordList, [](const Ref<WordDayWord>& row) {
    return row->status == WORD_STATUS::EMPTY || row->status == WORD_STATUS::FILLING;
  });
  currentWord = found == wordList.end() ? nullptr : *found;
}

void WordDayPanel::onKeyClick(const std::string& keyStr) {
  if (!currentWord) return;
  // Submitting must not reach fillWord below: it would save letters over the ones submitWord has
  // just cleared, and currentWord may be null by then.
  if (keyStr == "submit") return Submit();
  if (keyStr == "back") {
    if (currentWord->status != WORD_STATUS::FILLING) return;
    currentWord->delLastChar();
  } else {
    if (currentWord->status == WORD_STATUS::DONE) return;
    if (currentWord->getWordStr().size() >= answerWord.size()) {
      playFilledFullAnim();
    } else {
      currentWord->fillChar(keyStr.front());
    }
  }
  // Saved at each key, so that a half-typed word is there again at the next opening.
  WordDayLogic::Instance().fillWord(currentWord->getWordStr());
}

void WordDayPanel::Submit() {
  const std::string word = currentWord->getWordStr();
  const int index = static_cast<int>(std::ranges::find(wordList, currentWord) - wordList.begin());
  const WordDayLogic::Statuses statuses =
      WordDayLogic::Instance().submitWord(word, index, static_cast<int>(wordList.size()) - 1);
  // No statuses means the word was refused and nothing was recorded. A word that is too short is
  // passed over silently, while a full-length one gets the tip and the row's animation.
  if (statuses.empty()) {
    if (currentWord->status != WORD_STATUS::FILLING || word.size() != answerWord.size()) return;
    playWrongAnim();
    return currentWord->playWrongAnim();
  }
  currentWord->setDoneStatus(statuses, /*isAnim=*/true);
  updateKeyBoardStatus(word, statuses);
  // This looks for DONE rows, so the row's verdict must be set first.
  checkGameOver(/*isAnim=*/true);
}

// A key keeps its first colour, except that a contained letter may turn out right.
void WordDayPanel::updateKeyBoardStatus(const std::string& guess,
                                        const std::vector<LETTER_STATUS>& statuses) {
  for (size_t i = 0; i < std::min(guess.size(), statuses.size()); ++i) {
    const auto key = std::ranges::find(keyList, std::string(1, guess[i]), &WordDayKey::charStr);
    if (key == keyList.end()) continue;
    // LETTER_STATUS has EMPTY in front, so its values are one higher: CONTAIN is 3 there and 2 in
    // KEY_STATUS.
    const auto verdict = static_cast<KEY_STATUS>(static_cast<int>(statuses[i]) - 1);
    const bool isBetter = (*key)->status == KEY_STATUS::CONTAIN && verdict == KEY_STATUS::RIGHT;
    if ((*key)->status == KEY_STATUS::NORMAL || isBetter) (*key)->setStatus(verdict);
  }
}

void WordDayPanel::checkGameOver(bool isAnim) {
  if (!WordDayLogic::Instance().win) {
    // Searching from the bottom finds the lowest judged row, and the game is lost only if that is
    // the last one. With the first 3 of 6 rows done it finds the third, and play goes on.
    const auto done =
        std::ranges::find(std::views::reverse(wordList), WORD_STATUS::DONE, &WordDayWord::status);
    if (done == std::views::reverse(wordList).end() || *done != wordList.back()) return startFillWord();
  }
  doGameOver(isAnim);
}

void WordDayPanel::doGameOver(bool isAnim) {
  // Cleared first, so that keys do nothing while the celebration and the delay run.
  currentWord = nullptr;
  const auto winner =
      std::ranges::find_if(wordList, [](const Ref<WordDayWord>& row) { return IsAllRight(*row); });
  const bool win = WordDayLogic::Instance().win;
  // Only a win just played is celebrated, not a restored one. The task is kept so that
  // killSequence can stop it when the screen closes.
  if (win && isAnim && winner != wordList.end()) sequence = Celebrate(*winner);
  // The delay runs alongside the celebration, not after it. Of the 4.5 seconds after a win, 1.5
  // are the pause, which leaves 3 for the animation.
  const float afterPlay = win ? StatisticsAfterWin : StatisticsAfterLoss;
  gameOverActionDelay.Invoke(isAnim ? afterPlay : StatisticsAfterRestore);
}

Task<> WordDayPanel::Celebrate(Ref<WordDayWord> winner) {
  co_await WaitSeconds(PauseBeforeCelebrating);
  winner->playCompleteAnim();
}
