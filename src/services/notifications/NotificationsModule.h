#pragma once

#include "ui/ScreenModule.h"

class NotificationsView : public UIPanel {
 public:
  WIDGET(Node, NotificationsPanel);
  // The second page, which points to the system's settings.
  WIDGET(Node, OpenNotificationsSetting);
  WIDGET(Image, TSImage);
  WIDGET(Button, Close);
  WIDGET(Button, SureBtn);
  WIDGET(Button, ContinueBtn);
};

// Asks the player to allow notifications. The parameter says what led here.
class NotificationsModule : public ScreenModule<NotificationsView> {
 public:
  enum Path { AfterDailyBonus, FromSettings };

  NotificationsModule() : ScreenModule("UI/NotificationsUI") {}

 private:
  void OnLoaded() override;
  void OnOpen() override;
  void ShowPage(bool isSecond);
  void Accept();
  void GoToSystemSettings();
  void Decline();

  // The pictures of the two paths.
  Sprite dailyImage, Setting;
};
