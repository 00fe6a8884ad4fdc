/*
 * Shows a message as a dialog or a toast on one shared panel. ShowTS first stops what an earlier
 * toast left running, then picks the sub-panels by type. A toast ends by its own timer and fade, a
 * dialog by a button, which closes it and runs okaction.
 */
#include "ui/TSUIManager.h"

#include "core/AppConfig.h"
#include "ui/IModule.h"
#include "ui/TopPanel.h"

TSUIManager& TSUIManager::Instance() { return TopPanel<TSUIManager>("UI/TSUIManager", /*isShown=*/false); }

void TSUIManager::ShowTS(const std::string& msg, TSType type, const std::string& title, bool islink,
                         const std::string& okBtnText) {
  // An earlier toast must not take this message away with it.
  DOTimer::Cancel(toastTimer_);
  Tweens::Kill(TSType2Panel);
  SetActive(false);
  TSType1Panel->SetActive(type != TSType::Toast);
  TSType2Panel->SetActive(type == TSType::Toast);
  TSType1TitlePanel->SetActive(type == TSType::Titled);
  TSType1NoTitlePanel->SetActive(type == TSType::Plain);
  SetActive(true);
  // A toast returns here, so it plays no opening sound and leaves the button texts and handlers as
  // they were.
  if (type == TSType::Toast) return ShowToast(msg);

  IModule::PlayOpenSound();
  Title->SetText(title);
  const char* usualText = type == TSType::Titled ? "OK" : "Confirm";
  SetOkText(okBtnText.empty() ? usualText : okBtnText);
  ShowMsg->SetText(msg);
  ShowMsg3->SetText(msg);
  ShowMsg3->SetActive(!islink);
  CloseBtn2->SetActive(!islink);
  hytext->SetActive(islink);
  if (islink) ShowConsentSentence();
  for (const Ref<Button>& button : std::array<Ref<Button>, 3>{CloseBtn2, Confirm, OKBtn}) {
    button->OnClick(this, &TSUIManager::OnButton);
  }
}

void TSUIManager::ShowToast(const std::string& msg) {
  constexpr float FadeSeconds = 0.3f;
  constexpr float StaySeconds = 1;
  ShowMsg2->SetText(msg);
  TSType2Panel->SetAlpha(0);
  Tweens::Fade(TSType2Panel, 1, FadeSeconds);
  // The second counts from the start of the fade-in: 0.3 s in, 0.7 s fully shown, then 0.3 s out,
  // 1.3 s in all.
  toastTimer_ = DOTimer::Delay(this, "", StaySeconds, [this] {
    Tweens::Fade(TSType2Panel, 0, FadeSeconds)->OnComplete([this] { SetActive(false); });
  });
}

void TSUIManager::ShowConsentSentence() {
  hytext->SetText(
      fmt::format("Touch OK to accept our {} and {}.",
                  HyperlinkText::GetHyperlinkInfo(AppConfig::GDPR::TermUrl(), "Terms"),
                  HyperlinkText::GetHyperlinkInfo(AppConfig::GDPR::PrivacyUrl(), "Privacy Policy")));
  // Nothing runs at its end.
  DOTimer::Delay(this, "xx", 0.01f, nullptr);
}

void TSUIManager::SetOkText(const std::string& text) {
  ConfirmText->SetText(text);
  OKBtnText->SetText(text);
}

// Closes first, so that a message which the action shows stays up.
void TSUIManager::OnButton() {
  Close();
  RunOnce(okaction);
}

// Does not touch okaction: when called directly, the action stays set for the next press of a
// dialog button.
void TSUIManager::Close() {
  IModule::PlayCloseSound();
  SetActive(false);
}
