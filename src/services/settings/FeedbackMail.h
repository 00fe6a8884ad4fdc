#pragma once

namespace FeedbackMail {

// Opens a mail to support, filled with what they need to know of the player and the device.
void SendMail();

}  // namespace FeedbackMail
