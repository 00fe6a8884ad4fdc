/*
 * Builds the configuration from a local file with the overrides laid on top, and publishes it once
 * the delayed answer comes. Until then Values keeps its earlier content.
 */
#include "platform/desktop/DesktopRemoteConfig.h"

#include "engine/system/Settings.h"
#include "engine/system/Strings.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {

using namespace engine;

void DesktopRemoteConfig::Override(std::string_view assignment) {
  const auto [key, text] = Strings::SplitAssignment(assignment);
  // "N=3" stores the number 3, while "N=abc" stores the text "abc".
  overrides_[std::string(key)] = Json::accept(text) ? ParseJson(text) : Json(text);
  values_.update(overrides_);
}

void DesktopRemoteConfig::Fetch(const Json& user, const Json& app,
                                std::function<void(const Response&)> answer) {
  Journal("remote-config", "fetch", {{"userId", userId_}, {"user", user}, {"app", app}});
  const Path file = Files::InstallFolder() / "config" / Settings::Text("Desktop.RemoteConfig.File");
  const bool hasFile = std::filesystem::is_regular_file(file);
  Json fetched = hasFile ? ParseJson(Files::Read(file)) : Json::object();
  json::ExpectObject(fetched);
  fetched.update(overrides_);

  AnswerLater("RemoteConfig", [this, fetched, hasFile, answer](Outcome outcome) {
    // Overrides alone are enough for an answer without a file. A refused fetch leaves values_
    // untouched.
    if (outcome != Outcome::Ok || (!hasFile && fetched.empty())) return answer({});
    values_ = fetched;
    answer({Origin::Remote, "local"});
  });
}

}  // namespace platform::desktop
