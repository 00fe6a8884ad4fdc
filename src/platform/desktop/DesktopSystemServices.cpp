/*
 * Answers the game's calls for system services without reaching any: most calls go to a journal,
 * and pending notifications and the tracking answer go to state files that outlast the run. Where
 * a player or the system would decide, Answered supplies an outcome from the settings, and only an
 * Ok to the tracking question opens a sheet with real buttons. The classes have no fields of their
 * own, so queries read the state file or the settings afresh. InstallSystemServices must run
 * before the game asks for one of these interfaces.
 */
#include "platform/desktop/DesktopSystemServices.h"

#include "engine/anim/Tweens.h"
#include "engine/host/Clipboard.h"
#include "engine/system/Crypto.h"
#include "engine/system/Settings.h"
#include "platform/INotifications.h"
#include "platform/IPatchMachine.h"
#include "platform/IReview.h"
#include "platform/IShareSheet.h"
#include "platform/ITracking.h"
#include "platform/desktop/Sheet.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {
namespace {

using namespace engine;

// Keeps the pending ones in a file, by id; none is ever shown.
class Notifications : public INotifications {
  static constexpr char Service[] = "notifications";

  void RegisterChannel(const NotificationChannel& channel) override {
    Journal(Service, "channel", ToJson(channel));
  }

  int Schedule(const LocalNotification& notification, std::optional<int> id) override {
    // The whole file is read, changed and written back, so scheduling under an id that is already
    // pending replaces that notification.
    Json pending = LoadState(Service);
    const int chosen = id.value_or(FirstUnusedId(pending));
    pending[std::to_string(chosen)] = ToJson(notification);
    SaveState(Service, pending);
    return chosen;
  }
  static int FirstUnusedId(const Json& pending) {
    // Ids start at 1 and gaps are filled: with 1, 2 and 4 pending the answer is 3.
    int id = 1;
    while (pending.contains(std::to_string(id))) ++id;
    return id;
  }

  void CancelAll() override {
    // With nothing pending the file is left alone, which saves a write.
    if (!LoadState(Service).empty()) SaveState(Service, Json::object());
  }

  void RemoveShown() override { Journal(Service, "removeShown"); }
  bool IsAllowed() override { return Settings::Get<bool>("Desktop.Notifications.Allowed"); }
  void RequestPermission() override { Journal(Service, "requestPermission"); }
  void OpenSystemSettings() override { Journal(Service, "openSettings"); }
};

class Tracking : public ITracking {
  static constexpr char Service[] = "tracking";

  bool HasPrompt() override { return IsAppleDevice(); }

  Status GetStatus() override {
    const Json stored = HasPrompt() ? LoadState(Service)["status"] : Json();
    // A missing status is no integer and so reads as NotDetermined, as it does on a device without
    // the prompt.
    return stored.is_number_integer() ? stored.get<Status>() : Status::NotDetermined;
  }

  // By default the launch leaves it undecided; otherwise the game's own prompt would never be due.
  Task<> RequestAuthorization(Occasion occasion) override {
    // A stored answer is final: later requests end here, before any delay or sheet.
    if (!HasPrompt() || GetStatus() != Status::NotDetermined) co_return;
    if (occasion == Occasion::Launch && !Settings::Get<bool>("Desktop.Tracking.AsksAtLaunch")) co_return;
    const Outcome outcome = co_await Answered("Tracking");
    // A cancelled question stores nothing, so the status stays undetermined and the next request
    // asks again.
    if (outcome == Outcome::Cancel) co_return;

    // Fail is stored as Restricted without showing a sheet; after Ok the two buttons decide.
    Status status = Status::Restricted;
    if (outcome == Outcome::Ok) {
      const bool isAllowed =
          co_await AwaitChoice(OpenSheet("TrackingSheet"), "TrackingAllow", "TrackingDeny");
      status = isAllowed ? Status::Authorized : Status::Denied;
    }
    SaveState(Service, {{"status", status}});
  }
};

class Review : public IReview {
  Task<std::string> RequestReviewFlow() override {
    co_await Step("request");
    co_return "ticket";
  }
  Task<> LaunchReviewFlow(std::string) override { return Step("launch"); }

  static Task<> Step(std::string call) {
    Journal("review", call);
    // Only Fail throws; a cancel passes like an Ok. Both steps read the same setting, so with
    // "fail" the request already throws.
    if (co_await Answered("Review") == Outcome::Fail) throw Error("ErrorRequestingFlow");
  }
};

class ShareSheet : public IShareSheet {
  void Share(const SharedContent& content) override {
    constexpr float NoticeSeconds = 2;
    Clipboard::SetText(content.text);
    Journal("share", "share", ToJson(content));
    const Ref<Node> notice = OpenSheet("ShareNotice");
    // Share returns at once, so the callback holds its own reference to the notice.
    Tweens::Call(notice, NoticeSeconds, [notice] { notice->Destroy(); });
  }
};

// Records the patch and runs nothing.
class PatchMachine : public IPatchMachine {
  void Load(std::string_view patch) override {
    // Size and digest tell one patch from another without copying its text into the journal.
    Journal("patches", "load", {{"size", patch.size()}, {"md5", Crypto::Md5(patch)}});
  }
};

}  // namespace

void InstallSystemServices() {
  Install<INotifications>(std::make_shared<Notifications>());
  Install<ITracking>(std::make_shared<Tracking>());
  Install<IReview>(std::make_shared<Review>());
  Install<IShareSheet>(std::make_shared<ShareSheet>());
  Install<IPatchMachine>(std::make_shared<PatchMachine>());
}

}  // namespace platform::desktop
