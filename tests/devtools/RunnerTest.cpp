/*
 * Runs the developer program as a child process and judges its tools by their log and exit status.
 * RunTool starts it through a shell and returns both; one test walks the whole catalogue against
 * the two maps of expected logs, and the rest look closely at single tools, their output files or
 * a socket exchange. Only the card schedule is computed within the test process itself.
 */
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "devtools/CardRandomTools.h"
#include "devtools/Tool.h"
#include "engine/system/ThrowAwayFolder.h"
#include "support/GameTest.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

struct Outcome {
  std::string log;
  bool isClean = false;
};

Outcome RunTool(const std::string& arguments) {
  const Path program = Files::InstallFolder() / "bin/quillmere-dev";
  FILE* pipe = popen(fmt::format("'{}' --headless {} 2>&1", program.string(), arguments).c_str(), "r");
  Outcome outcome;
  // The pipe is drained to its end before pclose, or a talkative tool could be cut off while
  // writing. An int is needed to tell EOF from a byte of 0xFF. The status from pclose is 0 only
  // for a normal exit with code 0, so a crash is not clean either.
  for (int c; (c = fgetc(pipe)) != EOF;) outcome.log += static_cast<char>(c);
  outcome.isClean = pclose(pipe) == 0;
  return outcome;
}

// These end with an uncaught error on purpose.
const std::map<std::string, std::string> Errors{
    {"AsyncTest.Test", "finish all\nE Test Catch Exception"},
    {"AsyncTest.Test4", "Test Catch Exception"},
    {"CardRandomTools.CreateCardGetList2", "expected a card"},
    {"CrashLogTest.XXX", "XXX Exception"},
    {"LanguageTest.Test7", "\"Mobile\": 1234567890\n}\nE the key \"Age\""},
};

// Regular expressions for what the others must log.
const std::map<std::string, std::string> Logs{
    {"AAAAA.Func", "I A Func\n"},
    {"AsyncTest.Test2", "diff: 20.*f1: 2 +0\n.*f2: 5 +30"},
    {"AsyncTest.Test3", "diff: 50.*f1: 5 +0\n.*f2: 1 +0\n"},
    {"DateTimeTest.Test2", "1.23:59:59.000\nI span:1.01:01:01.001"},
    {"GameNetworkTest.Test", "Activity is .*updateScoreResult: .*rankInfos: "},
    {"IAPTest.Test", "isSucc: False"},
    {"JsonTest.Test4", "I Hello"},
    {"JsonTest2.Test", "\"af_is_organic\": true,\n  \"af_is_first_launch\": false,\n  \"is_debug\""},
    {"JsonTest2.Test3", "I https://birds.example/heron"},
    {"JsonTest4.Test", "\"SubscriptionNum\": 2"},
    {"LanguageTest.Test4", "key:0.*key:4.*key:2.*key:6.*排序.*key:0.*key:2.*排序.*key:6.*key:4"},
    {"LoadTestUI", "ChooseCopyUI"},
    {"NetworkTest", "这是中文"},
    {"ReflectTest.Test", "70.304662.*Number值为：12.35，Price值为：5.69，Amount值为：70.30\n"},
    {"TestLuckSpan.test", "E 4\n(E 5\n){6}"},
    {"Testdclevel", "E -1\n"},
    {"TestSMB", "Animator  Init!.*OnStateMachineEnter"},
    {"ThreadTest.Test", "\\{0\\}. 42.*printed 1 lines.*main thread ends"},
    {"TimerTest.Test", "Timeout"},
    {"TrackTest.Test4", "I Game\nI Other\n.*I Unknown"},
};

TEST(RunnerTest, EveryToolRuns) {
  size_t checked = 0;
  for (const devtools::Tool& tool : devtools::Catalogue()) {
    const auto [log, isClean] = RunTool(tool.name);
    EXPECT_EQ(isClean, !Errors.contains(tool.name)) << tool.name << "\n" << log;
    if (Errors.contains(tool.name)) EXPECT_THAT(log, HasSubstr(Errors.at(tool.name)));
    if (Logs.contains(tool.name)) EXPECT_THAT(log, ContainsRegex(Logs.at(tool.name)));
    // Counts the map entries that were met, so an entry whose tool has left the catalogue makes
    // the totals below differ instead of going unnoticed.
    checked += Errors.count(tool.name) + Logs.count(tool.name);
  }
  EXPECT_EQ(checked, Errors.size() + Logs.size());
  EXPECT_FALSE(RunTool("NoSuchTool").isClean);
}

TEST(RunnerTest, TheCrashHarnessEchoesOnlyUncaughtErrors) {
  const std::string log = RunTool("CrashLogTest.Test TestLuckSpan.test CrashLogTest.XXX").log;
  EXPECT_THAT(log, HasSubstr("E XXX Exception\nI ----------------------\nI XXX Exception\nI Exception\n"));
  // First and last position agree only if the rule was printed once, so the errors that
  // TestLuckSpan.test merely logs got no echo.
  EXPECT_EQ(log.find("I -----"), log.rfind("I -----"));
}

TEST(RunnerTest, TheRandomStepsRepeatWhereTheStateIsPutBackOrTheSeedSownAgain) {
  std::map<std::string, std::string> values;
  for (const std::string& line : Strings::Split(RunTool("RandomTest.Test2").log, '\n')) {
    // For "I Step 3 - RandomValue 7" the marker is at 8: the key is the six characters from 2,
    // "Step 3", and the value starts 15 further on, past the marker.
    if (const size_t at = line.find(" - RandomValue "); at != std::string::npos)
      values[line.substr(2, at - 2)] = line.substr(at + 15);
  }
  // Stops here if a step is missing, since operator[] would make two absent steps equal empty
  // strings.
  ASSERT_EQ(values.size(), 8u);
  EXPECT_EQ(values["Step 3"], values["Step 5"]);
  EXPECT_EQ(values["Step 4"], values["Step 6"]);
  EXPECT_EQ(values["Step 1"], values["Step 7"]);
  EXPECT_EQ(values["Step 2"], values["Step 8"]);
}

TEST(RunnerTest, TheSocketClientTalksToAPeerAndSurvivesWithoutOne) {
  // Port 0 lets the system choose a free one, which getsockname then reads. Close-on-exec keeps
  // the tool from inheriting the listener.
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string command =
      fmt::format("AsynchronousClient.Test --set Dev.SocketPort={}", ntohs(address.sin_port));
  // The port is bound but not yet listening, so the connection is refused and no other program can
  // answer on it.
  EXPECT_THAT(RunTool(command).log, HasSubstr("E connect"));

  listen(listener, 1);
  std::thread peer([listener] {
    const int connection = accept(listener, nullptr, nullptr);
    std::array<char, 64> request;
    if (const ssize_t count = recv(connection, request.data(), request.size(), 0); count > 0)
      send(connection, request.data(), count, 0);
    close(connection);
  });
  EXPECT_THAT(RunTool(command).log, HasSubstr("Response received : This is a test<EOF>"));
  // On Linux this wakes an accept that is still waiting, so join cannot hang if the tool never
  // connected. The peer's recv then fails and it sends nothing.
  shutdown(listener, SHUT_RDWR);
  peer.join();
  close(listener);
}

TEST(RunnerTest, TheCardDropFilesAreTheSameEachRun) {
  const ThrowAwayFolder one, other;
  const Path &first = one.Get(), &second = other.Get();
  for (const Path& folder : {first, second})
    RunTool("CardRandomTools.CreateCardGetList23 --data-dir " + folder.string());
  for (const char* file : {"outrandomid.csv", "outrandomlist.csv", "outgroupmsg2.csv"}) {
    EXPECT_EQ(Files::Read(first / file), Files::Read(second / file));
  }
  EXPECT_THAT(Files::Read(first / "outrandomlist.csv"), ContainsRegex("^2,0,[1-9][0-9]+\n2,1,"));
  EXPECT_THAT(Files::Read(first / "outgroupmsg2.csv"), ContainsRegex("^ {782}\n0101  01  01"));
}

TEST(CardRandomToolsTest, TheScheduleFillsSetsInStaggeredOrder) {
  const auto schedule = devtools::CardRandomTools::CreateSchedule();
  ASSERT_EQ(schedule.size(), 391u);
  std::string opening;
  // Prints ID, then groupindex: "10" is the first drop of ID 1, which comes after two drops of ID
  // 0, and ID 2 starts after three.
  for (const auto& drop : std::span(schedule).first(8))
    opening += fmt::format("{}{} ", drop.ID, drop.groupindex);
  EXPECT_EQ(opening, "00 01 10 02 20 03 11 04 ");
  for (const auto& [slot, drops] :
       std::map<int, int>{{0, 12}, {30, 12}, {31, 5}, {32, 3}, {37, 2}, {38, 1}}) {
    EXPECT_EQ(std::ranges::count(schedule, slot, &devtools::CardRandomTools::GroupIDList::ID), drops) << slot;
  }
}

using ToolSaveTest = GameTest;

TEST_F(ToolSaveTest, TheGameCanReadWhatAToolSaved) {
  const Path folder = Files::MakeTemporaryFolder();
  ASSERT_TRUE(RunTool("DataMngTest.Test3 --data-dir " + folder.string()).isClean);
  Prepare({.game = {.dataDir = folder}});
  Do("expect record PlayerData.HintNum 3");
  // Ends the game before its data folder is removed. The framework calls TearDown again after the
  // test, so it has to bear a second call.
  GameTest::TearDown();
  std::filesystem::remove_all(folder);
}

}  // namespace
