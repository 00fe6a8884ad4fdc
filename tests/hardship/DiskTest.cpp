/*
 * Plays the game in forked lives while its disk refuses writes, and checks what stays in the save
 * files. Each test runs with both troubles, which a life switches on and off for itself. Size
 * limits and dropped capabilities thus end with that child process. Successive lives of a test
 * share one folder, and a life fails by throwing.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "data/save/PlayerData.h"
#include "hardship/Lives.h"
#include "shop/store/IAPLogic.h"

namespace {

using drive::Driver;
using Lives::Do;
namespace fs = std::filesystem;

// A write gets a few bytes in, and then fails.
void FillDisk(bool isFull) {
  // Going past the size limit raises this signal, which by default kills the process; ignored, it
  // lets the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit moves. The hard one stays, so the process may raise the limit again later.
  limit.rlim_cur = isFull ? 16 : limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
}

void ProtectDisk(bool isProtected) {
  // Or root would write all the same.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
  // Version 3 takes two of these structs, for the low and the high 32 capabilities.
  std::array<__user_cap_data_struct, 2> none{};
  syscall(SYS_capset, &header, none.data());

  const auto option = isProtected ? fs::perm_options::remove : fs::perm_options::add;
  fs::permissions(Files::DataFolder(), fs::perms::owner_write, option);
  for (const auto& entry : fs::recursive_directory_iterator(Files::DataFolder()))
    fs::permissions(entry, fs::perms::owner_write, option);
}

// The map holds every regular file directly in the folder, so a leftover partial file counts as a
// change too.
std::map<Path, std::string> SaveFiles() {
  std::map<Path, std::string> files;
  for (const auto& entry : fs::directory_iterator(Files::DataFolder())) {
    if (entry.is_regular_file()) files[entry.path()] = Files::Read(entry.path());
  }
  return files;
}

struct Trouble {
  const char* name;
  void (*set)(bool);
};

void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }

class DiskTest : public testing::TestWithParam<Trouble> {
 protected:
  void TearDown() override { fs::remove_all(folder_); }
  void Live(const std::function<void(Driver&)>& life) {
    setup_.game.assignments = {"Desktop.Log=true"};
    EXPECT_EQ(Lives::Run(setup_, life), Lives::End::Finished);
    // Later lives go on from the saved files rather than from a new player.
    setup_.players.clear();
  }

  Path folder_ = Files::MakeTemporaryFolder();
  drive::Setup setup_{
      .players = {"regular"}, .serverDir = folder_ / "server", .game = {.dataDir = folder_ / "game"}};
};

TEST_P(DiskTest, PlayGoesOnAndTheLastGoodSaveStays) {
  Live([](Driver& driver) { Do(driver, {"play 1"}); });
  Live([](Driver& driver) {
    const auto before = SaveFiles();
    bool hasSaidSo = false;
    Log::AddListener(
        [&](Log::Level, std::string_view line) { hasSaidSo |= line.starts_with("DataMng Save Fail: "); });
    Log::SetEnabled(true);
    std::ignore = std::freopen("/dev/null", "w", stderr);
    GetParam().set(true);
    Do(driver, {"play 2", "background"});
    GetParam().set(false);
    // Level 45 is in memory only: 43 was saved, and two more boards were won on the failing disk.
    if (PlayerData::Get().Level != 45 || !hasSaidSo || SaveFiles() != before)
      throw Error("expected play, errors and no change");
  });
  Live([](Driver& driver) {
    Lives::CheckSaveFiles();
    Do(driver, {"expect record PlayerData.Level 43", "play 1", "expect record PlayerData.Level 44"});
  });
}

TEST_P(DiskTest, ProgressIsSavedOnceTheDiskIsBack) {
  Live([](Driver& driver) {
    Do(driver, {"board"});
    GetParam().set(true);
    Do(driver, {"play 1", "wait 5"});
    // Nothing is played from here on, so level 43 must come from a later attempt at saving.
    GetParam().set(false);
    driver.Quit();
  });
  Live([](Driver& driver) { Do(driver, {"expect record PlayerData.Level 43"}); });
}

TEST_P(DiskTest, NothingIsSoldThatCannotBeKept) {
  Live([](Driver& driver) {
    Do(driver, {"wait 1"});
    GetParam().set(true);
    const Task<bool> purchase = IAPLogic::Instance().Buy("itemPack1");
    Do(driver, {"until target StoreBuy", "tap StoreBuy", "wait 1"});
    GetParam().set(false);
    if (!purchase.IsDone() || purchase.Result() || PlayerData::Get().Cash != 500)
      throw Error("expected a refusal");
  });
}

INSTANTIATE_TEST_SUITE_P(, DiskTest,
                         testing::Values(Trouble{"Full", FillDisk}, Trouble{"ReadOnly", ProtectDisk}));

}  // namespace
