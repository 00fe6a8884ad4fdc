/*
 * Hands a title, a text, a type and perhaps a picture's path to whichever share service is
 * installed, in one call.
 */
#pragma once

#include <string>

#include "engine/system/Json.h"
#include "platform/Services.h"

namespace platform {

struct SharedContent {
  std::string title;
  std::string text;
  std::string type;
  // A picture's path; may be empty.
  std::string stream;
  MEMBERS(SharedContent, title, text, type, stream);
};

class IShareSheet {
 public:
  virtual ~IShareSheet() = default;

  virtual void Share(const SharedContent& content) = 0;
};

}  // namespace platform
