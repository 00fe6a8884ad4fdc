#pragma once

#include "data/net/GameNetwork.h"
#include "play/Logic.h"
#include "services/account/CloudSummary.h"

// Copies the signed-in player's progress to the game server, brings it back, or deletes it there.
class CloudSaveLogic : public Logic<CloudSaveLogic> {
 public:
  void Init() {}

  // Offers the sign-in first, if need be.
  void openSaveLoadUI();
  // Takes a snapshot and asks for the server's copy; answers whether the screen that compares them opened.
  Task<bool> openCloudDataSelectUI(bool isSave);
  // Each answers whether that screen may close.
  Task<bool> checkConfirmSaveToCloud();
  bool checkConfirmLoadFromCloud();

  Task<bool> saveToCloud();
  // Restarts the game on the server's copy, unless that is damaged or from a newer client.
  void loadFromCloud();

  CloudSummary getLocalDisplayJObject() const;
  std::optional<CloudSummary> getCloudDisplayJObject() const;

  void openDeleteSaveUI();
  void openDeleteConfirm(int index);
  Task<bool> deleteFromCloud();

 private:
  bool packageLocalData();
  Task<bool> loadCloudData(bool isSave);
  bool checkLoadClientVersion() const;
  void clearTempData();

  std::optional<SyncSocialAllData> localData;
  // Its summary has been checked.
  std::optional<SyncSocialAllData> cloudData;
  // The server holds a copy whose summary cannot be read; cloudData is then empty.
  bool isCloudDataUnreadable = false;
};
