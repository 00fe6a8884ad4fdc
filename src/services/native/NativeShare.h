#pragma once

#include "core/Prelude.h"

namespace NativeShare {

// The message goes out with a link to the game's store page. Dropped while another share is under way.
void Share(const std::string& Subject, const std::string& ShareMessage, bool screenShot);
// At the end of the frame, answers a path in the data folder: of a fresh screenshot, or the given one.
Task<std::string> ScreenShot(bool IsScreenShot, std::string defaultScreenShotPath);
// Hands the text, the link and the picture, if any, to the system's share sheet.
void ShareAndroid(const std::string& Subject, const std::string& ShareMessage, const std::string& Url,
                  const std::string& screenShotPath);

}  // namespace NativeShare
