/*
 * Asks for the final yes before a save or a load, showing the progress that would be kept. The
 * opener calls StartModule and then one of the init methods, which sets the texts, the card and
 * the OK button's action. The summaries come from CloudSaveLogic, which also does the work.
 */
#include "services/account/SaveLoadConfirmUIModule.h"

#include "core/AssetRules.h"
#include "services/account/CloudSaveLogic.h"
#include "services/account/SaveLoadUIModule.h"
#include "ui/LoadingUIManager.h"

namespace {

CloudSummary Local() { return CloudSaveLogic::Instance().getLocalDisplayJObject(); }
// With no copy there is no difference to show.
CloudSummary Cloud() { return CloudSaveLogic::Instance().getCloudDisplayJObject().value_or(Local()); }

}  // namespace

// Equal values show no arrow. Keeping level 5 and 300 coins over level 8 and 100 coins gives a red
// arrow for the level and a green one for the coins.
void SaveLoadConfirmUI::ShowCard(const CloudSummary& kept, const CloudSummary& replaced) {
  timeText->SetText(kept.TimeText());
  lvText->SetText(kept.LevelText());
  coinText->SetText(kept.Coins);
  redArrow->SetActive(kept.Lv < replaced.Lv);
  greenArrow->SetActive(kept.Lv > replaced.Lv);
  coinRedArrow->SetActive(kept.Coins < replaced.Coins);
  coinGreenArrow->SetActive(kept.Coins > replaced.Coins);
}

void SaveLoadConfirmUIModule::OnOpen() {
  View->cancelBtn->OnClick(this, &SaveLoadConfirmUIModule::Close);
  View->closeBtn->OnClick(this, &SaveLoadConfirmUIModule::Close);
}

void SaveLoadConfirmUIModule::initSaveView() {
  View->contentText->SetText("Save this progress to cloud?");
  View->okBtnText->SetText("Save");
  View->panelBg->SetSprite(GameLogic::LoadAsset("Setting/device_bg"));
  // Saving keeps the device's progress; initLoadView passes the same two the other way round.
  View->ShowCard(Local(), Cloud());
  View->okBtn->OnClick(this, &SaveLoadConfirmUIModule::Save);
}

void SaveLoadConfirmUIModule::initLoadView() {
  View->contentText->SetText("Continue with this progress?");
  View->okBtnText->SetText("Load");
  View->panelBg->SetSprite(GameLogic::LoadAsset("Setting/cloud_bg"));
  View->ShowCard(Cloud(), Local());
  View->okBtn->OnClick(this, [] { CloudSaveLogic::Instance().loadFromCloud(); });
}

// A failed save leaves this screen open, and the snapshot is still there for another press.
// Success closes the save and load menu behind it too.
Task<> SaveLoadConfirmUIModule::Save() {
  if (!co_await WhileLoading([] { return CloudSaveLogic::Instance().saveToCloud(); })) co_return;
  GetModule<SaveLoadUIModule>()->Close();
  Close();
}
