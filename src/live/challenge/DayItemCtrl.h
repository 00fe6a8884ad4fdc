#pragma once

#include "core/Prelude.h"

enum class DayState { Future, Missed, Playable, Solved };

// One day of a month page.
class DayItemCtrl : public Script {
 public:
  // With `isnull` it is one of the blanks before the first of the month.
  void Init(DateTime date, bool isnull);
  void ChangeSelectType(bool active) { Select->SetActive(active); }
  static DayState CheckType(DateTime date);

  DateTime thisData;
  DayState Type = DayState::Future;

 private:
  void SetItemType();
  void SetStarCount();
  void OnTap();

  WIDGET_AT(Button, ThisBtn, ".");
  WIDGET(Node, Face);
  WIDGET(Node, Select);
  WIDGET(Image, BG);
  WIDGET(Text, DayNum);
  WIDGET_AT(Node, StarRow, "StartList");
  WIDGETS(Image, StartList);
};
