/*
 * Runs a script line by line: each line goes to the driver, and its reply is printed as JSON. A
 * failed line is reported and remembered, but the run goes on and only the exit code tells at the
 * end. A relaunch replaces the process in the middle of the script; Progress goes to the new one
 * in the --resume option, and standard input stays open at the next line.
 */
#include <cstdio>
#include <cstring>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

#include "app/App.h"
#include "drive/Driver.h"
#include "drive/program/CommandLine.h"

namespace drive {
namespace {

// How far the script has come; a relaunch carries it over.
struct Progress {
  int line = 0;
  bool hasFailed = false;
  // Set by a relaunch alone, so its presence tells a process that it continues an earlier one.
  std::optional<Driver::Handover> handover;
  MEMBERS(Progress, line, hasFailed, handover);
};

std::vector<std::string> programArguments;
Progress progress;

// Replaces the process, so that nothing survives but the files. The new one gives this command's reply.
Json Relaunch(Driver& driver, Arguments& arguments) {
  const bool isKilled = arguments.TakeIf("kill");
  const double secondsClosed = arguments.IsEmpty() ? 0 : arguments.TakeDuration();
  // Checked before anything is done, since a process that has quit or been replaced cannot go
  // back.
  arguments.ExpectEnd();
  if (!isKilled) driver.Quit();
  Clock::Skip(secondsClosed);
  progress.handover = driver.HandOver();
  // The faults are counted in this process and would be forgotten with it.
  progress.hasFailed |= Faults::Count() > 0;

  std::vector<std::string> next = programArguments;
  // After a second relaunch the arguments hold an older --resume too; the option takes the last
  // one.
  next.push_back("--resume=" + DumpJson(ToJson(progress)));
  // Descriptors above standard error close when the new program starts. The three standard ones
  // stay open, and with them the place in the script.
  close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
  // Returns only when it fails, so the line below is reached only then.
  execv("/proc/self/exe", ArgumentVector(next).data());
  throw Error("cannot relaunch: {}", std::strerror(errno));
}

const CommandTable Table{{"relaunch", "[kill] [TIME]", Relaunch}};

// The script becomes standard input and is read unbuffered, so that a relaunch goes on at the next line.
void OpenScript(const CommandLine& commandLine) {
  // After a relaunch standard input is already the script, at the right line; opening it again
  // would start from the top.
  const bool mustOpen = !commandLine.script.empty() && commandLine.script != "-" && !progress.handover;
  if (mustOpen && !std::freopen(commandLine.script.c_str(), "r", stdin)) {
    throw Error("cannot open {}: {}", commandLine.script, std::strerror(errno));
  }
  std::setvbuf(stdin, nullptr, _IONBF, 0);
}

void Answer(const std::string& script, const std::string& line, const Json& reply) {
  if (reply.is_null()) return;
  // Flushed at once, because output still in the buffer would be lost when a relaunch replaces the
  // process.
  std::cout << DumpJson(reply) << std::endl;
  if (reply["ok"] == true) return;
  progress.hasFailed = true;
  fmt::print(stderr, "{}:{}: {}: {}\n", script.empty() ? "input" : script, progress.line, line,
             reply["error"].get<std::string>());
}

int Run() {
  CommandLine commandLine;
  if (const std::optional<int> exitCode = commandLine.Parse(programArguments)) return *exitCode;
  // Must come before OpenScript, which looks at the handover.
  if (!commandLine.resume.empty()) ReadJson(ParseJson(commandLine.resume), progress);
  OpenScript(commandLine);

  Driver driver(commandLine.setup, progress.handover);
  // The old process could not answer its relaunch, so a command that does nothing supplies the
  // reply. The line number carried over still points at the relaunch.
  if (progress.handover) Answer(commandLine.script, "relaunch", driver.Execute("wait 0"));
  for (std::string line; std::getline(std::cin, line);) {
    // Counted before the line is executed, because a relaunch saves the number from inside
    // Execute.
    ++progress.line;
    Answer(commandLine.script, line, driver.Execute(line));
  }
  driver.Quit();
  return progress.hasFailed || Faults::Count() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace drive

int main(int argc, char** argv) {
  drive::programArguments.assign(argv, argv + argc);
  try {
    return drive::Run();
  } catch (const std::exception& error) {
    return app::Fail(error.what());
  }
}
