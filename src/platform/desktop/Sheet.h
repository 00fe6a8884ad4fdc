#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

// The dialogs with which stand-ins take the place of the system's own.
namespace platform::desktop {

// Shows the view "desktop/<name>" above the whole game.
engine::Ref<engine::Node> OpenSheet(std::string_view name);
// Answers whether the first of the two buttons was tapped. The sheet goes at the end of that frame.
engine::Task<bool> AwaitChoice(engine::Ref<engine::Node> sheet, std::string accept, std::string decline);

}  // namespace platform::desktop
