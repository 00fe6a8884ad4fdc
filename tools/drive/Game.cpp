#include "drive/Game.h"

// TODO(drive): wire these to start-up, the screens, the save files and the remote values.
namespace drive::Game {

bool HasFinishedStartUp() { return true; }
std::string ScreenName() { return ""; }
void OpenScreen(const std::string&, int) { throw Error("not available yet"); }
Json ReadRecord(const std::string&) { throw Error("not available yet"); }
void WriteRecord(const std::string&, const Json&) { throw Error("not available yet"); }
void SetRemoteValue(const std::string&, const std::string&) { throw Error("not available yet"); }

}  // namespace drive::Game
