#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Task.h"
#include "platform/Services.h"

namespace platform {

// Its tasks fail with the error's name and text, also when the player cancels.
class IAppleSignIn {
 public:
  enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

  struct PersonName {
    std::string given, middle, family;
  };
  // The e-mail and the name come only with the first authorisation.
  struct Credential {
    std::string user;
    std::optional<std::string> email;
    std::optional<PersonName> fullName;
  };

  virtual ~IAppleSignIn() = default;

  virtual bool IsSupported() = 0;
  // Asks for the full name and the e-mail.
  virtual engine::Task<Credential> LogIn() = 0;
  virtual engine::Task<CredentialState> GetCredentialState(std::string user) = 0;
  // Called from within Update.
  virtual void SetRevokedHandler(std::function<void()> handler) = 0;
  virtual void Update() = 0;
};

}  // namespace platform
