/*
 * Fixture for the board tests: it starts a game with a known player, puts a small map in place of
 * the shipped ones and enters a level on it. Open does all of this once; after it, UseMap and
 * Enter can be repeated to change the map or come back to the board. Tap and Type then play, and
 * Grid, Tray and Selected turn the state of the board into short strings to compare.
 */
#pragma once

#include "core/AppConfig.h"
#include "core/GameConfig.h"
#include "data/save/SecurityUtil.h"
#include "data/tables/LevelHelp.h"
#include "data/tables/LevelTables.h"
#include "play/BattleData.h"
#include "play/board/GameLogicCtrl.h"
#include "support/GameTest.h"

// Plays a map of the test's own as level 11, with every guide already seen. The usual one is
//
//   C A T       0 1 2
//   O . O       3 . 5
//   W . P A N   4 . 6 7 8
//
// with the cells' names on the right.
class BoardTest : public GameTest {
 protected:
  // Open writes the same number into the player's record as a literal, so the two must change
  // together.
  static constexpr int Level = 11;
  // The letters run from x, y to the right with d 1 and downwards with d 0.
  static constexpr char Words[] = R"([{"w":"CAT","x":0,"y":0,"d":1}, {"w":"COW","x":0,"y":0,"d":0},
                                      {"w":"TOP","x":2,"y":0,"d":0}, {"w":"PAN","x":2,"y":2,"d":1}])";

  // The variant fills all four difficulties, so the one the game picks makes no difference.
  // Doubled braces are literal ones for fmt; those inside Words are inserted as they are and need
  // no doubling.
  static std::string MapOf(LevelType type = LevelType::Normal, std::string_view variant = R"({"pre":[]})") {
    return fmt::format(R"({{"width":5,"height":3,"t":{0},"wordInfos":{1},"diff":[{2},{2},{2},{2}]}})",
                       static_cast<int>(type), Words, variant);
  }

  // The second record is laid over the first key by key: giving just HintNum 1 keeps the 200
  // coins.
  void Open(const std::string& map = MapOf(), const std::string& player = "{}") {
    Start({.players = {"regular",
                       R"({"PlayerData": {"Level": 11, "Cash": 200, "HintNum": 2, "SuperHintNum": 2}})",
                       player}});
    Wait(3);
    UI::Instance().RemAllChild(UI::MIDDLE);
    UseMap(map);
    Enter();
  }

  static void UseMap(const std::string& map) {
    const Path folder = Files::DataFolder() / "overlay";
    // Each slot of both blocks gets the same map, so neighbouring levels, such as 10 and 12, play
    // it too.
    const std::vector entries(LevelHelp::MapsPerBlock, SecurityUtil::Encrypt(map, AppConfig::Keys::Table()));
    for (const char* block : {"0.txt", "1.txt"}) {
      Files::Write(folder / "Level" / std::to_string(GameConfig::TableGroup()) / "Level" / block,
                   Strings::Join(entries, ","));
    }
    Resources::SetOverlay(folder);
  }

  // The level entered and the player's own progress are set apart, which makes a lower level a
  // replay. The chapter spans levels 1 to 20.
  void Enter(int level = Level) {
    BattleData& battle = BattleData::Instance();
    battle.NowLevelData = std::make_shared<LevelElement>(LevelElement{.Id = level, .Theme = "Test"});
    battle.NowChallengeChapter =
        std::make_shared<ChapterElement>(ChapterElement{.Id = 2, .BeginLevel = 1, .EndLevel = 20});
    battle.nowlevel = PlayerData::Get().Level;
    StartBoard();
  }

  // Started paused, so that no pop-up comes between.
  void StartBoard() {
    Board().SetAniSpeed(0);
    Board().StartModule();
    Board().SetAniSpeed(1);
    Wait(2);
  }

  static GameLogicCtrl& Board() { return GameLogicCtrl::Get(); }
  static GameLogicCtrl::Cell Cell(int index) { return Board().WordItemCtrlList.at(index); }
  // Needs a selected cell.
  static std::string Selected() { return Board().NowSeleWordCtrl->GetNode()->Name(); }

  // The default pause lets a letter land; tests that want it still in flight pass 0.
  void Tap(const std::string& name, double pause = 0.6) {
    Do("tap GameLogicCtrlPanel/" + name);
    Wait(pause);
  }
  // Takes capitals, as in the names of the letter buttons, and each letter must still be in the
  // tray.
  void Type(std::string_view letters) {
    for (const char letter : letters) Tap(std::string("Letter") + letter);
  }

  // In board order: locked letters in capitals, entered ones small, "." for a gap and "#" for a board.
  static std::string Grid() {
    std::string grid;
    for (const auto& cell : Board().WordItemCtrlList) {
      if (cell->IsEmpty()) {
        grid += cell->IsCovered() ? '#' : '.';
      } else {
        grid += cell->IsEntered() ? Strings::Lower(cell->NowWord()) : cell->NowWord();
      }
    }
    return grid;
  }

  static std::string Tray() {
    std::string tray;
    // Repeats a letter as often as it is left, so two A's give "AA" and a used-up letter gives
    // nothing.
    for (const auto& [letter, button] : Board().ChooseItemCtrlsList) tray.append(button->NumCount, letter[0]);
    return tray;
  }
};
