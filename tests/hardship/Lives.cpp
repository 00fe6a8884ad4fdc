#include "hardship/Lives.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Game.h"

namespace {

std::atomic<int> writesLeft = 0;
std::atomic<int> writesDone = 0;

}  // namespace

// Every save ends in a rename, and this one takes the place of the C library's.
extern "C" int rename(const char* from, const char* to) noexcept {
  if (writesLeft > 0 && --writesLeft == 0) Lives::Die();
  ++writesDone;
  return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace Lives {

End Run(const drive::Setup& setup, const std::function<void(drive::Driver&)>& life) {
  const pid_t child = fork();
  if (child == 0) {
    Log::SetEnabled(false);
    // Never destroyed: a life has no orderly end.
    Guarded([&] { life(*new drive::Driver(setup)); });
    // As at the end of a frame, which the life's own saves need not wait for.
    Guarded(&Files::DoDeferred);
    _exit(Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) throw Error("cannot run a child process");
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return End::Killed;
  return status == 0 ? End::Finished : End::Failed;
}

void DieAtWrite(int count) { writesLeft = count; }

int WritesSoFar() { return writesDone; }

void DieAfter(std::chrono::microseconds time) {
  std::thread([time] {
    std::this_thread::sleep_for(time);
    Die();
  }).detach();
}

// A fault must not be buried with the process.
void Die() {
  if (Faults::Count() == 0) raise(SIGKILL);
  _exit(EXIT_FAILURE);
}

void Do(drive::Driver& driver, std::initializer_list<std::string> commands) {
  for (const std::string& command : commands) {
    const Json reply = driver.Execute(command);
    if (reply["ok"] != true) throw Error("{}: {}", command, reply["error"].get<std::string>());
  }
}

void SignIn(drive::Driver& driver) {
  Do(driver, {"board", "tap MenuBtn", "wait 1", "tap saveLoadBtn", "wait 1", "tap facebookBtn",
              "until shown AccountName", R"(type "Ann")", "key Return", "until screen SaveLoadUI"});
}

void CheckSaveFiles() {
  for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder())) {
    const Path& file = entry.path();
    if (file.extension() == ".bad") throw Error("the game could not read {}", file.stem().string());
    if (file.extension() == ".dat") drive::Game::ReadRecord(file.stem());
  }
}

void* SharedMemory(size_t size) {
  return mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
}

}  // namespace Lives
