#include "engine/system/Files.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace engine::Files {
namespace {

[[noreturn]] void Fail(std::string_view verb, const Path& file) {
  throw Error("cannot {} {}: {}", verb, file.string(), std::strerror(errno));
}

class OpenFile {
 public:
  OpenFile(Path path, int flags, const std::function<void()>& makeFolder = nullptr)
      : path_(std::move(path)), descriptor_(Open(flags)) {
    // The folder is seen to only when it is missing, which spares a look at it on every write.
    if (descriptor_ < 0 && errno == ENOENT && makeFolder) {
      makeFolder();
      descriptor_ = Open(flags);
    }
    if (descriptor_ < 0) Fail("open", path_);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  std::string ReadAll() const {
    std::string bytes;
    char block[16384];
    for (ssize_t count; (count = read(descriptor_, block, sizeof block)) != 0;) {
      if (count < 0 && errno != EINTR) Fail("read", path_);
      if (count > 0) bytes.append(block, count);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write", path_);
      if (count > 0) bytes.remove_prefix(count);
    }
  }

  void Flush() const {
    if (fdatasync(descriptor_) != 0) Fail("write", path_);
  }
  bool TryLock() const { return flock(descriptor_, LOCK_EX | LOCK_NB) == 0; }

 private:
  int Open(int flags) const { return open(path_.c_str(), flags | O_CLOEXEC, 0600); }

  Path path_;
  int descriptor_;
};

void MakeFolder(const Path& folder) {
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) throw Error("cannot create {}: {}", folder.string(), error.message());
}

// As atomic as renaming over the file, which ext4 answers by going to the disk there and then.
// That is what carries an unflushed file through a power cut, so this is for throw-away folders only.
bool SwapIn(const Path& draft, const Path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return false;
  if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) != 0) return false;
  unlink(draft.c_str());
  return true;
}

struct Deferred {
  Path file;
  std::function<void()> write;
};
std::optional<Deferred> deferred;

void DoDeferredFor(const Path& file) {
  if (deferred && deferred->file == file) DoDeferred();
}

thread_local bool isWriter = false;

class Writer {
 public:
  void Give(std::function<void()> work) {
    {
      const std::lock_guard lock(mutex_);
      job_ = std::move(work);
    }
    given_.notify_one();
  }
  void Join() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return IsIdle(); });
  }
  bool IsDone() {
    const std::lock_guard lock(mutex_);
    return IsIdle();
  }

 private:
  bool IsIdle() const { return !job_ && !isBusy_; }

  void Serve(const std::stop_token& stop) {
    isWriter = true;
    std::unique_lock lock(mutex_);
    while (given_.wait(lock, stop, [this] { return job_ != nullptr; })) {
      const std::function<void()> work = std::exchange(job_, nullptr);
      isBusy_ = true;
      lock.unlock();
      work();
      lock.lock();
      isBusy_ = false;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any given_;
  std::condition_variable done_;
  std::function<void()> job_;
  bool isBusy_ = false;
  // Last, as it uses the rest.
  std::jthread thread_{[this](const std::stop_token& stop) { Serve(stop); }};
};

std::unique_ptr<Writer> writer;
// What the main thread does with the outcome of the job last handed over.
std::function<void()> writerThen;
// The files that the job changes, as absolute paths: until it is done, reading one of them must wait.
std::vector<Path> writerFiles;
// What the job let escape. The main thread reports it, as faults are counted there.
std::exception_ptr writerFailure;

// An empty or unreachable path matches none of them, and fails as its read would, not here.
Path Absolute(const Path& file) {
  std::error_code error;
  Path absolute = std::filesystem::absolute(file, error);
  return error ? Path() : absolute.lexically_normal();
}

// Only the main thread hands work over, and the writer's own calls here must not wait for themselves.
void ApplyWriterOutcome(bool mayWait) {
  if (!writerThen || isWriter) return;
  if (writer) {
    if (!mayWait && !writer->IsDone()) return;
    writer->Join();
  }
  writerFiles.clear();
  if (writerFailure) Faults::Report(MessageOf(std::exchange(writerFailure, nullptr)));
  std::exchange(writerThen, nullptr)();
}

bool skipsFlushes = false;
Path dataFolder;
std::unique_ptr<OpenFile> dataLock;

}  // namespace

void WriteBehind(std::function<void()> work, std::function<void()> then, const std::vector<Path>& files) {
  static const bool isReady = [] {
    // A child process has no writer thread, so it starts one of its own; the last job is done by then, and
    // its outcome is taken as in the parent.
    pthread_atfork(
        [] {
          if (writer) writer->Join();
        },
        nullptr, [] { std::ignore = writer.release(); });
    return std::atexit(WaitForWriter) == 0;
  }();
  std::ignore = isReady;
  WaitForWriter();
  if (!writer) writer = std::make_unique<Writer>();
  writerThen = std::move(then);
  for (const Path& file : files) writerFiles.push_back(Absolute(file));
  // Nothing may end the thread.
  writer->Give([work = std::move(work)] {
    try {
      work();
    } catch (...) {
      writerFailure = std::current_exception();
    }
  });
}

void WaitForWriter() { ApplyWriterOutcome(true); }

namespace {

// What is held back belongs to the main thread; the writer's own calls come after it already. Any file that
// the writer does not change is as this thread left it.
void BeforeReading(const Path& file) {
  if (isWriter) return;
  if (!writerFiles.empty() && std::ranges::find(writerFiles, Absolute(file)) != writerFiles.end()) {
    WaitForWriter();
  }
  DoDeferredFor(file);
}

void BeforeChanging() {
  if (isWriter) return;
  WaitForWriter();
  DoDeferred();
}

}  // namespace

bool Exists(const Path& file) {
  BeforeReading(file);
  return access(file.c_str(), F_OK) == 0;
}

std::string Read(const Path& file) {
  BeforeReading(file);
  return OpenFile(file, O_RDONLY).ReadAll();
}

void Write(const Path& file, std::string_view bytes, Durability durability) {
  BeforeChanging();
  const Path draft = file.string() + ".tmp";
  try {
    const OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC, [&] { MakeFolder(file.parent_path()); });
    out.WriteAll(bytes);
    if (skipsFlushes && SwapIn(draft, file)) return;
    if (!skipsFlushes && durability == Durability::Flushed) out.Flush();
    if (rename(draft.c_str(), file.c_str()) != 0) Fail("replace", file);
  } catch (const Error&) {
    unlink(draft.c_str());
    throw;
  }
}

// A journal is none of the writer's files, so it need not wait for it.
void Append(const Path& file, std::string_view bytes) {
  OpenFile(file, O_WRONLY | O_CREAT | O_APPEND, [&] { MakeFolder(file.parent_path()); }).WriteAll(bytes);
}

void Remove(const Path& file) {
  BeforeChanging();
  if (unlink(file.c_str()) != 0 && errno != ENOENT) Fail("remove", file);
}

void Defer(const Path& file, std::function<void()> write) {
  // What is alive at the first call outlives this, as it is destroyed after the handler runs.
  static const bool isDoneAtExit = std::atexit([] { DoDeferred(); }) == 0;
  std::ignore = isDoneAtExit;
  if (deferred && deferred->file != file) DoDeferred();
  deferred = Deferred{file, std::move(write)};
}

// Taken out first, as the write itself goes through the calls that do what is deferred.
void DoDeferred() {
  // The frame's end, among others: it takes what the writer has finished, but does not wait for it.
  ApplyWriterOutcome(false);
  if (!deferred) return;
  const std::function<void()> write = std::move(deferred->write);
  deferred.reset();
  write();
}

void DropDeferred(const Path& file) {
  if (deferred && deferred->file == file) deferred.reset();
}

void SkipFlushes() { skipsFlushes = true; }

const Path& DataFolder() {
  if (dataFolder.empty()) throw Error("no data folder has been chosen");
  return dataFolder;
}

Path DefaultDataFolder(std::string_view appName) {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Path(xdg) / appName;
  if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share" / appName;
  throw Error("neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

// The lock is on the folder itself, so that a read-only one can be held too.
void UseDataFolder(const Path& folder) {
  WaitForWriter();
  dataLock.reset();
  MakeFolder(folder);
  dataLock = std::make_unique<OpenFile>(folder, O_RDONLY | O_DIRECTORY);
  if (!dataLock->TryLock()) throw Error("another instance is already using {}", folder.string());
  dataFolder = std::filesystem::absolute(folder);
}

Path MakeTemporaryFolder() {
  std::string pattern =
      std::filesystem::temp_directory_path() / (std::string(program_invocation_short_name) + "-XXXXXX");
  if (!mkdtemp(pattern.data())) Fail("create", pattern);
  return pattern;
}

const Path& InstallFolder() {
  static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return folder;
}

}  // namespace engine::Files
