#pragma once

#include "progression/goals/TaskUIView.h"
#include "ui/ScreenModule.h"

// The goals screen. The side menu opens it with its OpenSettingOption as the data.
class TaskUIModule : public ScreenModule<TaskUIView> {
 public:
  TaskUIModule() : ScreenModule("UI/Task", {.preloads = true}) {}

  void RefreshUIData();
  void RefreshRedNum();
  void RefreshCashNum();
  NodeRef GetGoldTransform() const { return View ? NodeRef(View->goldImg) : nullptr; }
  Ref<Text> GetCashTxt() const { return View ? Ref<Text>(View->cashTxt) : nullptr; }

 private:
  void OnOpen() override;
  void OnClosing() override;
};
