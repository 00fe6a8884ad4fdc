#pragma once

#include "track/LiveEvents.h"
#include "ui/ScreenModule.h"

struct IapShopElement;

class GoldenTicketView : public UIPanel {
 public:
  WIDGET(Button, Close);
  WIDGET(Button, BuyBtn);
  WIDGET(Text, PriceValueText);
};

namespace GoldenTicket {

// Null when the shop's table has none.
const IapShopElement* Product();
std::string Price();
// Answers whether it was bought.
Task<bool> Buy(BattlePassBuyUIFrom from);
// Unless it is open already.
void OpenPass();

}  // namespace GoldenTicket

// What the two pop-ups that sell the golden ticket share.
template <class ViewClass>
class GoldenTicketPopup : public ScreenModule<ViewClass> {
 protected:
  explicit GoldenTicketPopup(std::string resource)
      : ScreenModule<ViewClass>(std::move(resource), {.playsOpenSound = false}) {}

  // The rewards that the ticket brings.
  virtual void InitItemList() = 0;
  virtual BattlePassBuyUIFrom Origin() const = 0;

 private:
  void OnOpen() final {
    if (!GoldenTicket::Product()) return this->Refuse();
    Init();
  }

  void Init() {
    InitItemList();
    this->View->PriceValueText->SetText(GoldenTicket::Price());
    AddLisner();
  }

  void AddLisner() {
    this->View->BuyBtn->OnClick(this, [this] { OnBuyProduct().Detach(); });
    this->View->Close->OnClick(this, [this] { this->Close(); });
  }

  Task<> OnBuyProduct() {
    if (!co_await GoldenTicket::Buy(Origin())) co_return;
    // Laid out again, so that it closes on what the bought ticket has changed.
    Init();
    this->SetAction([opener = this->TakeCloseAction()] {
      if (opener) opener();
      GoldenTicket::OpenPass();
    });
    this->Close();
  }
};
