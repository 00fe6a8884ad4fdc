#pragma once

#include "ui/ScreenModule.h"

class PausedView : public UIPanel {
 public:
  WIDGET(Button, HomeBtn);
  WIDGET(Button, SettingBtn);
  WIDGET(Button, HelpBtn);
  WIDGET(Button, ChapterBtn);
  WIDGET(Button, Close);
  WIDGET(Text, Chaptername);
  WIDGET(Image, ChapterImage);
  // A label's outline is part of its text.
  WIDGET_AT(Text, ChapterOutline, "Chaptername");
};

// The pause menu that the side menu replaced; nothing opens it.
class PausedModule : public ScreenModule<PausedView> {
 public:
  PausedModule() : ScreenModule("UI/PausedUI") {}

 private:
  void OnOpen() override { InitPaused(); }
  void InitPaused();
  void LeaveForChapters();
  void OpenSettings();
  void OpenHelp();
  void LeaveForHome();
};
