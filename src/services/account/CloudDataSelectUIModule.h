/*
 * Declares the screen that sets the device's progress against the cloud's, with one set of texts
 * for each side and a node to show in place of a missing copy.
 */
#pragma once

#include "ui/ScreenModule.h"

class CloudDataSelectUI : public UIPanel {
 public:
  WIDGET(Node, cloudDataNode);
  WIDGET(Node, cloudNoDataNode);
  WIDGET(Text, cloudTimeText);
  WIDGET(Text, cloudLvText);
  WIDGET(Text, cloudCoinText);
  WIDGET(Text, localTimeText);
  WIDGET(Text, localLvText);
  WIDGET(Text, localCoinText);
  WIDGET(Node, arrow);
  WIDGET(Button, saveBtn);
  WIDGET(Button, loadBtn);
  WIDGET(Button, closeBtn);
};

// This device's progress beside the server's copy. The opener then picks the direction.
class CloudDataSelectUIModule : public ScreenModule<CloudDataSelectUI> {
 public:
  CloudDataSelectUIModule() : ScreenModule("UI/CloudDataSelectUI", {.playsOpenSound = false}) {}

  // Both work on View, so the opener calls StartModule first, as CloudSaveLogic does.
  void initSaveView() { ShowDirection(true); }
  void initLoadView() { ShowDirection(false); }

 private:
  void OnOpen() override;
  void ShowDirection(bool isSave);
  Task<> Save();
  void Load();
};
