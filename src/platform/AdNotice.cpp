/*
 * Gives an ad notice's event and its details as text.
 */
#include "platform/AdNotice.h"

namespace platform {

std::string_view AdNotice::EventName() const {
  // Indexed by the enum's value, so the order must match AdEvent: Available is 2 and finds the
  // third name.
  constexpr std::string_view Names[] = {"Loaded", "LoadFailed",    "Available",  "Unavailable",
                                        "Opened", "ShowSucceeded", "ShowFailed", "Impression",
                                        "Paid",   "Rewarded",      "Clicked",    "Closed"};
  return Names[static_cast<size_t>(event)];
}

std::string AdNotice::ToString() const {
  return fmt::format("{{adNetwork: {}, revenue: {}, error: {}}}", adNetwork,
                     revenue ? fmt::to_string(*revenue) : "null", error);
}

}  // namespace platform
