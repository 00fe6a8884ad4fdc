#pragma once

#include <deque>

#include "core/Prelude.h"

struct ZanDownloadConfig {
  std::string url;
  Path savePath;
  // Gets the address, whether or not the download succeeded.
  std::function<void(const std::string&)> finshCallBack;
};

// Fetches files one after another, in the order they were asked for.
class ZanDownloadManager : public Script {
 public:
  static ZanDownloadManager& Instance();

  // `savePath` is the folder in which the address's last segment names the file.
  void AddTask(const std::string& url, const Path& savePath,
               std::function<void(const std::string&)> handler = {});
  bool IsAllFinish() const { return queue.empty() && !_download; }

 private:
  void OnFrame() override;
  static Task<> StartDownload(ZanDownloadConfig config);

  std::deque<ZanDownloadConfig> queue;
  std::optional<Task<>> _download;
};
