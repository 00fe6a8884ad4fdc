#pragma once

#include "engine/system/Files.h"
#include "server/Request.h"

namespace server {

// The titles that the game may advertise, and their ads; the same for every store and country.
class Promotions {
 public:
  explicit Promotions(const engine::Path& catalogue);

  engine::Json GetBasicInfo(const Request& request);
  engine::Json GetAdInfos(const Request& request);

 private:
  engine::Json basicInfo_;
  engine::Json adInfos_;
};

}  // namespace server
