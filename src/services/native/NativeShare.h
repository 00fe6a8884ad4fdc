#pragma once

#include "core/Prelude.h"

namespace NativeShare {

// The message goes out with a link to the game's store page. Dropped while another share is under way.
void Share(const std::string& Subject, const std::string& ShareMessage, bool screenShot);
// At the end of the frame, answers a path in the data folder: of a fresh screenshot, or the given one.
Task<std::string> ScreenShot(bool IsScreenShot, std::string defaultScreenShotPath);

}  // namespace NativeShare
