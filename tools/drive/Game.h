#pragma once

#include "core/Prelude.h"

// What the driver asks of the game behind its screen.
namespace drive::Game {

bool HasFinishedStartUp();
// The name of the top view; empty when there is none.
std::string ScreenName();
// By its index in the registry, or by the name of its view or class.
void OpenScreen(const std::string& screen, int param);

bool HasRecord(const std::string& name);
// Of the save file, not of the record in memory. Throws when there is no such file.
Json ReadRecord(const std::string& name);
void WriteRecord(const std::string& name, const Json& members);

// "KEY=VALUE": what the remote configuration answers from now on.
void SetRemoteValue(const std::string& assignment);

}  // namespace drive::Game
