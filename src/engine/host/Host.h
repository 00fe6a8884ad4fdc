#pragma once

// What the game may ask of whoever runs its frames: the window, the driver or a test.
namespace engine::Host {

// The run ends after this frame. Safe in a signal handler.
void RequestQuit();
bool IsQuitRequested();

}  // namespace engine::Host
