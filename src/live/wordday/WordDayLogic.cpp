/*
 * Picks the day's answer, judges guesses against it, records them and builds the text to share.
 * initData has to run before a guess is judged, since it sets the answer and starts a new board
 * when the saved one has a different answer. A guess goes through submitWord to checkWordStatus
 * and Judge, and a winning or last one goes on to gameOverAtLine. The board and the statistics
 * live in WordDayData, while the answer, the win flag and the table pointers are held in memory
 * here.
 */
#include "live/wordday/WordDayLogic.h"

#include "core/DateTimeUtil.h"
#include "data/tables/GameTable.h"
#include "data/tables/WordDayTables.h"
#include "live/wordday/WordDayData.h"
#include "services/native/NativeShare.h"
#include "track/LiveEvents.h"

namespace {

std::string_view SymbolOf(LETTER_STATUS status) {
  if (status == LETTER_STATUS::RIGHT) return "🟩";
  return status == LETTER_STATUS::CONTAIN ? "🟨" : "⬜";
}

}  // namespace

void WordDayLogic::Init() {
  // The table pointers stay null until this passes, and checkValid answers false while either is
  // null.
  if (!checkActive()) return;
  invalidTable = &GetTable<WordDayInvalidTable>();
  validTable = &GetTable<WordDayValidTable>();
}

bool WordDayLogic::checkActive() { return WordDayData::Get().TotalPlayedTimes > 0; }

bool WordDayLogic::IsFinishedToday() {
  return WordDayData::Get().LastPlayDay == DateTimeUtil::Now().DateKey();
}

// The sequence of answers runs backwards too, for a clock set before its first day.
void WordDayLogic::initAnswerStr() {
  const std::vector<WordDayValidElement>& answers = GetTable<WordDayValidTable>().GetAllElement();
  if (answers.empty()) throw Error("WordDayValid: expected at least one answer");
  const int day = (DateTimeUtil::Now().Date() - DateTime(2021, 6, 18)).Days();
  const int count = static_cast<int>(answers.size());
  // C++ gives a remainder the sign of the dividend, so count is added before the second one. With
  // 10 answers, day -3 gives -3, then 7; day 23 gives 3, then 13, then 3 again.
  aIndex = (day % count + count) % count;
  answerStr = Strings::Lower(answers[aIndex].Word);
}

void WordDayLogic::initData() {
  initAnswerStr();
  WordDayData& data = WordDayData::Get();
  // The same answer means the same board, so reopening keeps its guesses and typed letters. `win`
  // is not touched here; the panel works it out again as it replays the guesses.
  if (data.panelData.AnswerStr == answerStr) return;
  WordDayLevelStartTrackEvent{.WordDayLevelId = aIndex, .YmdDate = DateTimeUtil::Now().DateKey()}.Trigger();
  win = false;
  data.ResetLastPlayData();
  data.resetPanelData(answerStr);
}

bool WordDayLogic::openNewPlayerHelp() {
  // The exchange returns the old flag while clearing it, so the record is saved only when the flag
  // was still set.
  if (!std::exchange(WordDayData::Get().newPlayerHelp, false)) return false;
  WordDayData::Get().Save();
  return true;
}

std::vector<std::string> WordDayLogic::getSubmitWordStrList() const {
  return WordDayData::Get().panelData.SubmitWordStrList;
}

std::string WordDayLogic::getFillWordStr() const { return WordDayData::Get().panelData.FillWordStr; }

void WordDayLogic::fillWord(std::string word) {
  WordDayData::Get().panelData.FillWordStr = std::move(word);
  WordDayData::Get().Save();
}

bool WordDayLogic::checkValid(const std::string& word) const {
  const std::string key = Strings::Upper(word);
  return validTable && invalidTable && (invalidTable->HaveElement(key) || validTable->HaveElement(key));
}

WordDayLogic::Statuses WordDayLogic::checkWordStatus(const std::string& word, bool checkWin) {
  // The length test also protects Judge, which reads the answer at each position of the guess.
  if (word.size() != answerStr.size() || !checkValid(word)) return {};
  Statuses statuses = Judge(answerStr, word);
  if (checkWin)
    win = std::ranges::all_of(statuses, [](LETTER_STATUS status) { return status == LETTER_STATUS::RIGHT; });
  return statuses;
}

WordDayLogic::Statuses WordDayLogic::Judge(std::string_view answer, std::string_view guess) {
  Statuses statuses(guess.size(), LETTER_STATUS::WRONG);
  std::string unmatched;
  // The first pass marks exact matches and pools the answer's other letters; the second hands out
  // that pool from left to right. For the answer "apple" and the guess "poppy", the third letter
  // is RIGHT and the pool is "aple". The first "p" takes the pooled one and is CONTAIN, so the
  // fourth letter, also "p", finds none and stays WRONG.
  for (size_t i = 0; i < guess.size(); ++i) {
    if (guess[i] == answer[i]) {
      statuses[i] = LETTER_STATUS::RIGHT;
    } else {
      unmatched += answer[i];
    }
  }
  for (size_t i = 0; i < guess.size(); ++i) {
    const size_t spare = unmatched.find(guess[i]);
    if (statuses[i] == LETTER_STATUS::RIGHT || spare == unmatched.npos) continue;
    statuses[i] = LETTER_STATUS::CONTAIN;
    unmatched.erase(spare, 1);
  }
  return statuses;
}

WordDayLogic::Statuses WordDayLogic::submitWord(const std::string& word, int index, int last) {
  // This also sets `win`, which the end check below reads. A refused word leaves both `win` and
  // the record as they were.
  Statuses statuses = checkWordStatus(word, /*checkWin=*/true);
  if (statuses.empty()) return statuses;
  // The guess is saved together with the result, so that a killed game cannot be counted twice.
  WordDayPanelData& board = WordDayData::Get().panelData;
  // These letters are now a guess. Left here, they would be restored into the next row as well.
  if (board.FillWordStr == word) board.FillWordStr.clear();
  board.SubmitWordStrList.push_back(word);
  // The guess has to be in the list by now, because ending the game saves the record.
  if (win || index == last) gameOverAtLine(win, index);
  WordDayData::Get().Save();
  return statuses;
}

void WordDayLogic::gameOverAtLine(bool win, int index) const {
  if (win) {
    WordDayData::Get().GameWinAt(index);
  } else {
    WordDayData::Get().GameLose();
  }
  // A win in the row with index 2 is reported as step 3, a loss as step 0.
  WordDayLevelFinishTrackEvent{.WordDayLevelId = aIndex,
                               .YmdDate = DateTimeUtil::Now().DateKey(),
                               .IsSucc = win,
                               .StepNum = win ? index + 1 : 0}
      .Trigger();
}

std::string WordDayLogic::ShareText() {
  const std::vector<std::string> guesses = getSubmitWordStrList();
  std::string text = fmt::format("WordDay {} {}/6\n", aIndex, guesses.size());
  for (const std::string& guess : guesses) {
    // The check is off so that building the text does not change `win`.
    const Statuses statuses = checkWordStatus(guess, /*checkWin=*/false);
    for (const LETTER_STATUS status : statuses) text += SymbolOf(status);
    if (!statuses.empty()) text += '\n';
  }
  return text;
}

void WordDayLogic::onShare() { NativeShare::Share("Quillmere", ShareText(), /*screenShot=*/false); }
