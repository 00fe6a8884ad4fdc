/*
 * Opens, closes and refuses a small pop-up module in the running game and counts how often its
 * close action runs. Open starts the module and then stores the action, which one close uses up.
 * Close lets a moment pass before it runs the action, so the tests look on either side of that
 * moment.
 */
#include "support/GameTest.h"
#include "ui/ScreenModule.h"

namespace {

class PopupView : public UIPanel {
 public:
  WIDGET(Button, Close);
};

class Popup : public ScreenModule<PopupView> {
 public:
  explicit Popup(const char* view = "UI/DCTip") : ScreenModule(view) {}

  bool refuses = false;

 private:
  void OnOpen() override {
    if (refuses) return Refuse();
    View->Close->OnClick(this, &Popup::Close);
  }
};

class ScreenModuleTest : public GameTest {
 protected:
  void SetUp() override {
    Start({.players = {"regular"}});
    Wait(3);
  }

  void Open() {
    // The action is stored after the start, so a module that refused in StartModule already counts
    // as closed when SetAction is called.
    popup.StartModule();
    popup.SetAction([this] { ++closings; });
  }

  Popup popup;
  int closings = 0;
};

TEST_F(ScreenModuleTest, OpensAboveItsOpenerAndRunsItsCloseActionOnce) {
  Open();
  Wait(1);
  Do("expect no target StartGame");
  Do("tap DCTip/Close");
  Do("expect no target DCTip/Close");
  // A second close during the wait must not run the action twice; the action runs between 0.3 and
  // 0.6 seconds.
  popup.Close();
  Wait(0.3);
  EXPECT_EQ(closings, 0);
  Wait(0.3);
  EXPECT_EQ(closings, 1);
  Do("expect target StartGame");

  popup.StartModule();
  popup.CloseAtOnce();
  EXPECT_EQ(closings, 1);
}

TEST_F(ScreenModuleTest, TheCloseAnswersTheActionStoredWhenItsWaitEnds) {
  Open();
  popup.Close();
  Wait(0.3);
  int late = 0;
  popup.SetAction([&] { ++late; });
  EXPECT_EQ(late, 0);
  Wait(0.3);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(closings, 0);
}

TEST_F(ScreenModuleTest, ReopeningDuringTheCloseEndsThatCloseAndStaysOpen) {
  Open();
  popup.Close();
  Open();
  // Starting again finishes the pending close and runs its action, while the newly stored action
  // waits for a close of its own.
  EXPECT_EQ(closings, 1);
  Wait(2);
  EXPECT_EQ(closings, 1);
  Do("expect target DCTip/Close");
}

TEST_F(ScreenModuleTest, ARefusalCountsAsClosedEvenWithAnOldActionLeftOver) {
  popup.StartModule();
  popup.SetAction([] {});
  // Takes the view away without closing the module, which leaves the empty action behind.
  UI::Instance().RemoveChild(popup.View);

  popup.refuses = true;
  Open();
  EXPECT_EQ(closings, 1);
  popup.refuses = false;
  popup.StartModule();
  popup.CloseAtOnce();
  EXPECT_EQ(closings, 1);
}

TEST_F(ScreenModuleTest, TheRootKeepsTheOrderOfOpeningAndReportsEachChangeOfScreen) {
  UI& ui = UI::Instance();
  Popup other("UI/DailyReword");
  Do("events");
  Open();
  other.StartModule();
  popup.StartModule();
  EXPECT_EQ(ui.GetSecondUI(), other.View);
  EXPECT_EQ(popup.View->GetNode()->SortingOrder(),
            other.View->GetNode()->SortingOrder() + UI::OrdersPerPanel);

  other.CloseAtOnce();
  // Three openings and the closing of the panel beneath must come to three events in all.
  Do("expect event Screen times 3");
  ui.AddChild(popup.View, UI::ALONE);
  Do("expect no shown StartGame");
  popup.CloseAtOnce();
  Do("expect shown StartGame");
  EXPECT_EQ(ui.ScreenName, "MainUI");
  EXPECT_FALSE(ui.GetSecondUI());
}

}  // namespace
