/*
 * Plays the part of two sign-in providers with a sheet that asks for an account name. Each
 * provider owns a Session, which opens the sheet, stores the name and derives the account's id
 * from it. An empty name means signed out. The provider classes translate the session's outcome
 * into the replies their interfaces expect: an error text for Facebook, an exception for Apple.
 */
#include "platform/desktop/DesktopSignIn.h"

#include "engine/gfx/Text.h"
#include "engine/scene/Script.h"
#include "engine/system/Crypto.h"
#include "engine/system/Settings.h"
#include "engine/system/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "platform/IAppleSignIn.h"
#include "platform/IFacebookLogin.h"
#include "platform/desktop/Sheet.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {
namespace {

using namespace engine;

// Answers nothing when the player cancels.
Task<std::optional<std::string>> AskForName(std::string provider) {
  const Ref<Node> sheet = OpenSheet("SignInSheet");
  const auto input = FindWidget<TextInput>(sheet, "AccountName");
  const auto accept = FindWidget<Button>(sheet, "SignInAccept");
  FindWidget<Text>(sheet, "Provider")->SetText("Sign in with " + provider);
  // Blank names cannot be accepted by the button, which matters because an empty name would be
  // stored as a closed session.
  input->Changed.AddListener(sheet.Get(), [accept](const std::string& text) {
    accept->SetInteractable(!Strings::Trim(text).empty());
    accept->GetNode()->SetAlpha(accept->IsInteractable() ? 1 : 0.4f);
  });
  input->Submitted.AddListener(accept.Get(), &Button::Click);
  input->Focus();
  if (!co_await AwaitChoice(sheet, "SignInAccept", "SignInCancel")) co_return std::nullopt;
  co_return std::string(Strings::Trim(input->GetText()));
}

// The account with which this device is signed in at one provider.
class Session {
 public:
  Session(std::string service, std::string provider)
      : service_(std::move(service)), provider_(std::move(provider)) {}

  bool IsOpen() { return !Name().empty(); }
  // Lowering the name makes "Ann" and "ANN" one account, and the provider in front keeps the same
  // name apart between the two. A closed session still has an id, the hash of the provider alone.
  std::string Id() { return Crypto::Md5(provider_ + Strings::Lower(Name())); }

  // Read on first use: the stand-ins are installed before the data folder is chosen.
  const std::string& Name() {
    // An unset name_ means not read yet; an empty text means read and signed out.
    if (name_) return *name_;
    const Json stored = LoadState(File())["name"];
    return name_.emplace(stored.is_string() ? stored.get<std::string>() : "");
  }

  Task<Outcome> Open() {
    const Outcome outcome = co_await Answered(service_);
    if (outcome != Outcome::Ok) co_return outcome;
    // The sheet opens only after the service has answered Ok, so a service told to fail never asks
    // for a name. Cancelling leaves an earlier session as it was.
    const std::optional<std::string> name = co_await AskForName(provider_);
    if (!name) co_return Outcome::Cancel;
    Keep(*name);
    co_return Outcome::Ok;
  }
  void Close() { Keep(""); }

  // Answers whether that has ended it just now.
  bool CloseIfRevoked() {
    // Closing makes IsOpen false, so one revocation is reported once. While the setting stays on,
    // a new session is ended again at the next check.
    if (!IsOpen() || !Settings::Get<bool>(fmt::format("Desktop.{}.Revoked", service_))) return false;
    Close();
    return true;
  }

 private:
  std::string File() const { return Strings::Lower(provider_) + "-session"; }
  void Keep(const std::string& name) {
    name_ = name;
    SaveState(File(), {{"name", name}});
  }

  std::string service_, provider_;
  std::optional<std::string> name_;
};

class FacebookLogin : public IFacebookLogin {
  static constexpr char Service[] = "FacebookLogin";

  // The sheet leaves the game in sight.
  void SetHideGameHandler(std::function<void(bool)>) override {}
  // Asking may itself end the session, as a revocation is noticed here.
  bool IsLoggedIn() override { return !session_.CloseIfRevoked() && session_.IsOpen(); }
  void LogOut() override { session_.Close(); }

  Task<std::string> LogInWithReadPermissions(std::vector<std::string>) override {
    // Cancelling gives an empty text like success does, so the caller has to ask IsLoggedIn to
    // tell them apart.
    co_return co_await session_.Open() == Outcome::Fail ? "the service was told to fail" : "";
  }

  Task<Json> Query(std::string) override {
    // The session is checked after the wait, so one that ended meanwhile yields no profile.
    if (co_await Answered(Service) != Outcome::Ok || !IsLoggedIn()) co_return Json{{"error", "no profile"}};
    co_return Json{{"id", session_.Id()}, {"name", session_.Name()}};
  }

  Session session_{Service, "Facebook"};
};

class AppleSignIn : public IAppleSignIn {
  static constexpr char Service[] = "AppleSignIn";

  bool IsSupported() override { return IsAppleDevice(); }
  void SetRevokedHandler(std::function<void()> handler) override { onRevoked_ = std::move(handler); }

  void Update() override {
    // Revocation is noticed only by this polling. The session is closed before the handler runs.
    if (session_.CloseIfRevoked() && onRevoked_) onRevoked_();
  }

  Task<Credential> LogIn() override {
    const std::string earlier = session_.Id();
    const Outcome outcome = co_await session_.Open();
    if (outcome == Outcome::Cancel) throw Error("Canceled the player gave up");
    if (outcome == Outcome::Fail) throw Error("Failed the service was told to fail");
    // Signing in again with the stored account returns the id alone; the address and name come
    // only when the account differs from the earlier one. A caller that needs them must keep them
    // from that first answer.
    if (session_.Id() == earlier) co_return Credential{earlier};
    co_return Credential{session_.Id(), session_.Id() + "@relay.example", PersonName{session_.Name()}};
  }

  Task<CredentialState> GetCredentialState(std::string user) override {
    if (co_await Answered(Service) != Outcome::Ok) throw Error("Failed the service was told to fail");
    co_return session_.IsOpen() && session_.Id() == user ? CredentialState::Authorized
                                                         : CredentialState::NotFound;
  }

  Session session_{Service, "Apple"};
  std::function<void()> onRevoked_;
};

}  // namespace

void InstallSignIn() {
  Install<IFacebookLogin>(std::make_shared<FacebookLogin>());
  Install<IAppleSignIn>(std::make_shared<AppleSignIn>());
}

}  // namespace platform::desktop
