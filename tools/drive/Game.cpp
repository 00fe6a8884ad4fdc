#include "drive/Game.h"

#include "core/GameStart.h"
#include "data/save/SecurityUtil.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "ui/ScreenModule.h"

namespace drive::Game {
namespace {

Path FileOf(const std::string& record) { return Files::DataFolder() / (record + ".dat"); }

Ref<IModule> FindModule(const std::string& screen) {
  if (const std::optional<int> index = Strings::Parse<int>(screen))
    return ModuleMaster::Instance().GetModule(*index);
  for (const auto& owned : ModuleMaster::Instance().Modules()) {
    IModule& module = *owned;
    const auto* withView = dynamic_cast<ScreenModuleBase*>(&module);
    if (TypeName(typeid(module)) == screen || (withView && withView->ViewResource().ends_with('/' + screen)))
      return &module;
  }
  return nullptr;
}

}  // namespace

bool HasFinishedStartUp() { return GameStart::HasFinished() || GameStart::Instance().HasFailed; }

std::string ScreenName() {
  const Ref<UIPanel> top = UI::Instance().GetTopUI();
  return top ? UI::getUIPanelName(top) : "";
}

void OpenScreen(const std::string& screen, int param) {
  const Ref<IModule> module = FindModule(screen);
  if (!module) throw Error("there is no screen {}", screen);
  module->StartModule(param);
}

Json ReadRecord(const std::string& name) {
  return ParseJson(SecurityUtil::Decrypt(Files::Read(FileOf(name)), AppConfig::Keys::Storage()));
}

void WriteRecord(const std::string& name, const Json& members) {
  Files::Write(FileOf(name), SecurityUtil::Encrypt(DumpJson(members), AppConfig::Keys::Storage()));
}

void SetRemoteValue(const std::string& key, const std::string& value) {
  dynamic_cast<platform::desktop::DesktopRemoteConfig&>(platform::Get<platform::IRemoteConfig>())
      .Override(key + '=' + value);
}

}  // namespace drive::Game
