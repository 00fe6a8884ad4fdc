#pragma once

#include "drive/Driver.h"

// Runs the game in child processes that get killed, one life after another on the same data folder.
// The test's own process must never start the game.
namespace Lives {

enum class End { Finished, Killed, Failed };

// A life fails by throwing, by a fault or by crashing; it says why on standard error.
End Run(const drive::Setup& setup, const std::function<void(drive::Driver&)>& life);

// Within a life: SIGKILL just before the file that is the `count`-th from now takes its place, or after that
// much real time.
void DieAtWrite(int count);
// In this life.
int WritesSoFar();
void DieAfter(std::chrono::microseconds time);
[[noreturn]] void Die();

// Throws when a command fails.
void Do(drive::Driver& driver, std::initializer_list<std::string> commands);
// By way of the board's menu.
void SignIn(drive::Driver& driver);
// Throws unless every save file in the data folder reads, and none has ever been found unreadable.
void CheckSaveFiles();

void* SharedMemory(size_t size);

// One that the test and all lives see.
template <class T>
T& Shared() {
  return *new (SharedMemory(sizeof(T))) T();
}

}  // namespace Lives
