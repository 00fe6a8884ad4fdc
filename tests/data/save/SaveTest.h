#pragma once

#include "core/AppConfig.h"
#include "data/save/DataMng.h"
#include "data/save/SecurityUtil.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

// An empty data folder, and a way to its files that goes round the store.
class SaveTest : public GameTest {
 protected:
  void SetUp() override {
    Prepare();
    Log::SetEnabled(true);
    DataMng::Instance();
  }

  static Path FileOf(const std::string& name) { return Files::DataFolder() / (name + ".dat"); }
  // A folder where the record's temporary file goes makes its writes fail until it is removed.
  static Path BlockWriting(const std::string& name) {
    const Path obstacle = FileOf(name).string() + ".tmp";
    std::filesystem::create_directory(obstacle);
    return obstacle;
  }
  static std::string Encrypted(std::string_view text) {
    return SecurityUtil::Encrypt(text, AppConfig::Keys::Storage());
  }
  static Json Saved(const std::string& name) {
    return ParseJson(SecurityUtil::Decrypt(Files::Read(FileOf(name)), AppConfig::Keys::Storage()));
  }
  static void Relaunch() { DataMng::Instance().LoadAll(); }
  // Saves reach the disk at the end of the frame, or before another file changes.
  static void EndFrame() { Files::DoDeferred(); }
  static void RelaunchWith(const std::string& name, std::string_view text) {
    Files::Write(FileOf(name), Encrypted(text));
    Relaunch();
  }

  LogCapture log;
};
