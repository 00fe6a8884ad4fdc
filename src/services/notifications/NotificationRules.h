#pragma once

namespace GameLogic {

// Whether the permission prompt is due; answering true starts its next wait.
bool CheckIosShowNotification();
// Turns the player's switch off, unsaved, when the system refuses notifications.
void CheckIOSNotification();

}  // namespace GameLogic
