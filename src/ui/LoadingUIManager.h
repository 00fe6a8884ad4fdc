#pragma once

#include "ui/UIPanel.h"

// The spinner of start-up, and the overlay that blocks input during purchases and cloud saves.
class LoadingUIManager : public UIPanel {
 public:
  static LoadingUIManager& Instance();

  // `IsMain` is the start-up form, which lets the home screen show through.
  void SetActive(bool Active, bool IsMain);
  // In place of the spinner, when start-up cannot go on.
  void ShowFailure(const std::string& what);

 private:
  WIDGET(Image, Loadingg);
  WIDGET(Node, Failure);
  WIDGET(Text, FailureText);
};

// Awaits a task under the overlay, which goes however the task ends.
template <class Start>
auto WhileLoading(Start start) -> decltype(start()) {
  struct Overlay {
    Ref<LoadingUIManager> screen = &LoadingUIManager::Instance();
    Overlay() { screen->SetActive(true, /*IsMain=*/false); }
    ~Overlay() {
      if (screen) screen->SetActive(false, /*IsMain=*/false);
    }
  } const overlay;
  co_return co_await start();
}
