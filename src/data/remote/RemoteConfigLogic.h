#pragma once

#include "play/Logic.h"

// Fetches the remote values again when the attribution changes.
class RemoteConfigLogic : public Logic<RemoteConfigLogic> {
 public:
  void Init();

 private:
  struct Attribution {
    bool isOrganic = true;
    std::optional<std::string> campaign;
    float costCentsUSD = 0;

    static Attribution Stored();
    bool operator==(const Attribution&) const = default;
  };

  void OnConversionData();

  Attribution fetchedFor_;
};
