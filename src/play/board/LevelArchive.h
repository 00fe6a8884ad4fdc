#pragma once

#include "data/save/Storage.h"
#include "live/midweek/MidWeekKind.h"
#include "live/race/WeekendActivityType.h"
#include "play/board/WordItemData.h"

// One archived cell.
struct DicVecAndWordItemCtrl {
  float X = 0;
  float Y = 0;
  WordItemData value;
  MEMBERS(DicVecAndWordItemCtrl, X, Y, value);
};

// The board of the level in progress, from which it is resumed.
class LevelArchive : public MainRecord<LevelArchive> {
 public:
  struct Board {
    WordItemList cells;
    LetterCounts tray;
    std::optional<Vec2> selected;
    std::string currentWord;
    std::optional<Vec2> butterfly;
  };

  int Version = 1;
  std::vector<DicVecAndWordItemCtrl> WordItemCtrlList;
  OrderedMap<std::string, int> ChooseItemCtrlsList;  // Letters left on each tray button.
  OrderedMap<std::string, int> BoardNumDic;          // Boards left on each word.
  Vec2 NowSeleWordCtrlPos{0};
  Vec2 NowButterChooseWord{0};
  std::optional<std::string> LevelDataMD5Code;  // Of the map; none or empty when there is nothing to resume.
  std::optional<std::string> NowChooseWord;
  int RaceGetNum = 0;
  int MidWeekGetNum = 0;
  int NoClearWrongCount = 0;
  int SaveCombo = 0;
  WeekendActivityType m_WeekendActivityType = WeekendActivityType::None;
  MidWeekKind WeekMidType = MidWeekKind::None;
  bool ThisLevelError = false;
  int DataContinuouNum = 0;         // The combo counter.
  std::vector<Vec2> HintsInFlight;  // Paid for; their letters are locked in as the board resumes.
  MEMBERS(LevelArchive, Version, WordItemCtrlList, ChooseItemCtrlsList, BoardNumDic, NowSeleWordCtrlPos,
          NowButterChooseWord, LevelDataMD5Code, NowChooseWord, RaceGetNum, MidWeekGetNum, NoClearWrongCount,
          SaveCombo, m_WeekendActivityType, WeekMidType, ThisLevelError, DataContinuouNum, HintsInFlight);

  // Copies the board in, and out again. A position that the board lacks keeps its earlier value.
  void Eecode(const Board& board, std::string digest);
  Board Decode() const;
  // Whether it holds an unfinished board of the map with this digest.
  bool CanResume(const std::string& digest) const;

  void AfterLoad() override;
  // Saved at every tap, and cheap to lose.
  Files::Durability SaveDurability() const override { return Files::Durability::Cached; }

 private:
  bool IsCompleted() const;
};
