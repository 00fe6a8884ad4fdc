#pragma once

#include "play/board/LetterTile.h"

// One letter of the tray. At a count of 0 it is blank but keeps its place.
class ChooseBtnCtrl : public LetterTile {
 public:
  void Init(std::string letter, int count);
  // Offers the letter to the selected cell.
  void OutWord(bool playani);
  void UseThisWordOnce(bool play);
  void BackWord(bool istsback);

  WIDGET_AT(Button, ThisBtn, ".");
  WIDGET(Text, Num);
  std::string ThisWord;
  int NumCount = 0;

 private:
  void SetType();
  void RefreshNum();
  void NormalAni();
  Task<> OpenAni();
  Task<> CloseAni();

  WIDGET_AT(Animator, Ani, ".");
  AnyTask timer;
};
