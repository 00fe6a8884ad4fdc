/*
 * Keeps one level's map and the shared cells made from it. Loading parses the text and empties the
 * cell list; the first GetWordDatList after that builds the cells for the player's difficulty. The
 * lookups by position or word search the same list, so they find cells only once it is filled.
 */
#include "play/board/LoadTestDta.h"

#include "play/BattleData.h"
#include "play/levels/LevelDiffAutoAdaptor.h"

LoadTestDta& LoadTestDta::Instance() {
  static LoadTestDta instance;
  return instance;
}

void LoadTestDta::LoadDataByName(std::string text) {
  // Parsing comes first: if it throws, the earlier map, text and cells all stay as they were.
  Data = LevelData1::Parse(text);
  AllMsg = std::move(text);
  WordItemDataList.clear();
}

int LoadTestDta::Difficulty() {
  return LevelDiffAutoAdaptor::Instance().GetDiffIdx(BattleData::Instance().IsDailyChallenge());
}

const WordItemList& LoadTestDta::GetWordDatList() {
  // A list that is already filled comes back as it stands, even if the player's difficulty has
  // changed since.
  return WordItemDataList.empty() ? BuildCells(Difficulty()) : WordItemDataList;
}

const WordItemList& LoadTestDta::BuildCells(int difficulty) {
  if (difficulty < 0 || difficulty >= std::ssize(Data.Prelist)) {
    throw Error("level map: expected a variant for difficulty {}", difficulty);
  }
  WordItemDataList.clear();
  for (const WordInfo& word : Data.wordInfosList) AddCellsOf(word);
  for (const wordpos& shown : Data.Prelist[difficulty]) {
    // A shown position that no word runs through is passed over.
    if (const auto cell = CellAt(Vec2(shown.x, shown.y))) cell->IsLock = true;
  }
  return WordItemDataList;
}

void LoadTestDta::AddCellsOf(const WordInfo& word) {
  for (int i = 0; i < std::ssize(word.w); ++i) {
    // The first word to reach a position makes its cell, and a crossing word only adds itself to
    // OwnWords. With CAT across from (0, 0) and TOP down from (2, 0), the T at (2, 0) is one cell
    // that lists both.
    auto cell = CellAt(word.PosOf(i));
    if (!cell) {
      cell = WordItemDataList.emplace_back(std::make_shared<WordItemData>());
      cell->Pos = word.PosOf(i);
      cell->Word = word.w[i];
    }
    if (!cell->BelongsTo(word.w)) cell->OwnWords.push_back(word.w);
  }
}

std::shared_ptr<WordItemData> LoadTestDta::CellAt(Vec2 pos) const {
  const auto found =
      std::ranges::find_if(WordItemDataList, [&](const auto& cell) { return cell->Pos == pos; });
  return found == WordItemDataList.end() ? nullptr : *found;
}

LetterCounts LoadTestDta::GetUnuseWord() const {
  LetterCounts letters;
  for (const auto& cell : WordItemDataList) {
    if (!cell->IsLock) ++letters[cell->Word];
  }
  return letters;
}

const std::string& LoadTestDta::Digest() const {
  // The text itself is the key of the cache, so a newly loaded map is hashed at the next call.
  if (!digest_ || digest_->text != AllMsg) digest_ = {AllMsg, Crypto::Md5(AllMsg)};
  return digest_->digest;
}

const WordInfo* LoadTestDta::GetWordInfoByName(std::string_view word) const {
  const auto found = std::ranges::find(Data.wordInfosList, word, &WordInfo::w);
  return found == Data.wordInfosList.end() ? nullptr : &*found;
}

std::vector<std::string> LoadTestDta::GetWordsByPos(Vec2 pos) const {
  const auto cell = CellAt(pos);
  return cell ? cell->OwnWords : std::vector<std::string>();
}

WordItemList LoadTestDta::GetWordsByName(std::string_view word) const {
  const WordInfo* info = GetWordInfoByName(word);
  if (!info) throw Error("expected the word \"{}\" in the level map", word);
  WordItemList cells;
  for (int i = 0; i < std::ssize(word); ++i) {
    // Positions without a cell are skipped, so the result is empty while no cells are built.
    if (auto cell = CellAt(info->PosOf(i))) cells.push_back(std::move(cell));
  }
  return cells;
}

OrderedMap<std::string, WordItemList> LoadTestDta::GetWorldsDictionary() const {
  OrderedMap<std::string, WordItemList> words;
  for (const WordInfo& word : Data.wordInfosList) words.emplace(word.w, GetWordsByName(word.w));
  return words;
}
