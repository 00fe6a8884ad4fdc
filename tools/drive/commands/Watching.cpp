/*
 * Closes AdSheet by one of its two buttons, using the driver's own commands.
 */
#include "drive/Driver.h"

namespace drive {
namespace {

Json Watch(Driver& driver, Arguments& arguments) {
  const std::string button = arguments.TakeIf("skip") ? "AdSheet/CloseBtn" : "AdSheet/OkBtn";
  // The button must become a target before it can be tapped. A step that fails stops the rest, and
  // its error becomes this command's.
  for (const std::string& step : {"until target " + button, std::string("wait 0.1"), "tap " + button}) {
    const Json reply = driver.Execute(step);
    if (reply["ok"] != true) throw Error("{}", reply["error"].get<std::string>());
  }
  return nullptr;
}

const CommandTable Table{
    {"watch", "[skip]", Watch},
};

}  // namespace
}  // namespace drive
