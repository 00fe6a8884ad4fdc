#include "live/wordday/WordDayPanel.h"

#include "live/wordday/WordDayLogic.h"

namespace {

constexpr float CelebrationDelay = 1.5f;
constexpr float StatisticsAfterWin = 4.5f;
constexpr float StatisticsAfterLoss = 2;
constexpr float StatisticsAfterRestore = 0.5f;

}  // namespace

void WordDayPanel::OnBound() {
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::string label(1, letter);
    const Ref<WordDayKey> key = keyList[letter] = FindWidget<WordDayKey>(this, label);
    key->item->setChar(label);
    key->btn->OnClick(this, [this, label] { onKeyClick(label); });
  }
  submit->OnClick(this, [this] { onKeyClick("submit"); });
  back->OnClick(this, [this] { onKeyClick("back"); });
}

void WordDayPanel::startWordDay() {
  for (const Ref<WordDayWord>& row : wordNode) row->initItems();
  for (const auto& [letter, key] : keyList) key->setStatus(LETTER_STATUS::NORMAL);
  currentWord = 0;
  WordDayLogic::Instance().initData();
  loadedFillWordList();
}

void WordDayPanel::loadedFillWordList() {
  const WordDayLogic& logic = WordDayLogic::Instance();
  for (const std::string& guess : logic.getSubmitWordStrList()) {
    const WordDayLogic::Statuses statuses = logic.checkWordStatus(guess);
    if (statuses.empty() || !currentWord) continue;
    wordNode[*currentWord]->setWord(guess);
    ShowVerdict(statuses, /*isAnim=*/false);
  }
  if (currentWord) wordNode[*currentWord]->setWord(logic.getFillWordStr());
}

void WordDayPanel::onKeyClick(const std::string& keyStr) {
  if (!currentWord) return;
  if (keyStr == "submit") return Submit();
  WordDayLogic& logic = WordDayLogic::Instance();
  WordDayWord& row = *wordNode[*currentWord];
  if (keyStr == "back") {
    row.delLastChar();
  } else if (row.getWordStr().size() >= logic.getAnswerStr().size()) {
    tips->showTips("Press Enter to confirm");
  } else {
    row.fillChar(keyStr.front());
  }
  logic.fillWord(row.getWordStr());
}

void WordDayPanel::Submit() {
  WordDayLogic& logic = WordDayLogic::Instance();
  WordDayWord& row = *wordNode[*currentWord];
  if (row.getWordStr().size() < logic.getAnswerStr().size()) return;
  const WordDayLogic::Statuses statuses =
      logic.submitWord(row.getWordStr(), *currentWord, wordNode.size() - 1);
  if (!statuses.empty()) return ShowVerdict(statuses, /*isAnim=*/true);
  tips->showTips("Not in word list");
  row.playWrongAnim();
}

void WordDayPanel::ShowVerdict(const std::vector<LETTER_STATUS>& statuses, bool isAnim) {
  WordDayWord& row = *wordNode[*currentWord];
  row.setDoneStatus(statuses, isAnim);
  updateKeyBoardStatus(row.getWordStr(), statuses);
  checkGameOver(row.getWordStr(), isAnim);
}

void WordDayPanel::updateKeyBoardStatus(const std::string& guess,
                                        const std::vector<LETTER_STATUS>& statuses) {
  for (size_t i = 0; i < guess.size(); ++i) {
    if (const auto key = keyList.find(guess[i]); key != keyList.end()) key->second->Learn(statuses[i]);
  }
}

void WordDayPanel::checkGameOver(const std::string& guess, bool isAnim) {
  const bool win = guess == WordDayLogic::Instance().getAnswerStr();
  if (win || *currentWord + 1 == wordNode.size()) return doGameOver(win, isAnim);
  ++*currentWord;
}

void WordDayPanel::doGameOver(bool win, bool isAnim) {
  if (win && isAnim) sequence = Celebrate(wordNode[*currentWord]);
  currentWord.reset();
  const float afterPlay = win ? StatisticsAfterWin : StatisticsAfterLoss;
  gameOverActionDelay.Invoke(isAnim ? afterPlay : StatisticsAfterRestore);
}

Task<> WordDayPanel::Celebrate(Ref<WordDayWord> row) {
  co_await WaitSeconds(CelebrationDelay);
  row->playCompleteAnim();
}
