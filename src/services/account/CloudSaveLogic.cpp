/*
 * Moves progress between the device and the game server for the signed-in account.
 * openCloudDataSelectUI takes a snapshot into localData and fetches the server's copy into
 * cloudData; the compare and confirm screens read their summaries from these two, and saveToCloud
 * or loadFromCloud then acts on them. Both are dropped once a save or a load has gone through,
 * while a failed save keeps them for a retry. Deletion is a separate path of two questions that
 * uses neither.
 */
#include "services/account/CloudSaveLogic.h"

#include "core/GameStart.h"
#include "core/Util.h"
#include "data/save/CloudPayload.h"
#include "data/save/DataMng.h"
#include "services/account/AccountLogic.h"
#include "services/account/CloudDataSelectUIModule.h"
#include "services/account/DeleteSaveConfirmModule.h"
#include "services/account/DeleteSaveConfirmModule2.h"
#include "services/account/NoSignInModule.h"
#include "services/account/SaveLoadConfirmUIModule.h"
#include "services/account/SaveLoadUIModule.h"
#include "services/account/SignInUIModule.h"
#include "services/update/UpdateUIModule.h"
#include "track/AppEvents.h"
#include "ui/TSUIManager.h"

namespace {

constexpr char deleteTitleString[] = "Delete Account";
constexpr char deleteSucString[] = "Your account on the server has been deleted.";
constexpr char UnreadableCopy[] = "The copy in the cloud cannot be read.";
constexpr char NewerCopy[] =
    "The archive is not compatible with the current version, please update now for better experience.";

AccountLogic& Account() { return AccountLogic::Instance(); }

void Tell(const std::string& message, const std::string& buttonText = "") {
  TSUIManager::Instance().ShowTS(message, TSType::Titled, "Save&Load", /*islink=*/false, buttonText);
}

// The event carries the current provider, so it has to be sent while the account it concerns is
// still signed in.
template <class Event>
void Report(bool hasSucceeded) {
  Event{.IsSucc = hasSucceeded, .SyncAccountType = Account().GetSocialType()}.Trigger();
}

void LogFailure(const Error& error) { Log::Error("CloudSaveLogic: {}", error.what()); }

// A request that fails and one that the server declines come to the same.
Task<bool> Succeeds(Task<bool> request) {
  try {
    co_return co_await request;
  } catch (const Error& error) {
    LogFailure(error);
    co_return false;
  }
}

// Turns a throwing parser into a yes or no; the parsed result is discarded and only the failure is
// logged.
bool IsReadable(const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const Error& error) {
    LogFailure(error);
    return false;
  }
}

}  // namespace

// Also serves as the callback after a sign-in ends and after a sign-out, so each run decides
// afresh from the account's current state.
void CloudSaveLogic::openSaveLoadUI() {
  const auto signIn = GetModule<SignInUIModule>();
  const Action again = [this] { openSaveLoadUI(); };
  if (Account().checkSignIn()) {
    signIn->Close();
    GetModule<SaveLoadUIModule>()->StartModule();
    GetModule<SaveLoadUIModule>()->signOutAction = again;
  } else if (signIn->IsOpen()) {
    // The sign-in screen is already up, so it only has to take clicks again.
    signIn->setCanClick(true);
  } else {
    signIn->StartModule();
    Account().loginAction = again;
  }
}

// The snapshot comes before the request, so without a sign-in nothing is asked of the server. A
// missing copy is no failure: the screen opens for loading too, with its load button disabled.
Task<bool> CloudSaveLogic::openCloudDataSelectUI(bool isSave) {
  Log::Info("openCloudDataSelectUI isSave: {}", isSave);
  if (!Util2::checkInternetReachable()) co_return false;
  if (!packageLocalData() || !co_await loadCloudData(isSave)) {
    Tell(TSUIManager::NetworkProblem);
    co_return false;
  }
  // Only loading stops here. When saving, a damaged copy counts as no copy and may be overwritten.
  if (!isSave && isCloudDataUnreadable) {
    Tell(UnreadableCopy);
    co_return false;
  }
  const auto screen = GetModule<CloudDataSelectUIModule>();
  screen->StartModule();
  if (isSave) {
    screen->initSaveView();
  } else {
    screen->initLoadView();
  }
  co_return true;
}

// The summary is stored as JSON text beside the full data, in the form that CloudSummary::Parse
// reads back.
bool CloudSaveLogic::packageLocalData() {
  if (!Account().checkSignIn()) return false;
  localData = {Account().GetSocialIds(), Account().GetSocialType(), DataMng::Instance().GetAllData(),
               Util::ToJsonStr(CloudSummary::OfThisDevice())};
  return true;
}

Task<bool> CloudSaveLogic::loadCloudData(bool isSave) {
  std::optional<SyncSocialAllData> copy;
  try {
    copy = co_await GameNetwork::SyncLoad(Account().GetSocialIds(), Account().GetSocialType());
  } catch (const Error& error) {
    LogFailure(error);
    co_return false;
  }
  // Parsing once here lets getCloudDisplayJObject parse the same text later without expecting an
  // error. With no copy at all the flag is false.
  isCloudDataUnreadable = copy && !IsReadable([&] { CloudSummary::Parse(copy->displayData); });
  // The device holds a sound copy, so a save may replace the damaged one as though there were none.
  if (isCloudDataUnreadable) {
    // A damaged copy defeats a load but not a save, so only a load is reported as failed.
    if (!isSave) Report<SyncLoadTrackEvent>(false);
    copy.reset();
  }
  cloudData = std::move(copy);
  co_return true;
}

// A question is needed only when a copy would be overwritten. With cloudData empty the save runs
// at once, and its result decides whether the compare screen closes.
Task<bool> CloudSaveLogic::checkConfirmSaveToCloud() {
  if (cloudData) {
    GetModule<SaveLoadConfirmUIModule>()->StartModule();
    GetModule<SaveLoadConfirmUIModule>()->initSaveView();
    co_return true;
  }
  const bool isSaved = co_await saveToCloud();
  if (isSaved) GetModule<SaveLoadUIModule>()->Close();
  co_return isSaved;
}

bool CloudSaveLogic::checkConfirmLoadFromCloud() {
  GetModule<SaveLoadConfirmUIModule>()->StartModule();
  GetModule<SaveLoadConfirmUIModule>()->initLoadView();
  return true;
}

// Sends the snapshot that the player was shown, not the progress at this moment. A failure leaves
// localData in place, so the confirm screen's button can try again.
Task<bool> CloudSaveLogic::saveToCloud() {
  if (!localData) {
    Report<SyncSaveTrackEvent>(false);
    co_return false;
  }
  const bool isSaved = co_await Succeeds(GameNetwork::SyncSave(*localData));
  if (isSaved) clearTempData();
  Report<SyncSaveTrackEvent>(isSaved);
  Tell(isSaved ? "Saved Successfully." : TSUIManager::NetworkProblem);
  co_return isSaved;
}

// Every check comes before SetAllData, because that call replaces the device's progress. A refusal
// leaves the device's data as it was.
void CloudSaveLogic::loadFromCloud() {
  if (!cloudData) return;
  if (!checkLoadClientVersion()) {
    Tell(NewerCopy, "Update");
    return TSUIManager::Instance().SetOkAction(UpdateUIModule::ClickUpdateButton);
  }

  // Reported before the restore, so that the event is still this device's player's.
  const bool isSound = IsReadable([this] { CloudPayload::Validate(ParseJson(cloudData->data)); });
  Report<SyncLoadTrackEvent>(isSound);
  if (!isSound) return Tell(UnreadableCopy);
  DataMng::Instance().SetAllData(cloudData->data);
  clearTempData();
  GameStart::Instance().restartApp();
}

// Call only with cloudData set, since the optional is dereferenced unchecked. Equal versions pass:
// a device at 12 takes a copy from 12 or 11 but refuses one from 13.
bool CloudSaveLogic::checkLoadClientVersion() const {
  return getLocalDisplayJObject().ClientVersion >= getCloudDisplayJObject()->ClientVersion;
}

void CloudSaveLogic::clearTempData() {
  localData.reset();
  cloudData.reset();
}

// Prefers the snapshot, so the screens show what a save would send; without one it describes the
// device as it is now.
CloudSummary CloudSaveLogic::getLocalDisplayJObject() const {
  return localData ? CloudSummary::Parse(localData->displayData) : CloudSummary::OfThisDevice();
}

std::optional<CloudSummary> CloudSaveLogic::getCloudDisplayJObject() const {
  if (!cloudData) return std::nullopt;
  return CloudSummary::Parse(cloudData->displayData);
}

void CloudSaveLogic::openDeleteSaveUI() {
  if (!Account().checkSignIn()) return GetModule<NoSignInModule>()->StartModule();
  openDeleteConfirm(DeleteSaveConfirmModule::Question);
}

// Question leads on to the final warning, whose OK starts the deletion. Any index other than
// Question is taken as the final warning.
void CloudSaveLogic::openDeleteConfirm(int index) {
  if (index == DeleteSaveConfirmModule::Question) {
    GetModule<DeleteSaveConfirmModule>()->StartModule(DeleteSaveConfirmModule::Question);
    GetModule<DeleteSaveConfirmModule>()->okAction = [this] {
      openDeleteConfirm(DeleteSaveConfirmModule::FinalWarning);
    };
  } else {
    GetModule<DeleteSaveConfirmModule2>()->StartModule(DeleteSaveConfirmModule::FinalWarning);
    GetModule<DeleteSaveConfirmModule2>()->okAction = [this] { deleteFromCloud().Detach(); };
  }
}

// The request needs the account's id and provider, so the sign-out waits until the server has
// agreed. On a failure the player stays signed in and false is returned.
Task<bool> CloudSaveLogic::deleteFromCloud() {
  Log::Info("deleteFromCloud signed in: {}", Account().checkSignIn());
  if (!Account().checkSignIn()) co_return false;
  Log::Info("deleteFromCloud {} {}", Account().GetSocialIds(), NameOf(Account().GetSocialType()));
  if (!co_await Succeeds(GameNetwork::SyncDelete(Account().GetSocialIds(), Account().GetSocialType())))
    co_return false;
  Account().signOut();
  TSUIManager::Instance().ShowTS(deleteSucString, TSType::Titled, deleteTitleString);
  co_return true;
}
