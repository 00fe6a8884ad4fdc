#pragma once

namespace DataMngHelp {

// Gives a new player the starting stock; false for any other player.
bool SetDefault();

}  // namespace DataMngHelp
