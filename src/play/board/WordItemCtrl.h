#pragma once

#include "play/board/LetterTile.h"
#include "play/board/WordItemData.h"

enum class CellState { Locked, Empty, Wrong, Right };

// One cell of the grid. It draws its record and passes taps on; the board makes the decisions.
class WordItemCtrl : public LetterTile {
 public:
  void Init(std::shared_ptr<WordItemData> data);

  CellState GetNowType() const;
  bool CheckIsCanEnter() const { return !Data->IsLock; }
  bool IsEmpty() const { return GetNowType() == CellState::Empty; }
  // Holds a letter that the player may still take back.
  bool IsEntered() const { return CheckIsCanEnter() && !IsEmpty(); }
  bool IsCovered() const { return Data->Type == LevelType::Boardlevel; }
  // A right letter in a wrong word counts, as the player cannot tell it from a wrong one.
  bool LooksWrong() const { return GetNowType() == CellState::Wrong || (IsEntered() && !isAllright); }
  const std::string& NowWord() const { return Data->NowWord; }

  void EnterWord(const std::string& letter);
  void SetNull();
  void LockThisWord();
  void SetSelectType(bool selected) { SelectImage->SetActive(selected); }

  // Redraws the background and the decorations.
  void ChangeBGByType(bool isright, bool playani);
  void Redraw() { ChangeBGByType(/*isright=*/true, /*playani=*/true); }
  void MarkWrong() { ChangeBGByType(/*isright=*/false, /*playani=*/true); }
  void Decorate(LevelType type);
  // Move a decoration to the upper-left corner or to the middle.
  void GoldBackToUp(bool playani);
  void GoldBackToCenter(bool playani);
  void ButterFlyBackToUp(bool playani);
  void ButterFlyBackToCenter(bool playani);
  void OpenButter();
  void CloseButter();
  void RefreshButterFly();
  void LandButterFly();

  void PlayErrorAni();
  // Lifts the cell to `order` for as long as it bounces.
  Task<> PlaySuccessAni(int order, float delay);
  Task<> PlayOverAni(float delay);
  Task<> BorkenBoard(float delay, bool ischain, bool canplay);

  std::shared_ptr<WordItemData> Data;
  WIDGET_AT(Button, ThisBtn, ".");
  WIDGET(Image, SelectImage);
  // While set, the cell stays lifted after its success animation.
  bool Isplaying = false;
  // While set, redraws are held back.
  bool IsplayingBorken = false;

 private:
  void OnBound() override;
  void OnTap();
  void OutWord();
  void ShowLetter(std::string letter);
  void PlayNroMal() { ani->Play("WordNormal"); }
  void SuccessAniOver();
  std::string_view Background() const;
  void PlaceDecoration(const Ref<Node>& decoration, bool inCentre, bool playani);

  WIDGET_AT(Animator, ani, ".");
  WIDGET(Animator, BoardAni);
  WIDGET(Animator, ChainAni);
  WIDGET(Animator, ButterFlyAni);
  WIDGET(Image, ButterFlyMid);
  WIDGET(Image, ButterFlyLeft);
  WIDGET(Image, ButterFlyRight);
  WIDGET(Node, Gold);
  WIDGET(Node, CenterPos);
  WIDGET(Node, UpLeftPos);
  bool isAllright = true;
};
