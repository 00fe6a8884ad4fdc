// libFuzzer over one reader:  quillmere-fuzz READER CORPUS [libFuzzer's options]
// The corpus folder is given the reader's seeds. In its place, a finding's file runs just that input.
// quillmere-fuzz READER --dictionary prints the names and texts of its seeds, for libFuzzer's -dict.

#include "app/App.h"
#include "drive/Driver.h"
#include "fuzz/Readers.h"

namespace {

const fuzz::Reader* reader = nullptr;

// In libFuzzer's dictionary, a word is quoted, with anything but plain printable bytes escaped.
void PrintDictionary(const fuzz::Reader& reader) {
  for (const std::string& word : fuzz::Words(reader)) {
    std::string line = "\"";
    for (const char c : word) {
      const auto byte = static_cast<uint8_t>(c);
      line += byte < ' ' || byte > '~' || c == '"' || c == '\\' ? fmt::format("\\x{:02X}", byte)
                                                                : std::string(1, c);
    }
    fmt::print("{}\"\n", line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const auto readers = fuzz::Readers();
  const auto named = std::ranges::find(readers, *argc > 2 ? (*argv)[1] : "", &fuzz::Reader::name);
  if (named == readers.end()) std::exit(app::Fail("expected a reader's name and a corpus folder"));
  reader = &*named;

  // Never destroyed, since it clears the scene, whose hooks would reach singletons that exit has torn down.
  static const drive::Driver& driver = *new drive::Driver({});
  static const Path dataFolder = driver.HandOver().dataFolder;
  std::atexit([] { std::filesystem::remove_all(dataFolder); });
  fuzz::Prepare();
  if (std::string_view((*argv)[2]) == "--dictionary") {
    PrintDictionary(*reader);
    std::exit(0);
  }
  if (const Path corpus = (*argv)[2]; !std::filesystem::is_regular_file(corpus)) {
    for (const std::string& seed : reader->seeds()) Files::Write(corpus / Crypto::Md5(seed), seed);
  }
  (*argv)[1] = (*argv)[0];
  ++*argv;
  --*argc;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Feed(*reader, {reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t mostBytes);

// Changes of single bytes seldom leave JSON well formed, so every other one is of a whole value.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t mostBytes, unsigned seed) {
  std::mt19937 dice(seed);
  if (dice() % 2 == 0) return LLVMFuzzerMutate(data, size, mostBytes);
  return fuzz::Damage(std::string(data, data + size), dice).copy(reinterpret_cast<char*>(data), mostBytes);
}
