#pragma once

#include <string>
#include <string_view>

// The input that only developers' tools ask for. The answers hold for one frame.
namespace engine::Input {

// The right button counts as a key.
inline constexpr char RightMouse[] = "Right Mouse";

void FeedKeyUp(std::string name);
// `fingers` is how many touch the screen, the new one included.
void FeedFingerDown(int fingers);

bool IsKeyUp(std::string_view name);
bool IsPointerUp();
bool IsFingerDown(int fingers);

}  // namespace engine::Input
