#pragma once

#include "ui/ScreenModule.h"

class DeleteSaveConfirmUI : public UIPanel {
 public:
  WIDGET(Text, desc);
  WIDGET(Button, okBtn);
  WIDGET(Button, closeBtn);
  WIDGET(Button, closeBtn2);
};

// Asks before the account is deleted. The parameter is the Step.
class DeleteSaveConfirmModule : public ScreenModule<DeleteSaveConfirmUI> {
 public:
  enum Step { Question, FinalWarning };

  explicit DeleteSaveConfirmModule(std::string view = "UI/DeleteSaveConfirmUI")
      : ScreenModule(std::move(view), {.openClip = "Open", .closeClip = "Close", .playsOpenSound = false}) {}

  // Runs as the closing begins.
  Action okAction;

 private:
  void OnOpen() override;
  void onOkBtnClick();
  void onCloseBtnClick() { Close(); }
};
