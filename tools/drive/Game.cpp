/*
 * Answers the driver's questions about the running game and carries out its orders on screens,
 * save files and remote values. A screen is looked up in the module registry. A record is a file
 * in the data folder that passes through SecurityUtil under the same key both ways, and a record
 * held in memory is neither consulted nor changed.
 */
#include "drive/Game.h"

#include "core/GameStart.h"
#include "data/save/SecurityUtil.h"
#include "engine/gfx/DrawOrder.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "ui/ScreenModule.h"

namespace drive::Game {
namespace {

Path FileOf(const std::string& record) { return Files::DataFolder() / (record + ".dat"); }
std::string SaveKey() { return AppConfig::Keys::Storage(); }

// What stops a tap above every screen: the message box, the loading screen, a stand-in's sheet.
Ref<Node> Cover() {
  const Ref<Node> root = Scene::Instance().Root(), topLayer = UI::Instance().GetLayer(UI::TOP);
  for (Ref<Node> node = NodeRef(DrawOrder::HitTest(Vec2(0))); node; node = node->Parent()) {
    // The child of the root that holds the top layer is passed over, or it would count as a cover
    // whenever an ordinary view in it is hit.
    if (node->Parent() == topLayer || (node->Parent() == root && !topLayer->IsUnder(node))) return node;
  }
  return nullptr;
}

bool IsCalled(const IModule& module, const std::string& name) {
  const auto* screen = dynamic_cast<const ScreenModuleBase*>(&module);
  // The slash put before both sides makes only whole path parts match: "A/MainUI" answers to
  // "MainUI" but not to "UI".
  return TypeName(typeid(module)) == name || (screen && ("/" + screen->ViewResource()).ends_with("/" + name));
}

Ref<IModule> FindModule(const std::string& name) {
  const ModuleMaster& registry = ModuleMaster::Instance();
  // A name that parses as a number is taken as an index and is not compared with any name.
  if (const std::optional<int> index = Strings::Parse<int>(name)) return registry.GetModule(*index);
  for (const std::unique_ptr<IModule>& module : registry.Modules()) {
    if (IsCalled(*module, name)) return module.get();
  }
  return nullptr;
}

}  // namespace

bool HasFinishedStartUp() { return GameStart::HasFinished(); }

std::string ScreenName() {
  if (const Ref<Node> cover = Cover()) return cover->Name();
  const Ref<UIPanel> top = UI::Instance().GetTopUI();
  return top ? UI::getUIPanelName(top) : "";
}

void OpenScreen(const std::string& screen, int param) {
  const Ref<IModule> module = FindModule(screen);
  if (!module) throw Error("there is no screen \"{}\"", screen);
  module->StartModule(param);
}

bool HasRecord(const std::string& name) { return Files::Exists(FileOf(name)); }

Json ReadRecord(const std::string& name) {
  return ParseJson(SecurityUtil::Decrypt(Files::Read(FileOf(name)), SaveKey()));
}

void WriteRecord(const std::string& name, const Json& members) {
  Files::Write(FileOf(name), SecurityUtil::Encrypt(DumpJson(members), SaveKey()));
}

void SetRemoteValue(const std::string& assignment) {
  // The cast is to a reference, so a service of another class throws std::bad_cast.
  dynamic_cast<platform::desktop::DesktopRemoteConfig&>(platform::Get<platform::IRemoteConfig>())
      .Override(assignment);
}

}  // namespace drive::Game
