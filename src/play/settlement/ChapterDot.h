/*
 * Draws one numbered level of a chapter row; Init sets its resting state and PlaySolved later
 * animates it as solved.
 */
#pragma once

#include "core/Prelude.h"

// One level in the row of a chapter's progress.
class ChapterDot : public Script {
 public:
  void Init(int number, float width, bool isSolved) {
    OwnNode().SetSize({width, OwnNode().Size().y});
    Number->SetText(number);
    Solved->SetActive(isSolved);
    // The light belongs to PlaySolved, so a level that was solved earlier shows without it.
    Light->SetActive(false);
  }

  void PlaySolved() {
    Solved->SetActive(true);
    Light->SetActive(true);
    ani->Play("diandonghua");
  }

 private:
  WIDGET(Node, Solved);
  WIDGET(Node, Light);
  WIDGET(Text, Number);
  WIDGET_AT(Animator, ani, ".");
};
