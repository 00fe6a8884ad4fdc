/*
 * Shapes what the game gets from the local server: failures, delays and files to download, and
 * reads back the rows it logged. A delay is set in the HTTP policy on the game's side, the rest on
 * the server itself.
 */
#include "drive/Driver.h"
#include "engine/net/Http.h"

namespace drive {
namespace {

Json FailRoute(Driver& driver, Arguments& arguments) {
  const std::string route = arguments.Take("a route");
  driver.Server().Fail(route,
                       arguments.IsEmpty() ? server::GameServer::Always : arguments.TakeInt("a count"));
  return nullptr;
}

Json SlowRoute(Driver& driver, Arguments& arguments) {
  const std::string prefix = driver.Server().Url() + '/' + arguments.Take("a route");
  auto& latency = Http::CurrentPolicy().latency;
  // Wraps the earlier rule instead of replacing it, so delays for several routes add up to a
  // chain. The newest matching rule wins, and a URL that none matches waits 0 seconds.
  latency = [prefix, seconds = arguments.TakeDuration(), earlier = latency](const std::string& url) {
    if (url.starts_with(prefix)) return seconds;
    return earlier ? earlier(url) : 0;
  };
  return nullptr;
}

Json Publish(Driver& driver, Arguments& arguments) {
  // Turns "/a/b.json" into "a/b.json", because joining an absolute path would replace the download
  // folder altogether.
  const Path target = driver.Server().DownloadFolder() / Path(arguments.Take("a path")).relative_path();
  Files::Write(target,
               arguments.TakeIf("file") ? Files::Read(arguments.Take("a file")) : arguments.Take("a text"));
  return nullptr;
}

Json Rows(Driver& driver, Arguments& arguments) {
  return {{"rows", driver.Server().LogRows(arguments.Take("a key"))}};
}

const CommandTable Table{
    {"fail-route", "ROUTE [COUNT]", FailRoute, Command::Kind::Lasting},
    {"slow-route", "ROUTE SECONDS", SlowRoute, Command::Kind::Lasting},
    {"publish", "PATH \"TEXT\" | PATH file FILE", Publish, Command::Kind::Anytime},
    {"rows", "KEY", Rows, Command::Kind::Anytime},
};

}  // namespace
}  // namespace drive
