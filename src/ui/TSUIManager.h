#pragma once

#include "core/DOTimer.h"
#include "ui/HyperlinkText.h"
#include "ui/UIPanel.h"

enum class TSType { Plain = 0, Toast = 1, Titled = 2 };

// The message box: a dialog, or a toast that fades by itself. A new message replaces the one shown.
class TSUIManager : public UIPanel {
 public:
  static constexpr char NetworkProblem[] = "Oh no! There was a problem with the network. Please try again.";

  static TSUIManager& Instance();

  // With `islink` the consent sentence takes the place of the message.
  void ShowTS(const std::string& msg, TSType type, const std::string& title = "", bool islink = false,
              const std::string& okBtnText = "");
  // Every button of the dialog runs it, once.
  void SetOkAction(Action action) { okaction = std::move(action); }
  void SetOkText(const std::string& text);
  void Close();

 private:
  void OnBound() override { hytext->underline = underline; }
  void ShowToast(const std::string& msg);
  void ShowConsentSentence();
  void OnButton();

  WIDGET(Node, TSType1Panel);
  WIDGET(Node, TSType1TitlePanel);
  WIDGET(Node, TSType1NoTitlePanel);
  WIDGET(Node, TSType2Panel);
  WIDGET(Text, Title);
  WIDGET(Text, ShowMsg);
  WIDGET(Text, ShowMsg2);
  WIDGET(Text, ShowMsg3);
  WIDGET(HyperlinkText, hytext);
  WIDGET(Text, underline);
  WIDGET(Button, CloseBtn2);
  WIDGET(Button, Confirm);
  WIDGET(Button, OKBtn);
  WIDGET(Text, ConfirmText);
  WIDGET(Text, OKBtnText);

  Action okaction;
  Ref<DOTimer> toastTimer_;
};
