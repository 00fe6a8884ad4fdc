/*
 * Shows the shared message box and the loading overlays above the main screen and checks them
 * through taps and visible text. Dialogs and overlays block the StartGame button until they go,
 * while a toast does not, so whether that button is a target tells whether something covers the
 * screen.
 */
#include "core/AppConfig.h"
#include "drive/Player.h"
#include "support/GameTest.h"
#include "ui/LoadingUIManager.h"
#include "ui/TSUIManager.h"

namespace {

class TSUIManagerTest : public GameTest {
 protected:
  void SetUp() override {
    Start({.players = {"regular"}});
    Wait(3);
  }

  static TSUIManager& Box() { return TSUIManager::Instance(); }
};

TEST_F(TSUIManagerTest, EveryButtonOfADialogRunsItsActionOnce) {
  int runs = 0;
  Box().ShowTS("First", TSType::Plain);
  Box().SetOkAction([&] {
    ++runs;
    // Opened from within the first dialog's action, so the closing of the first must not take it
    // away, and its OK must not run that action again.
    Box().ShowTS("Second", TSType::Titled, "NOTICE");
  });
  Wait(0.5);
  Do("expect no target StartGame");
  Do("tap CloseBtn2");
  Wait(0.5);
  Do("expect text \"Second\"");
  Do("tap \"OK\"");
  Do("expect target StartGame");
  EXPECT_EQ(runs, 1);
}

TEST_F(TSUIManagerTest, AToastGoesByItselfButDoesNotTakeALaterDialogWithIt) {
  Box().ShowTS("Toast", TSType::Toast);
  Wait(0.5);
  Do("expect text \"Toast\"");
  Do("expect target StartGame");
  Wait(1);
  Do("expect no text \"Toast\"");

  Box().ShowTS("Toast", TSType::Toast);
  // Follows the toast at once, so the toast's own end falls due while this dialog is open.
  Box().ShowTS("Dialog", TSType::Titled, "NOTICE", false, "Update");
  Wait(3);
  Do("expect target \"Update\"");
}

TEST_F(TSUIManagerTest, TheConsentSentenceOpensItsLinksAndHasNoCloseButton) {
  Box().ShowTS("", TSType::Titled, "Welcome!", true);
  Wait(1);
  Do("expect text \"Touch OK to accept our Terms and Privacy Policy.\"");
  Do("expect no shown CloseBtn2");

  const auto text = FindWidget<HyperlinkText>(&Box(), "hytext");
  const auto tap = [&](Vec2 point) { drive::Player::TapAt(text->GetNode()->ToCanvas()(point)); };
  // A point on no link, which must open nothing.
  tap({0, 130});
  Do("expect no file journal/links.jsonl");
  tap(text->BoxesOf(text->Links().at(1)).back().Centre());
  Do(fmt::format("expect journal links \"{}\"", AppConfig::GDPR::PrivacyUrl()));

  // A tag that does not form a whole link stays in the text as typed.
  for (const char* notALink : {"<a href=two words>x</a>", "<a href=>x</a>", "<a href=open>x", "<a href="}) {
    EXPECT_EQ(text->GetOutputText(notALink), notALink);
  }
}

TEST_F(TSUIManagerTest, TheStartUpSpinnerBlocksTapsThoughItsMaskIsClear) {
  LoadingUIManager::Instance().SetActive(true, /*IsMain=*/true);
  Do("expect no target StartGame");
}

TEST_F(TSUIManagerTest, TheLoadingOverlayBlocksTapsUntilItsTaskEndsEvenInAnError) {
  // The lambda's copy shares its task with this source, so the error set here ends the guarded
  // call.
  const TaskSource<bool> purchase;
  const Task<bool> guarded = WhileLoading([purchase] { return purchase.GetTask(); });
  Do("expect no target StartGame");
  purchase.SetError(std::make_exception_ptr(Error("refused")));
  EXPECT_THROW(guarded.Result(), Error);
  Do("expect target StartGame");
}

}  // namespace
