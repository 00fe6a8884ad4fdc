#pragma once

#include <string_view>

#include "app/Options.h"

// Wires engine, platform and game together, for the game, its developer's build and the driver alike.
namespace app {

// Loads the settings, applies the options to them and takes the data folder. Throws when any of that fails.
void Configure(const Options& options);
// Loads the game's scene; the host then runs its frames.
void StartGame();

// The whole of a program that plays in a window.
int PlayInWindow(int argc, const char* const* argv);

// Prints one line on standard error, and answers the exit code.
int Fail(std::string_view reason);

}  // namespace app
