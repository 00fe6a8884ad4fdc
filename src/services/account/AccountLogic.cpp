/*
 * Signs the player in and out through Facebook or Apple. OtherData keeps the provider and account
 * ids between runs, while socialType and socialId describe the current session; Enter sets both.
 * autoSignIn quietly checks the stored provider, whereas doSignIn starts a new sign-in that ends
 * in FinishSignIn, where the waiting loginAction runs and a failure is reported. Account fields
 * are written before Enter, because the save inside it stores them too.
 */
#include "services/account/AccountLogic.h"

#include "core/Util.h"
#include "data/save/OtherData.h"
#include "platform/IAppleSignIn.h"
#include "platform/IFacebookLogin.h"
#include "platform/ISocialEvents.h"
#include "ui/TSUIManager.h"

namespace {

using CredentialState = platform::IAppleSignIn::CredentialState;

platform::IAppleSignIn& Apple() { return platform::Get<platform::IAppleSignIn>(); }
platform::IFacebookLogin& Facebook() { return platform::Get<platform::IFacebookLogin>(); }

template <class... Values>
void Trace(std::string_view step, const Values&... values) {
  Log::Info("<color=green>AccountLogic-->{}</color> {}", step,
            Strings::Join({fmt::to_string(values)...}, " "));
}

// The provider to restore at the next start.
void Remember(SocialType type) {
  OtherData::Get().socialSignInType = type;
  OtherData::Get().Save();
}

void ForgetApple() {
  // The check keeps a stored Facebook choice when it is Apple that withdraws its credential.
  if (OtherData::Get().socialSignInType == SocialType::Apple) Remember(SocialType::None);
}

std::string TextOf(const Json& profile, std::string_view field) {
  const Json* value = json::Member(profile, field);
  // A missing field and a null both give an empty text, which AdoptFacebookProfile takes as a
  // failed answer when it is the id.
  if (!value || value->is_null()) return "";
  // Values that are not strings are written out as JSON, so a numeric id 42 becomes "42".
  return value->is_string() ? value->get<std::string>() : DumpJson(*value);
}

// Passed to the SDK's Init as its callback, so it asks again whether the initialization worked.
void ActivateFacebookApp() {
  platform::ISocialEvents& sdk = platform::Get<platform::ISocialEvents>();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
  } else {
    Log::Info("Failed to Initialize the Facebook SDK");
  }
}

}  // namespace

void AccountLogic::Init() {
  initApple();
  initFacebook();
}

void AccountLogic::initApple() {
  if (checkAppleSupported()) Apple().SetRevokedHandler([this] { OnAppleRevoked(); });
}

void AccountLogic::initFacebook() {
  platform::ISocialEvents& sdk = platform::Get<platform::ISocialEvents>();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
  } else {
    sdk.Init(ActivateFacebookApp);
  }
  // Time stands still while the login window covers the game and runs again when the game is back.
  Facebook().SetHideGameHandler([](bool isGameShown) { Clock::SetTimeScale(isGameShown ? 1 : 0); });
  Trace("initFacebook", sdk.IsInitialized(), Facebook().IsLoggedIn());
}

void AccountLogic::Update() {
  if (checkAppleSupported()) Apple().Update();
}

bool AccountLogic::checkAppleSupported() const { return Apple().IsSupported(); }

Task<> AccountLogic::autoSignIn() {
  const OtherData& other = OtherData::Get();
  const SocialType stored = other.socialSignInType;
  Trace("autoSignIn", NameOf(stored), other.FacebookAccountId, other.AppleAccountId);
  // The stored type alone is not enough: without an account id there is nothing to restore, and
  // the player stays signed out.
  if (stored == SocialType::Facebook && !other.FacebookAccountId.empty()) return FacebookCheckLoginStatus();
  if (stored == SocialType::Apple && !other.AppleAccountId.empty() && checkAppleSupported()) {
    // The coroutine takes the id by value and so keeps its own copy while it waits, even if the
    // saved one changes.
    return AppleCheckCredentialStatusForUserId(other.AppleAccountId);
  }
  return {};
}

Task<> AccountLogic::doSignIn(SocialType type) {
  Trace("doSignIn", NameOf(type));
  if (!Util2::checkInternetReachable()) {
    // Runs from a copy, so the action may store another one in the slot while it is running.
    // Unlike FinishSignIn, this path does not empty the slot.
    if (const Action action = loginAction) action();
    return {};
  }
  if (type == SocialType::Facebook) return FacebookSignIn();
  if (type == SocialType::Apple && checkAppleSupported()) return AppleSignInWith();
  return {};
}

void AccountLogic::signOut() {
  Trace("signOut", NameOf(socialType));
  // Must be read before Remember overwrites the stored type, or Facebook would never be logged
  // out.
  if (OtherData::Get().socialSignInType == SocialType::Facebook) Facebook().LogOut();
  Remember(SocialType::None);
  clearSignData();
}

// The stored ids, names and e-mails stay.
void AccountLogic::clearSignData() {
  socialId.clear();
  socialType = SocialType::None;
}

Task<> AccountLogic::FacebookCheckLoginStatus() {
  Trace("FacebookCheckLoginStatus", Facebook().IsLoggedIn());
  // A login that has lapsed is forgotten, so the next start does not try it again. If only the
  // profile query gives no id, the stored provider stays and is tried again.
  if (!Facebook().IsLoggedIn()) co_return Remember(SocialType::None);
  co_await AdoptFacebookProfile("me?fields=id,name,email");
}

Task<> AccountLogic::FacebookSignIn() {
  const std::string error = co_await Facebook().LogInWithReadPermissions({"public_profile"});
  Trace("AuthCallback", Facebook().IsLoggedIn(), error);
  // The profile is asked for only when logged in. The login state decides here, and the error text
  // is merely logged.
  const bool hasSucceeded = Facebook().IsLoggedIn() && co_await AdoptFacebookProfile("me?fields=id,name");
  // A failed attempt clears whichever provider was stored before, Apple included.
  if (!hasSucceeded) Remember(SocialType::None);
  FinishSignIn(hasSucceeded);
}

// Changes nothing for an answer without an id.
Task<bool> AccountLogic::AdoptFacebookProfile(std::string query) {
  const Json profile = co_await Facebook().Query(query);
  const std::string id = TextOf(profile, "id");
  if (id.empty()) co_return false;
  // Set before Enter, whose save writes the id and name together with the provider.
  OtherData::Get().FacebookAccountId = id;
  OtherData::Get().FacebookAccountName = TextOf(profile, "name");
  Enter(SocialType::Facebook, id);
  co_return true;
}

Task<> AccountLogic::AppleCheckCredentialStatusForUserId(std::string user) {
  try {
    const CredentialState state = co_await Apple().GetCredentialState(user);
    Trace("AppleCheckCredentialStatusForUserId", static_cast<int>(state));
    if (state == CredentialState::Authorized) Enter(SocialType::Apple, user);
    // Other states change nothing, so the stored provider is checked again at the next start. The
    // same goes for an error, which is only logged.
    if (state == CredentialState::Revoked || state == CredentialState::NotFound) ForgetApple();
  } catch (const Error& error) {
    Log::Warning("Error while trying to get credential state {}", error.what());
  }
}

Task<> AccountLogic::AppleSignInWith() {
  Trace("AppleSignInWith", checkAppleSupported());
  // Declared outside the try block because the code after it still needs the result.
  platform::IAppleSignIn::Credential credential;
  try {
    credential = co_await Apple().LogIn();
  } catch (const Error& error) {
    Trace("AppleSignInWith failed", error.what());
    // Unlike a failed Facebook sign-in, this leaves the stored provider as it was.
    co_return FinishSignIn(false);
  }

  OtherData& other = OtherData::Get();
  if (!credential.user.empty()) other.AppleAccountId = credential.user;
  other.AppleAccountEMail = credential.email.value_or("*");
  // Apple sends the name only with the first authorization, so a later sign-in without one keeps
  // the name already stored.
  if (const auto& name = credential.fullName)
    other.AppleAccountName = name->given + ' ' + name->middle + ' ' + name->family;
  Enter(SocialType::Apple, credential.user);
  FinishSignIn(true);
}

void AccountLogic::OnAppleRevoked() {
  Trace("CredentialsRevoked", NameOf(socialType));
  // The saved provider and the current session are checked separately, as either may be Apple
  // without the other.
  ForgetApple();
  if (socialType == SocialType::Apple) socialType = SocialType::None;
}

void AccountLogic::Enter(SocialType type, std::string id) {
  Remember(type);
  socialId = std::move(id);
  socialType = type;
}

// The slot is emptied after the run, so an action that the action itself stored goes too.
void AccountLogic::FinishSignIn(bool hasSucceeded) {
  // Runs after success and failure alike and is told neither, so an action that cares has to look
  // at the account's state.
  RunOnce(loginAction);
  loginAction = nullptr;
  if (!hasSucceeded) TSUIManager::Instance().ShowTS("Connection Failed.", TSType::Titled, "SignIn");
}
