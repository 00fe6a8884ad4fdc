/*
 * Shows this device's progress beside the server's copy and hands the player's choice to
 * CloudSaveLogic. OnOpen fills both sides from the summaries held there, and ShowDirection then
 * leaves one of the two action buttons visible. Save and Load close the screen only when the logic
 * answers true.
 */
#include "services/account/CloudDataSelectUIModule.h"

#include "services/account/CloudSaveLogic.h"
#include "ui/LoadingUIManager.h"

namespace {

constexpr float DisabledAlpha = 0.4f;

void Fill(const CloudSummary& summary, Text& time, Text& level, Text& coins) {
  time.SetText(summary.TimeText());
  level.SetText(summary.LevelText());
  coins.SetText(fmt::format("Coin:{}", summary.Coins));
}

}  // namespace

void CloudDataSelectUIModule::OnOpen() {
  const CloudSaveLogic& logic = CloudSaveLogic::Instance();
  const std::optional<CloudSummary> cloud = logic.getCloudDisplayJObject();
  if (cloud) Fill(*cloud, *View->cloudTimeText, *View->cloudLvText, *View->cloudCoinText);
  Fill(logic.getLocalDisplayJObject(), *View->localTimeText, *View->localLvText, *View->localCoinText);
  View->cloudDataNode->SetActive(cloud.has_value());
  View->cloudNoDataNode->SetActive(!cloud);
  View->loadBtn->SetInteractable(cloud.has_value());
  // With no copy to load, the button is dimmed as well as disabled.
  View->loadBtn->GetNode()->SetAlpha(cloud ? 1 : DisabledAlpha);

  View->saveBtn->OnClick(this, &CloudDataSelectUIModule::Save);
  View->loadBtn->OnClick(this, &CloudDataSelectUIModule::Load);
  View->closeBtn->OnClick(this, &CloudDataSelectUIModule::Close);
}

// OnOpen wires both buttons, so the one for the other direction has to be hidden here.
void CloudDataSelectUIModule::ShowDirection(bool isSave) {
  View->saveBtn->SetActive(isSave);
  View->loadBtn->SetActive(!isSave);
  View->arrow->SetRotation(isSave ? 0 : 180);
}

// A failed save answers false, which keeps the screen open for another try.
Task<> CloudDataSelectUIModule::Save() {
  if (co_await WhileLoading([] { return CloudSaveLogic::Instance().checkConfirmSaveToCloud(); })) Close();
}

void CloudDataSelectUIModule::Load() {
  if (CloudSaveLogic::Instance().checkConfirmLoadFromCloud()) Close();
}
