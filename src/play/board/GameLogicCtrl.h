#pragma once

#include "core/SeededRandom.h"
#include "live/midweek/MidWeekKind.h"
#include "play/board/Aid.h"
#include "play/board/BattleUIView.h"
#include "play/board/LevelData1.h"
#include "progression/cards/CardData.h"
#include "ui/ScreenModule.h"

class LevelArchive;

// The board: plays the level that BattleData describes. Its body is split by topic, as the sections below.
// Whatever it starts for a level runs as a routine of its view, and so ends when the board is left.
class GameLogicCtrl : public ScreenModule<BattleUIView> {
  // It hands on the events of the view's clips.
  friend class AnimatorFunctionCtrl;

 public:
  using Cell = Ref<WordItemCtrl>;
  using Cells = std::vector<Cell>;
  using Words = std::vector<std::string>;

  GameLogicCtrl() : ScreenModule("UI/GameLogicCtrlPanel", {.preloads = true}) {}
  static GameLogicCtrl& Get() { return *GetModule<GameLogicCtrl>(); }

  void StartModule(int param = 0, std::any data = {}) override;
  void GameOer() override;

  bool IsCanCtrl() const { return iscan && ButerFlyEnd; }
  void SetIsCanCtrl(bool can) { iscan = can; }
  bool AcceptsInput() const { return IsCanCtrl() && GamePlaying; }
  bool IsNewLevel() const;
  // Replays earn nothing for the race, the mid-week activity or the battle pass.
  bool CountsForEvents() const;
  bool CountsForRace() const;
  bool CountsForMidWeek() const;
  bool FeedsCake() const { return WeekActivityType == MidWeekKind::Cake; }

  // A board that is started at speed 0 leaves its pop-ups, and the resuming, to the caller.
  void SetAniSpeed(float speed);
  void RefreshRedStatus();

  // ---- Cells ----
  Cell GetWordItemCtrlByPos(Vec2 pos) const;
  // In letter order; none for the empty text.
  Cells CellsOf(const std::string& word) const;
  bool CheckSuccessInWord(const std::string& word) const;
  // Whether a board still covers part of the word.
  bool CheckThisWordIsLock(const std::string& word) const;
  // These two search from `start` on, and then from the beginning.
  Cell GetWordsListFirstNull(const std::string& word, int start = 0) const;
  Cell GetWordsListFirstError(const std::string& word, int start = 0) const;
  Cell GetWordsListnullRandom(const std::string& word, int start) const;
  int GetWordsNoEnterNum(const std::string& word) const;
  bool GetWordsIsNoEnter(const std::string& word) const;

  // ---- Selection and letters ----
  // `action` runs once the marker rests on the cell, unless the cell is marked without a glide.
  void SelectWordItemCtrl(const Cell& cell, bool playAni = true, Action action = {});
  void EnterWord(const Ref<ChooseBtnCtrl>& button, const std::function<void(bool)>& callback, bool playAni);
  void BackToChoosList(const std::string& letter, Vec2 pos, bool playAni);

  // ---- Word check ----
  // With `checkall` a restored board is judged without rewards or penalties.
  void CheckWordsOK(bool checkall, Action over = {});
  // Of the last full word: 1 when right, 0 when wrong; 2 when no word is full.
  int CheckWordsOK(Vec2 pos);

  // ---- Hints. These take no payment: the arguments only go into the event ----
  void UseHint(bool isusecash, int usecashnum);
  void UseSuperHint(bool isusecash, int usecashnum);
  // With `IsGm` it reveals all that it can, and reports nothing.
  Task<> Remindtest(bool IsGm, bool isusecash, int usecashnum);
  void PlayerTypeScreen();

  // ---- Side buttons ----
  void CheckWatchVideoBtnShow();
  void CheckX3Canshow();
  void RefresMedalBtn(int num);
  void CheckShopGiftBtnOpen();
  void CheckShowLimitedPanel(std::function<void(bool)> over);

  // ---- Boards and archive ----
  int GetBoardNumByName(const std::string& name) const;
  LevelArchive& GetThisLevelArchive();
  void DeleteThisLevelArchive();

  // In board order.
  Cells WordItemCtrlList;
  OrderedMap<std::string, Ref<ChooseBtnCtrl>> ChooseItemCtrlsList;
  Cell NowSeleWordCtrl;
  Cell NowButtFlySeleWordCtrl;
  // The word being filled; empty when there is none.
  std::string NowSelectWords;
  // The full words that were judged wrong, with the cells not yet taken back.
  OrderedMap<std::string, Cells> ErrorItemDatas;
  OrderedMap<std::string, int> BoardNumDic;
  float NowScale = 1;
  // The order above which a guide wants the word effects drawn; 0 without a guide.
  int UpSortLayer = 0;
  bool GamePlaying = false;
  bool Watch3XVideo = false;
  // The player's level when the board started.
  int Nowlevel = 0;
  MidWeekKind WeekActivityType = MidWeekKind::None;

  // What this level has earned, for level end to show.
  int RaceGetNum = 0;
  int MidWeekGetNum = 0;
  int BattlePassGetNum = 0;
  bool GetMidReward = false;
  // The race's stage chest that this level reached, paid as the level ended.
  bool GotRaceStage = false;
  std::vector<CardItemData> GetCard;
  // Cells whose hint is paid for while its letter is still on its way.
  std::vector<Vec2> HintsInFlight;

 private:
  // A covered cell that lost a board in the current word check, with the count that it still shows.
  struct OpenLockData {
    Vec2 pos;
    int Type;
  };

  static constexpr int HighestCombo = 8;

  // ---- Start ----
  bool LoadMap();
  void LeaveUnreadableLevel();
  void SetSeed();
  void InitGame();
  void ResetLevelState();
  void ResetView();
  void ShowTitles();
  void SubscribeToEvents();
  void StartFresh();
  void InitComboSave();
  void ShowAidButtons();
  void BindButtons();
  void BindWhilePlaying(const Ref<Button>& button, void (GameLogicCtrl::*handler)());
  void ShowStartPopups();
  void Run(AnyTask routine);

  // ---- Guides ----
  void StartAniOverFunc();
  Task<> IntroduceButterFly();
  void IntroduceBoards();
  void IntroduceRace();
  void ExplainWrongWord();

  // ---- Layout ----
  float UpdataStartPointPos();
  void InitWordMatrix();
  void InitCHooseMatrix();
  void AddChildOnWordItemCtrl(const WordItemList& cells);
  void AddChildOnChooseItemCtrl(const LetterCounts& letters);
  void UpdateChooseItemScale(int count);
  // A copy of a template, among the things in flight.
  Ref<Node> Launch(const NodeRef& model, Vec2 worldPosition, float scale);
  // A hidden copy from the pool under `pool`, or a new one when every copy is busy; shown afresh.
  Ref<Node> LaunchFromPool(const NodeRef& pool, const NodeRef& model, Vec2 worldPosition, float scale);
  void Place(const Ref<Node>& copy, Vec2 worldPosition, float scale) const;
  Ref<Node> LaunchLetter(const std::string& letter, const NodeRef& from, float scale);

  // ---- Archive ----
  // Null for a replay, which neither reads nor writes one.
  LevelArchive* Archive() const;
  bool CanRestore() const;
  void Restore();
  void JudgeRestoredBoard();
  void AdoptEventKinds();
  void SaveThisLevelArchive();
  // The level is complete: nothing is left to resume.
  void ClearLevelArchive();
  // While one lives the board's saves wait, and the outermost saves its last state once, as it ends: a
  // tap would otherwise encode the same board up to three times.
  class HeldBoardSaves {
   public:
    explicit HeldBoardSaves(GameLogicCtrl& board) : board_(board) { ++board_.boardSavesHeld_; }
    HeldBoardSaves(const HeldBoardSaves&) = delete;
    HeldBoardSaves& operator=(const HeldBoardSaves&) = delete;
    ~HeldBoardSaves();

   private:
    GameLogicCtrl& board_;
  };

  // ---- Cells ----
  // The cells of each word, from the layout on: the word check asks for them many times a tap.
  void IndexCells();
  static LevelData1& Map();
  static bool IsLevelOf(LevelType type) { return Map().LevelType == type; }
  template <class Predicate>
  static Cells Where(Cells cells, Predicate predicate) {
    std::erase_if(cells, [&](const Cell& cell) { return !std::invoke(predicate, *cell); });
    return cells;
  }
  // Every word is right.
  bool IsFilledIn() const;
  int IndexIn(const std::string& word, const Cell& cell) const;
  int GetWordsListUpIndexNum(const std::string& word, int start) const;
  Cells GetWordsListnullList(const std::string& word, int start) const;
  Cells GetEnterWordListByName(const std::string& word) const { return GetWordsListnullList(word, 0); }
  // The crossing words, by the index of the letter that they cross.
  std::map<int, std::string> GetThisWordConnectWord(const std::string& word) const;
  Cell getCtrlByName(const std::string& letter) const;

  // ---- Selection ----
  void GlideMarker(const Cell& from, const Cell& to, Action action);
  void StopMarker();
  void CheckThisWordOwnWord(Cell cell = nullptr);
  Cell ChangeChoosePos();
  Cell NextInCurrentWord();
  Cell NextAtButterFly();
  Cell NearestUnfinishedCell() const;
  void FintFirstChoose();

  // ---- Letters ----
  void FlyLetter(const std::string& letter, const NodeRef& from, const NodeRef& to, Action arrived);
  void PlaceLetter(const Cell& cell, const std::string& letter);
  void RemoveErrorWord(const std::string& word) { ErrorItemDatas.erase(word); }
  void ClearErrorWordCheck(Vec2 pos);
  Words GetwordOnWordsList(Vec2 pos);

  // ---- Word check ----
  Words JudgeFullWords(bool checkall);
  void EndIfAllCelebrated();
  Words RefreshItemType();
  Words InJudgingOrder(const Words& full) const;
  bool IsJudgedRight(const std::string& word) const { return std::ranges::count(RightList, word) > 0; }
  void AcceptWord(const std::string& word);
  void RejectWord(const std::string& word, bool checkall);
  void PunishWrongWord(const std::string& word);
  void BreakCombo();
  void OfferLuckySpin();
  void PayOut(const std::string& word);

  // ---- Completion ----
  void CompleteLevel();
  static bool IsBadgeRace();
  void GrantEventPoints();
  void ReportLevelFinish() const;
  void AdvancePlayer();
  void GrantChapterReward();

  // ---- Hints ----
  bool HasOpenSelection() const;
  void OnHintPressed();
  void OnSuperHintPressed();
  std::optional<Aid::Payment> UseRemindHint();
  std::optional<Aid::Payment> UseFireHint();
  Task<> PlayHint(Cell cell, Aid::Payment payment);
  Task<> AddLoackWord(Cell cell, NodeRef from, Action revealed);
  void LaunchHints(const Cells& cells);
  void LandHintsInFlight();
  void Reveal(const Cell& cell);
  void ReclaimLetter(const Ref<ChooseBtnCtrl>& button);
  Cells ChooseSuperHintCells(bool all) const;
  void RefreshRemind(int = 0);
  void RefreshFireCount(int = 0);
  void CheckShowRemindFlash();
  Task<> FlashHintWhenIdle();

  // ---- Gold and butterfly ----
  void ChooseGoldReward();
  Cells GetOneGoldItem(const std::vector<WordInfo>& words, int index) const;
  void PayGold(const std::string& word);
  void PayButterFly(const std::string& word);
  int AddCellCoins(int amount);
  void FlyCellCoin(const Cell& cell, int amount, int before);
  void CreateShowGoldEffect(Vec2 worldPosition);
  Cell GetNextButterFlyPos();
  void ChooseButtFly(float waittime);
  Task<> FlyBuuter(Cell cell, bool isfirst, float waitime);
  void FlyEnd();
  void RefreshButterFly();

  // ---- Boards ----
  Cells GetLockBoard(OrderedMap<std::string, int>& boardsByWord);
  void LockBoard();
  Cells GetNowLockBoard() const;
  void CloseLockBoard();
  void OpenLockBoard();
  void RemoveBoardsAcross(const std::string& word);
  void ShowWordSuccessAniToGet(const std::string& PlayAniSuucess);

  // ---- Animations ----
  Task<> PlayWordSuccessAni(Words Successlist, Action over);
  void CelebrateWord(const std::string& word);
  Task<> GameOverAni(float time, Action callback);
  static std::vector<Vec2> SerchOverAniMatrix(int x, int y);
  static std::vector<Vec2> FindPosList(int x, int y, int n);
  Task<> FlyMedalAni(std::string overwords, int combo);
  Ref<Node> GatherMedal(const std::string& word);
  Ref<Node> RaiseComboToken(int points);
  Task<> FlyCakeAni(std::string overwords);

  // ---- Side buttons ----
  void OpenMenu();

  void OpenRace();
  void OpenMidWeek();
  void OpenLuckySpin();
  void RefresMidWeekCakelBtn(int num);
  void ShowFlowerProgress();
  void ParkSideButtons();
  void ShowLuckSpinBtn(bool is3wrong);
  void LuckBackAni();
  void SlideSideButtons(bool showsLuckySpin);

  // ---- Offers ----
  void OnShopPressed();
  void OpenShopForHint();
  void OpenVideoOffer();
  void OpenLimitedSale();

  Task<> CheckWatchVideoUpdate();
  void RefreshScaleCanShow();
  void ShowOfferTime(const std::string& text);
  void EndOffer();
  void ShakeShopPacBtn();
  void PlayShopPac();

  Corvane::Random R{0};
  std::unordered_map<std::string, Cells> cellsByWord_;
  Words RightList;
  std::vector<OpenLockData> OpenLockAniList;
  Ref<Tween> markerGlide_;
  AnyTask ShowRemindFlashTime;
  float Widthandpadding = 0;
  // The x of the first and of the second side-button slot.
  float onepos = 0;
  float twopo = 0;
  bool iscan = false;
  bool ButerFlyEnd = true;
  bool IsLevelArchive = false;
  int boardSavesHeld_ = 0;
  bool isBoardSaveDue_ = false;

  // The combo, and its copy that trails behind with the animations.
  int DataContinuouNum = 0;
  int ContinuouNum = 0;
  int SaveCombo = 0;
  // Wrong words since the last right one, and since the lucky spin was last due for their total.
  int WrongCount = 0;
  int NoClearWrongCount = 0;
  bool ThisLevelError = false;
  // Words whose success animation has run.
  int allOkNum = 0;
  int ShowRaceGetNum = 0;
  int ShowMidWeekGetNum = 0;
};
