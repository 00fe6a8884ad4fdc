#pragma once

#include "play/Logic.h"
#include "services/account/SocialType.h"

// Links the player to the social account under which the cloud save is kept.
class AccountLogic : public Logic<AccountLogic> {
 public:
  void Init();
  void Update();

  // Restores the sign-in of the last run, silently.
  Task<> autoSignIn();
  Task<> doSignIn(SocialType type);
  void signOut();

  bool checkSignIn() const { return !socialId.empty() && socialType != SocialType::None; }
  bool checkAppleSupported() const;
  const std::string& GetSocialIds() const { return socialId; }
  SocialType GetSocialType() const { return socialType; }

  // Runs when an interactive sign-in ends, however it went.
  Action loginAction;

 private:
  void initApple();
  void initFacebook();
  Task<> FacebookCheckLoginStatus();
  Task<> FacebookSignIn();
  Task<bool> AdoptFacebookProfile(std::string query);

  Task<> AppleCheckCredentialStatusForUserId(std::string user);
  Task<> AppleSignInWith();
  void OnAppleRevoked();

  void Enter(SocialType type, std::string id);
  void clearSignData();
  void FinishSignIn(bool hasSucceeded);

  std::string socialId;
  SocialType socialType = SocialType::None;
};
