/*
 * Gives server tests a live GameServer and a client that speaks its envelope. Call writes JSON as
 * text, Post encrypts it into a content field, PostBody sends raw bytes and Send runs frames until
 * the answer is in; Decrypt opens that answer. Tests step in at the level they need.
 */
#pragma once

#include <atomic>

#include "engine/SceneTest.h"
#include "engine/net/Http.h"
#include "server/GameServer.h"

namespace server {

using namespace engine;

// A server on a throw-away folder and a clock of the test's own, reached over TLS as the game does.
class ServerTest : public SceneTest {
 protected:
  ServerTest() {
    Files::SkipFlushes();
    Settings::Load(Files::InstallFolder() / "config/settings.json");
    Restart();
    // Comes after Restart because the certificate belongs to the running server. The whole policy
    // is replaced, so what an earlier test changed in it does not carry over.
    Http::CurrentPolicy() = {
        .trustedCertificate = server_->CertificateFile(), .isLoopbackOnly = true, .isLockstep = true};
  }
  ~ServerTest() override {
    // The server works in this folder, so it has to go first.
    server_.reset();
    std::filesystem::remove_all(folder_);
  }

  // The folder stays, so what the new server knows of earlier requests has to come from disk.
  void Restart() {
    server_.reset();
    server_.emplace(ServerOptions{
        .dataFolder = folder_, .country = "DE", .durability = Files::Durability::Cached, .clock = [this] {
          return now_.load();
        }});
  }

  HttpResponse Get(const std::string& path) { return Send({.url = server_->Url() + path}); }
  HttpResponse PostBody(const std::string& route, std::string body) {
    return Send({server_->Url() + '/' + route, "application/json;charset=utf-8", std::move(body)});
  }
  HttpResponse Post(const std::string& route, std::string_view plain, const std::string& key = Key()) {
    return PostBody(route, DumpJson({{"content", Crypto::ToBase64(Crypto::AesEncrypt(plain, key, Iv()))}}));
  }

  static std::string Decrypt(const HttpResponse& response) {
    // A refused request throws here, so Call suits only requests that should succeed.
    if (!response.IsOk()) throw Error("{}: {}", response.error, response.body);
    return Crypto::AesDecrypt(Crypto::FromBase64(response.body), Key(), Iv());
  }
  Json Call(const std::string& route, const Json& request) {
    return ParseJson(Decrypt(Post(route, DumpJson(request)))).at("result");
  }

  const Path folder_ = Files::MakeTemporaryFolder();
  // Atomic because the server may ask its clock from a thread other than the test's.
  std::atomic<int64_t> now_ = 0;
  std::optional<GameServer> server_;

 private:
  static std::string Key() { return Settings::Text("Keys.Network"); }
  static std::string Iv() { return Settings::Text("Keys.IV"); }

  static HttpResponse Send(HttpRequest request) {
    const Task<HttpResponse> task = Http::Send(std::move(request));
    while (!task.IsDone()) RunFrames();
    return task.Result();
  }
};

}  // namespace server
