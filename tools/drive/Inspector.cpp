/*
 * Turns each finished frame, once start-up is over, into new lines of a report. Screens are looked
 * at in every frame and flaws in every seventh; both go through Note, whose set keeps a line from
 * being written twice.
 */
#include "drive/Inspector.h"

#include "drive/Flaws.h"
#include "drive/Game.h"
#include "ui/ScreenModule.h"

namespace drive {
namespace {

constexpr int FramesBetweenLooks = 7;

}  // namespace

Inspector::Inspector(Path report) : report_(std::move(report)) {
  Scene::Instance().FrameEnded.AddListener(this, &Inspector::OnFrame);
}

void Inspector::OnFrame() {
  if (!Game::HasFinishedStartUp()) return;
  NoteScreens();
  if (Clock::Frame() % FramesBetweenLooks == 0) NoteFlaws();
}

void Inspector::NoteScreens() {
  // Read before the loop, as the first Note fills the set.
  const bool isFirstLook = noted_.empty();
  for (const std::unique_ptr<IModule>& module : ModuleMaster::Instance().Modules()) {
    const auto& screen = dynamic_cast<const ScreenModuleBase&>(*module);
    if (isFirstLook) Note("screen " + screen.ViewResource());
    if (countsScreens_ && screen.IsOpen()) Note("reached " + screen.ViewResource());
  }
}

// What is still growing or shrinking differs from one look to the next.
void Inspector::NoteFlaws() {
  std::set<std::string> flaws = Flaws::InSight();
  for (const std::string& flaw : flaws) {
    // A flaw must turn up in two looks running to be noted.
    if (lastFlaws_.contains(flaw)) Note("flaw " + flaw);
  }
  lastFlaws_ = std::move(flaws);
}

void Inspector::Note(const std::string& line) {
  if (noted_.insert(line).second) Files::Append(report_, line + '\n');
}

}  // namespace drive
