/*
 * Runs an HTTPS server on loopback and answers game requests with a small pool of threads. A POST
 * passes the traffic check, is decrypted by the envelope, answered by the routes and encrypted
 * again. A GET serves the country lookup or a download file and never touches the cipher or the
 * database. The public methods run on the caller's thread against the same Site, so they share its
 * routes under one mutex, while the traffic counters have a lock of their own.
 */
#include "server/GameServer.h"

#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/system/Log.h"
#include "engine/system/Resources.h"
#include "engine/system/Settings.h"
#include "server/Certificate.h"
#include "server/Envelope.h"
#include "server/Routes.h"
#include "server/Traffic.h"

namespace server {
namespace {

using namespace engine;

constexpr char Loopback[] = "127.0.0.1";
constexpr char DownloadPath[] = "/download/";
constexpr size_t LargestRequest = 16 << 20;
constexpr size_t ThreadCount = 4;

void Reply(httplib::Response& response, Status status, const std::string& text) {
  response.status = static_cast<int>(status);
  response.set_content(text, "text/plain");
}

// Gives the form that Traffic and Routes compare with: "/Sync/save" becomes "Sync/save".
std::string RouteOf(const httplib::Request& request) {
  return request.path.starts_with('/') ? request.path.substr(1) : request.path;
}

// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  // Still lets a restarted server take its port while old connections linger in TIME_WAIT.
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

// Members are built in declaration order, and later ones read earlier ones: the certificate and
// routes need the options, and the HTTPS server needs the certificate.
class GameServer::Site {
 public:
  explicit Site(ServerOptions chosen)
      : options(std::move(chosen)),
        certificate(Certificate::In(std::filesystem::absolute(options.dataFolder))),
        downloads(options.dataFolder / "download"),
        envelope_(Settings::Text("Keys.Network"), Settings::Text("Keys.IV")),
        routes_(options.dataFolder / "server.db", options.durability,
                Resources::Locate("server/promotions.json")),
        https_(certificate.file.c_str(), certificate.keyFile.c_str()) {
    // The library reports a bad certificate or key through this check instead of throwing.
    if (!https_.is_valid())
      throw Error("{}: cannot use this certificate and its key", certificate.file.string());
    // Socket options must be set before the bind, and handlers must be in place before the
    // listener thread reads them.
    Configure();
    AddHandlers();
    Listen();
  }

  ~Site() {
    // Makes listen_after_bind return, so that the join can finish; destroying a thread that is
    // still joinable would end the process.
    https_.stop();
    listener_.join();
  }

  // One at a time, as they share a database connection.
  template <class Use>
  auto WithRoutes(Use use) {
    const std::scoped_lock lock(mutex_);
    return use(routes_);
  }

  const ServerOptions options;
  const Certificate certificate;
  const Path downloads;
  Traffic traffic;
  // The port really bound, which differs from options.port when that is 0.
  int port = 0;

 private:
  void Configure() {
    // The library takes ownership of the pool.
    https_.new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
    https_.set_socket_options(ReuseAddressOnly);
    https_.set_tcp_nodelay(true);
    https_.set_payload_max_length(LargestRequest);
    // Stopping waits for every idle connection to time out, so none is kept.
    https_.set_keep_alive_max_count(1);
  }

  void AddHandlers() {
    // A mount point is refused unless its folder exists.
    std::filesystem::create_directories(downloads);
    https_.set_mount_point("/download", downloads);
    // Mounts are tried in order, so a file in the data folder hides a bundled one of the same
    // name.
    https_.set_mount_point("/download", Resources::Locate("server/download"));
    https_.Get("/json/?", [this](const auto&, httplib::Response& response) {
      response.set_content(DumpJson({{"countryCode", options.country}}), "application/json");
    });
    // Matches every path, because Routes does its own lookup and answers unknown names.
    https_.Post(".*", [this](const auto& request, auto& response) { Post(request, response); });

    // A POST is admitted only once its body is read: closing on unread bytes would reset the connection.
    https_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      using Handling = httplib::Server::HandlerResponse;
      // Handled means that Admit has already filled in the failure reply.
      return request.method == "POST" || Admit(request, response) ? Handling::Unhandled : Handling::Handled;
    });
  }

  void Listen() {
    if (options.port == 0) {
      port = https_.bind_to_any_port(Loopback);
    } else if (https_.bind_to_port(Loopback, options.port)) {
      port = options.port;
    }
    // Covers both failures: no free port gives a negative number, and a refused fixed port leaves
    // 0. Throwing here is before the thread exists, so nothing needs joining.
    if (port <= 0) throw Error("cannot listen on {}:{}", Loopback, options.port);
    listener_ = std::thread([this] { https_.listen_after_bind(); });
    // Until then, stop() would do nothing.
    while (!https_.is_running()) std::this_thread::yield();
  }

  bool Admit(const httplib::Request& request, httplib::Response& response) {
    if (traffic.Admit(RouteOf(request))) return true;
    Reply(response, Status::ServerError, "this route was told to fail");
    return false;
  }

  void Post(const httplib::Request& post, httplib::Response& response) {
    if (!Admit(post, response)) return;
    try {
      // The clock is read once, so the whole request sees a single time. Decrypting and parsing
      // happen before the lock is taken.
      const Request request(envelope_.Open(post.body), options.clock());
      const Json reply = WithRoutes([&](Routes& routes) { return routes.Answer(RouteOf(post), request); });
      Reply(response, Status::Ok, envelope_.Seal(DumpJson(reply)));
    } catch (const Refusal& refusal) {
      Reply(response, refusal.status, refusal.what());
    } catch (const std::exception& error) {
      // The cause goes to the log only; the caller gets a general text.
      Log::WriteAlways(Log::Level::Error, fmt::format("server: {}: {}", RouteOf(post), error.what()));
      Reply(response, Status::ServerError, "the server failed");
    }
  }

  const Envelope envelope_;
  std::mutex mutex_;
  Routes routes_;
  httplib::SSLServer https_;
  std::thread listener_;
};

GameServer::GameServer(ServerOptions options) : site_(std::make_unique<Site>(std::move(options))) {}
GameServer::~GameServer() = default;

std::string GameServer::Url() const { return fmt::format("https://{}:{}", Loopback, site_->port); }
const Path& GameServer::CertificateFile() const { return site_->certificate.file; }
Path GameServer::DownloadFolder() const { return site_->downloads; }

std::vector<std::string> GameServer::GameSettings() const {
  return {"ServerUrl.Product=" + Url(),
          "ServerUrl.Test=" + Url(),
          "CrossPromotionUrl.Product=" + Url(),
          "CrossPromotionUrl.Test=" + Url(),
          "CountryUrl=" + Url(),
          "DownloadHost=" + Url() + DownloadPath,
          "ServerCertificate=" + CertificateFile().string()};
}

void GameServer::StartRaceNow() {
  site_->WithRoutes([this](Routes& routes) { routes.race.StartNow(site_->options.clock()); });
}

// Goes straight to the store, so it is neither counted nor made to fail by Traffic.
Json GameServer::LogRows(const std::string& key) {
  return site_->WithRoutes([&](Routes& routes) { return routes.logs.Rows(key); });
}

void GameServer::Fail(const std::string& prefix, int count) { site_->traffic.Fail(prefix, count); }
int GameServer::RequestCount(const std::string& prefix) const { return site_->traffic.Count(prefix); }

}  // namespace server
