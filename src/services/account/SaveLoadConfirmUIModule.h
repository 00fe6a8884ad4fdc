#pragma once

#include "services/account/CloudSummary.h"
#include "ui/ScreenModule.h"

class SaveLoadConfirmUI : public UIPanel {
 public:
  // The progress that would be kept, with arrows against the one that it would replace.
  void ShowCard(const CloudSummary& kept, const CloudSummary& replaced);

  WIDGET(Image, panelBg);
  WIDGET(Text, contentText);
  WIDGET(Text, okBtnText);
  WIDGET(Button, okBtn);
  WIDGET(Button, cancelBtn);
  WIDGET(Button, closeBtn);

 private:
  WIDGET(Text, timeText);
  WIDGET(Text, lvText);
  WIDGET(Text, coinText);
  WIDGET(Node, redArrow);
  WIDGET(Node, greenArrow);
  WIDGET(Node, coinRedArrow);
  WIDGET(Node, coinGreenArrow);
};

// The last question before one copy replaces the other. The opener then picks the direction.
class SaveLoadConfirmUIModule : public ScreenModule<SaveLoadConfirmUI> {
 public:
  SaveLoadConfirmUIModule() : ScreenModule("UI/SaveLoadConfirmUI", {.playsOpenSound = false}) {}

  void initSaveView();
  void initLoadView();

 private:
  void OnOpen() override;
  Task<> Save();
};
