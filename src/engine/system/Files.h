#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
using Path = std::filesystem::path;
}

// Failures throw Error, naming the file.
namespace engine::Files {

// Whether a write must survive a power cut, or only the death of the process.
enum class Durability { Flushed, Cached };

bool Exists(const Path& file);
std::string Read(const Path& file);
// Writes beside the file, then renames over it: a reader finds the old content or the new, never a mixture.
// Makes the folder if need be.
void Write(const Path& file, std::string_view bytes, Durability durability = Durability::Flushed);
void Append(const Path& file, std::string_view bytes);

// Holds a write of one file back, so that a run of writes to it costs one. A later write to the same file
// replaces it; it is done before any other file is changed, before a request leaves and at the end of the
// frame. The files on the disk still pass through the states that they were given, in that order, only fewer
// of them. Appending is no change in that sense: it keeps journals, which no save depends on.
void Defer(const Path& file, std::function<void()> write);
void DoDeferred();
// Forgets the write held back for the file, if any, as the caller's next write of it replaces that one.
void DropDeferred(const Path& file);
// A missing file is no error.
void Remove(const Path& file);

// Hands writes that need not hold up the frame to a thread of their own: `work` runs there, and `then` back
// on this thread once it is done, at the next call here or at the frame's end. Every call here that changes a
// file first waits for it, and so does a read of one of the `files` that `work` changes, so nothing
// overtakes what was handed over. One job at a time: a new one waits for the last.
void WriteBehind(std::function<void()> work, std::function<void()> then, const std::vector<Path>& files);
void WaitForWriter();

// For runs on a throw-away folder, where waiting for the disk proves nothing.
void SkipFlushes();

const Path& DataFolder();
Path DefaultDataFolder(std::string_view appName);
// Makes the folder, and holds it against other processes until this one ends or takes another.
void UseDataFolder(const Path& folder);
Path MakeTemporaryFolder();

// The folder above the program's own "bin".
const Path& InstallFolder();

}  // namespace engine::Files
