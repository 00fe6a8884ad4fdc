/*
 * Stands in for six analytics and attribution services by writing most calls to a journal under
 * the service's own name. Questions that expect a reply go through AnswerLater, and the Outcome it
 * hands over decides which reply the caller gets. EventAnalytics also keeps the names of known
 * user properties in a state file, while Attribution holds back its reply until Start and then a
 * user id have come. InstallAnalytics registers one instance for each interface.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include "engine/base/Task.h"
#include "engine/scene/Node.h"
#include "engine/system/Settings.h"
#include "platform/IAppAnalytics.h"
#include "platform/IAttribution.h"
#include "platform/IDevice.h"
#include "platform/IEventAnalytics.h"
#include "platform/ISocialEvents.h"
#include "platform/IVendorAnalytics.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {
namespace {

using namespace engine;
using std::string;

class AppAnalytics : public IAppAnalytics {
  static constexpr char Service[] = "app-analytics";

  void CheckAndFixDependencies(std::function<void(const string&)> answer) override {
    // Cancel and Fail both read as "Unavailable": this answer has no separate word for giving up.
    AnswerLater("AppAnalytics",
                [answer](Outcome outcome) { answer(outcome == Outcome::Ok ? Available : "Unavailable"); });
  }
  void SetCollectionEnabled(bool enabled) override { Journal(Service, "collect", {{"enabled", enabled}}); }
  void SetUserId(const string& id) override { Journal(Service, "userId", {{"id", id}}); }
  void SetUserProperty(const string& name, const string& value) override {
    Journal(Service, "userProperty", {{"name", name}, {"value", value}});
  }
  void LogEvent(const string& name, const Json& parameters) override {
    Journal(Service, "event", {{"name", name}, {"properties", parameters}});
  }
  void FetchInstanceId(std::function<void(FetchStatus, const string&)> answer) override {
    // The instance id is the device's UniqueId, so both names lead to the same installation. The
    // three outcomes map to Done, Failed with a reason, and Canceled with an empty text.
    AnswerLater("AppInstanceId", [answer](Outcome outcome) {
      if (outcome == Outcome::Ok) return answer(FetchStatus::Done, Get<IDevice>().UniqueId());
      if (outcome == Outcome::Fail) return answer(FetchStatus::Failed, "the service did not answer");
      answer(FetchStatus::Canceled, "");
    });
  }
};

class CrashReporter : public ICrashReporter {
  static constexpr char Service[] = "crash-reporter";

  void SetUserId(const string& id) override { Journal(Service, "userId", {{"id", id}}); }
  void SetCustomKey(const string& key, const string& value) override {
    // The key is written as "name", the same field that events and user properties use in their
    // journals.
    Journal(Service, "key", {{"name", key}, {"value", value}});
  }
  void Log(const string& message) override { Journal(Service, "log", {{"message", message}}); }
  void LogException(const string& message) override { Journal(Service, "exception", {{"message", message}}); }
};

class EventAnalytics : public IEventAnalytics {
  static constexpr char Service[] = "event-analytics";

  // Sends the closing event when the game is paused as well as when it quits, so one run can write
  // several. It reaches the tracker through the installed interface, as it holds no pointer to the
  // EventAnalytics that created it.
  class AppEndWatcher : public Component {
    void OnPause(bool paused) override {
      if (paused) OnQuit();
    }
    void OnQuit() override {
      platform::Get<IEventAnalytics>().Track("ta_app_end", Json::object(), std::nullopt);
    }
  };

  string DistinctId() override { return distinctId_; }
  void Identify(const string& id) override {
    distinctId_ = id;
    Journal(Service, "identify", {{"id", id}});
  }
  void SetDynamicSuperProperties(std::function<Json()> properties) override {
    superProperties_ = std::move(properties);
  }

  void EnableAppEndEvent() override {
    // Further calls do nothing while a watcher exists; a second one would double each closing
    // event.
    if (watcher_) return;
    watcher_ = Node::Create("EventAnalytics")->Add<AppEndWatcher>();
    // Without this a reload could take the node away, and the closing event with it.
    watcher_->GetNode()->SetSurvivesReload(true);
  }

  void Track(const string& event, const Json& properties, std::optional<DateTime> time) override {
    Json merged = properties;
    // The supplier is asked anew for each event, so the added properties have their values at the
    // time of tracking.
    const Json added = superProperties_ ? superProperties_() : Json();
    // An event's own properties win, since emplace leaves existing keys alone: {"level": 3} with
    // the added {"level": 1, "vip": true} becomes {"level": 3, "vip": true}.
    for (const auto& [key, value] : json::Members(added)) merged.emplace(key, Json(value));
    Journal(Service, "event",
            {{"time", time.value_or(DateTime::UtcNow()).ToUtc().ToIso()},
             {"name", event},
             {"properties", std::move(merged)}});
  }

  void UserSet(const Json& properties) override { Set("userSet", properties, /*overwrites=*/true); }
  void UserSetOnce(const Json& properties) override { Set("userSetOnce", properties, /*overwrites=*/false); }

  // The journal gets what took effect. Only the names are kept, so the file changes rarely.
  static void Set(std::string_view call, const Json& properties, bool overwrites) {
    Json known = LoadState(Service), applied = Json::object();
    const size_t knownBefore = known.size();
    for (const auto& [key, value] : json::Members(properties)) {
      // The name is recorded even when overwriting, so a later UserSetOnce knows it is taken. With
      // "coins" known, UserSetOnce of coins and level applies only level, while UserSet applies
      // both.
      if (known.emplace(key, true).second || overwrites) applied[key] = value;
    }
    // Names are only ever added here, so an equal count means that nothing changed and the write
    // can be left out.
    if (known.size() != knownBefore) SaveState(Service, known);
    Journal(Service, call, {{"properties", applied}});
  }

  string distinctId_;
  std::function<Json()> superProperties_;
  Ref<AppEndWatcher> watcher_;
};

class Attribution : public IAttribution {
  static constexpr char Service[] = "attribution";

  void SetDebug(bool isDebug) override { Journal(Service, "debug", {{"enabled", isDebug}}); }
  void Init(const string&, const string& appId, Ref<AttributionCallbacks> callbackObject) override {
    // Only kept here; the callbacks are first used by the answer that SetCustomerUserId asks for.
    callbackObject_ = callbackObject;
    Journal(Service, "init", {{"appId", appId}});
  }
  void Start() override {
    // Arms a single answer, which the next SetCustomerUserId uses up. Each further Start arms
    // another.
    isDue_ = true;
    Journal(Service, "start");
  }
  void SendEvent(const string& name, const Json& parameters) override {
    Journal(Service, "event", {{"name", name}, {"properties", parameters}});
  }

  // The game names its user once it has opened; an earlier answer would find nobody listening.
  void SetCustomerUserId(const string& id) override {
    Journal(Service, "userId", {{"id", id}});
    // Clears the flag while reading it, so naming the user again without a new Start is journaled
    // but brings no second answer.
    if (!std::exchange(isDue_, false)) return;
    AnswerLater("Attribution", [this](Outcome outcome) {
      // Checked when the answer arrives, as the callback object may be unset or gone by then.
      if (!callbackObject_) return;
      if (outcome == Outcome::Ok)
        return callbackObject_->OnConversionData(Settings::Text("Desktop.Attribution.Data"));
      callbackObject_->OnConversionDataFail(outcome == Outcome::Fail ? "failed" : "canceled");
    });
  }

  Ref<AttributionCallbacks> callbackObject_;
  bool isDue_ = false;
};

class SocialEvents : public ISocialEvents {
  static constexpr char Service[] = "social-events";

  void Init(std::function<void()> done) override {
    AnswerLater("SocialEvents", [this, done](Outcome outcome) {
      // Set before done runs, so that done can already ask IsInitialized. It runs on failure and
      // cancellation too, and must check.
      isInitialized_ = outcome == Outcome::Ok;
      done();
    });
  }
  bool IsInitialized() override { return isInitialized_; }
  string AppId() override {
    // The edition picks the name of the setting, and the outer lookup then reads the id stored
    // under it.
    return Settings::Text(Settings::Text("Edition") == "amazon" ? "FBAppId.Amazon" : "FBAppId.GP");
  }
  void ActivateApp() override { Journal(Service, "activate"); }
  void LogAppEvent(const string& name, std::optional<float> valueToSum, const Json& parameters) override {
    // A missing sum still gets its "value" field, through ToJson, so the entries keep one shape.
    Journal(Service, "event", {{"name", name}, {"value", ToJson(valueToSum)}, {"properties", parameters}});
  }

  bool isInitialized_ = false;
};

// Receipts prove a purchase, so the journal gets only their length.
class VendorAnalytics : public IVendorAnalytics {
  static constexpr char Service[] = "vendor-analytics";

  void Start(const string& productId, const string& channelId, Zone zone) override {
    Journal(Service, "start", {{"productId", productId}, {"channelId", channelId}, {"zone", zone}});
  }
  void SetAttributionId(const string& id) override { Journal(Service, "attributionId", {{"id", id}}); }
  void GuestLogin(const string& playerId) override { Journal(Service, "guestLogin", {{"id", playerId}}); }
  void StartDurationReport(const string& userId) override {
    Journal(Service, "durationReport", {{"id", userId}});
  }
  void SetActive(bool isActive) override { Journal(Service, isActive ? "becameActive" : "resignedActive"); }
  void Trace(const string& key, const Json& parameters) override {
    Journal(Service, "event", {{"name", key}, {"properties", parameters}});
  }
  void ReportAndroidPurchase(const string& accountId, const string& json, const string& signature) override {
    Journal(Service, "androidPurchase",
            {{"id", accountId}, {"jsonBytes", json.size()}, {"signatureBytes", signature.size()}});
  }
  void ReportApplePurchase(const string& playerId, const string& receipt, bool isBase64) override {
    Journal(Service, "applePurchase",
            {{"id", playerId}, {"receiptBytes", receipt.size()}, {"isBase64", isBase64}});
  }
};

}  // namespace

// The constructors read no state and write no journal entry; that begins with the first calls.
void InstallAnalytics() {
  Install<IAppAnalytics>(std::make_shared<AppAnalytics>());
  Install<ICrashReporter>(std::make_shared<CrashReporter>());
  Install<IEventAnalytics>(std::make_shared<EventAnalytics>());
  Install<IAttribution>(std::make_shared<Attribution>());
  Install<ISocialEvents>(std::make_shared<SocialEvents>());
  Install<IVendorAnalytics>(std::make_shared<VendorAnalytics>());
}

}  // namespace platform::desktop
