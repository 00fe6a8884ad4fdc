/*
 * Drives the server through its HTTP routes and checks what it stores, serves, refuses and fails
 * on demand, then how the client behaves when an answer stays out or no frame runs. Tests of good
 * requests go through Call, which needs a decryptable answer holding a result, while tests of
 * refusals use Post or PostBody to see the bare status. Account and Copy build the bodies, and a
 * copy serves both as the request to save and as the answer expected from a load. SilentPort takes
 * the server's place where a request has to hang.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/Certificate.h"
#include "server/ServerTest.h"

namespace server {
namespace {

using GameServerTest = ServerTest;

Json Account(const std::string& id, int type) { return {{"socialId", id}, {"socialType", type}}; }

// The account comes by value, so the caller's object keeps only its identity fields and can still
// be used for loads and deletions.
Json Copy(Json account, const std::string& data) {
  account["data"] = data;
  account["displayData"] = R"({"Lv":31})";
  return account;
}

TEST_F(GameServerTest, EchoesThroughTheEnvelope) {
  EXPECT_EQ(Decrypt(Post("EncryptEcho", R"({"b":"这是中文"})")), R"({"b":"这是中文"})");
}

TEST_F(GameServerTest, IsRefusedByAClientThatTrustsAnotherCertificateOrNone) {
  // One round trusts a certificate made in another folder, the other names no certificate at all.
  for (const Path& trusted : {Certificate::In(folder_ / "other").file, Path()}) {
    Http::CurrentPolicy().trustedCertificate = trusted;
    EXPECT_THAT(Post("EncryptEcho", "{}").error, testing::HasSubstr("certificate"));
  }
  // The refusal has to come while connecting, before the server counts a request.
  EXPECT_EQ(server_->RequestCount(""), 0);
}

TEST_F(GameServerTest, KeepsACopyPerAccountAcrossRestarts) {
  // The quote and the SQL text must be stored as plain characters. Pasted into a statement they
  // would break it or change its meaning.
  const Json ann = Account("ann'; DROP TABLE cloud_copies; --", 1);
  // The same id under another type is another account, so its copy must outlive the deletion of
  // ann's.
  const Json namesake = Account(ann["socialId"], 2);
  // The length is given because a string built from the literal alone would end at its leading
  // zero byte. It is 4: one for the zero, two for the é in UTF-8 and one for the quote. The tail
  // adds 1,048,576 more bytes.
  const Json latest = Copy(ann, std::string("\0é\"", 4) + std::string(1 << 20, 'x'));
  EXPECT_EQ(Call("Sync/load", ann), nullptr);
  EXPECT_EQ(Call("Sync/save", Copy(ann, "old")), true);
  Call("Sync/save", latest);
  Call("Sync/save", Copy(namesake, ""));

  Restart();
  // EXPECT_EQ would print both documents, over a megabyte each, when they differ.
  EXPECT_TRUE(Call("Sync/load", ann) == latest);
  EXPECT_EQ(Call("Sync/delete", ann), true);
  // Deleting again succeeds although nothing is left, so a client may repeat a deletion.
  EXPECT_EQ(Call("Sync/delete", ann), true);
  EXPECT_EQ(Call("Sync/load", ann), nullptr);
  EXPECT_EQ(Call("Sync/load", namesake), Copy(namesake, ""));
}

TEST_F(GameServerTest, StoresLogRowsByKey) {
  // INT64_MAX shows whether integers stay whole: kept as a double, 9223372036854775807 would come
  // back as 9223372036854775808.
  Call("Save", {{"playerId", "P"}, {"key", "A_Level"}, {"value", {{"time", INT64_MAX}}}});
  Call("Save", {{"playerId", "P"}, {"key", "A_Hint"}, {"value", 1}});
  EXPECT_EQ(DumpJson(server_->LogRows("A_Level")),
            R"([{"playerId":"P","value":{"time":9223372036854775807}}])");
}

TEST_F(GameServerTest, RefusesBadRequestsAndChangesNothing) {
  const Json copy = Copy(Account("ann", 1), "kept");
  Call("Sync/save", copy);
  // With a race open, the bad updateScore bodies below have to be refused for their league or
  // score and not for want of a season.
  server_->StartRaceNow();

  // Each pair is a route and a body that must earn a 400. 4294967297 is 2^32 + 1, which cut to 32
  // bits becomes 1 and would hit ann's stored copy, as would 1.5 cut to a whole number. The
  // 100,000 nested brackets are valid JSON, so it is their depth that must be turned down.
  const std::pair<std::string, std::string> cases[] = {
      {"Sync/save", "not JSON"},
      {"Sync/save", "[]"},
      {"Sync/save", R"({"socialId":"ann","socialType":1,"data":"lost"})"},
      {"Sync/save", R"({"socialId":"ann","socialType":1,"data":null,"displayData":""})"},
      {"Sync/delete", R"({"socialId":"ann","socialType":4294967297})"},
      {"Sync/delete", R"({"socialId":"ann","socialType":1.5})"},
      {"Sync/load", R"({"socialId":"","socialType":1})"},
      {"Save", R"({"playerId":"P","key":"K"})"},
      {"Save",
       R"({"playerId":"P","key":"K","value":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
      {"Activity/getCurActivityInfo", R"({"strategy":0})"},
      {"Activity/updateScore", R"({"strategy":1,"playerId":"P","league":5,"score":1})"},
      {"Activity/updateScore", R"({"strategy":1,"playerId":"P","league":1,"score":-1})"},
      {"CrossPromotion/getAdInfos", "{}"},
  };
  // The message is cut to 80 characters because one body is over 200,000 long.
  for (const auto& [route, plain] : cases) EXPECT_EQ(Post(route, plain).status, 400) << plain.substr(0, 80);
  // These fail in the envelope itself: no content, content that is a number, content that is not
  // Base64, and content that decodes to just three bytes.
  for (const char* body : {"", "{}", R"({"content":1})", R"({"content":"*"})", R"({"content":"AAAA"})"}) {
    EXPECT_EQ(PostBody("Sync/delete", body).status, 400) << body;
  }
  // The body is a good request sealed with another key. Were it accepted, the copy checked below
  // would be gone.
  EXPECT_EQ(Post("Sync/delete", DumpJson(copy), std::string(32, 'k')).status, 400);
  EXPECT_EQ(Post("Sync/nothing", "{}").status, 404);

  // One check for each store the refused requests aimed at: the saved copy, the log rows and the
  // race.
  EXPECT_EQ(Call("Sync/load", copy), copy);
  EXPECT_TRUE(server_->LogRows("K").empty());
  EXPECT_TRUE(Call("Activity/getGroupRankInfo", {{"strategy", 1}, {"playerId", "P"}}).empty());
}

TEST_F(GameServerTest, ServesTheDownloadFolderAndNothingAboveIt) {
  Files::Write(server_->DownloadFolder() / "Fix/md5.txt", "digest");
  EXPECT_EQ(Get("/download/Fix/md5.txt").body, "digest");
  // Decoded, %2e is a dot and %2f a slash, so these paths try to climb out by "..".
  // "/download../key.pem" instead matches the folder's name without the slash after it.
  for (const char* path : {"/download/Fix/none", "/download/%2e%2e/key.pem",
                           "/download/Fix/..%2f..%2fkey.pem", "/download../key.pem", "/key.pem"}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
  EXPECT_EQ(Get("/json").body, R"({"countryCode":"DE"})");
}

TEST_F(GameServerTest, EveryAdHasItsTitleAndItsCreative) {
  const Json request = {{"fromApp", "Quillmere"}};
  const Json basicInfo = Call("CrossPromotion/getBasicInfo", request);
  std::set<std::string> titles;
  for (const Json& title : basicInfo.at("appInfos")) titles.insert(title.at("app").get<std::string>());

  const Json ads = Call("CrossPromotion/getAdInfos", request);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(ads.empty());
  for (const Json& ad : ads) {
    EXPECT_TRUE(titles.contains(ad.at("toApp"))) << ad;
    EXPECT_TRUE(Get("/download/crosspromotion/blockad/android/" + ad.at("adName").get<std::string>()).IsOk())
        << ad;
  }
}

TEST_F(GameServerTest, FailsChosenRoutes) {
  const Json account = Account("ann", 1);
  // The count of 1 is used up by the save, so the load after it is served and shows that the
  // failed save stored nothing. Both requests are counted. A failure set without a count is lifted
  // with a count of 0.
  server_->Fail("Sync/", 1);
  server_->Fail("json");
  EXPECT_TRUE(Post("EncryptEcho", "{}").IsOk());
  EXPECT_EQ(Post("Sync/save", DumpJson(Copy(account, "lost"))).status, 500);
  EXPECT_EQ(Call("Sync/load", account), nullptr);
  EXPECT_EQ(server_->RequestCount("Sync/"), 2);

  EXPECT_EQ(Get("/json").status, 500);
  server_->Fail("json", 0);
  EXPECT_TRUE(Get("/json").IsOk());
}

// A port whose connections are never answered.
class SilentPort {
 public:
  SilentPort() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system pick a free port. getsockname then writes the real one into address,
    // in network byte order, for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(socket_, 4) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw Error("cannot listen on the loopback");
    }
    url_ = fmt::format("https://127.0.0.1:{}/", ntohs(address.sin_port));
  }
  // A copy would close the same descriptor a second time.
  SilentPort(const SilentPort&) = delete;
  ~SilentPort() { close(socket_); }
  const std::string& Url() const { return url_; }

  // The next connection, or -1 if none comes within the time.
  int Accept(int milliseconds) const {
    // The system completes connections for a listening socket by itself, so the client gets
    // through before accept is called. The caller owns the returned descriptor and must close it.
    pollfd waiting{.fd = socket_, .events = POLLIN};
    return poll(&waiting, 1, milliseconds) == 1 ? accept(socket_, nullptr, nullptr) : -1;
  }
  // Whether the other end closes the connection within the time, reading what it sent till then.
  static bool IsClosed(int connection, int milliseconds) {
    char bytes[4096];
    for (pollfd waiting{.fd = connection, .events = POLLIN}; poll(&waiting, 1, milliseconds) == 1;) {
      // What the client sent must be read first, since the close only shows after the last byte.
      // recv then gives 0 for an orderly close or -1 for a reset, and both count.
      if (recv(connection, bytes, sizeof bytes, 0) <= 0) return true;
    }
    return false;
  }

 private:
  int socket_;
  std::string url_;
};

TEST_F(GameServerTest, AStoppedRequestClosesItsConnection) {
  Http::CurrentPolicy().isLockstep = false;
  const SilentPort silent;
  const Task<HttpResponse> hanging = Http::Send({.url = silent.Url()});
  RunFrames();
  const int connection = silent.Accept(5000);
  ASSERT_GE(connection, 0);
  // The connection has to be open until Stop, or the close seen afterwards would prove nothing.
  EXPECT_FALSE(SilentPort::IsClosed(connection, 100));
  hanging.Stop();
  EXPECT_TRUE(SilentPort::IsClosed(connection, 5000));
  close(connection);
}

TEST_F(GameServerTest, AnAnswerComesWhileNoFrameRuns) {
  Http::CurrentPolicy().isLockstep = false;
  const Task<HttpResponse> echo = Http::Send({.url = server_->Url() + "/json"});
  RunFrames();
  // Waits up to 50 times 100 ms, five seconds in all, for the request to reach the server, without
  // running a frame.
  for (int waits = 0; waits < 50 && server_->RequestCount("json") == 0; ++waits) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // Leaves time for the answer to travel back, so that the single RunFrames below only has to
  // deliver it.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  RunFrames();
  ASSERT_TRUE(echo.IsDone());
  EXPECT_TRUE(echo.Result().IsOk());
}

TEST_F(GameServerTest, DoesNotShareItsPort) {
  // The URL ends in its port, so the part after the last colon is the number.
  const int port = Strings::Parse<int>(Strings::Split(server_->Url(), ':').back()).value();
  EXPECT_THROW(GameServer({.dataFolder = folder_, .port = port}), Error);
}

}  // namespace
}  // namespace server
