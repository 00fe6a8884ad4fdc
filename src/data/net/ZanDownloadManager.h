#pragma once

#include <deque>

#include "core/Prelude.h"
#include "engine/net/Http.h"

namespace Corvane::Download {

struct ZanDownloadConfig {
  std::string url;
  Path savePath;
  // Gets the address, whether or not the download succeeded.
  std::function<void(const std::string&)> finshCallBack;
};

// One file of the queue. Once started it runs to its end, even when nobody holds it any more.
class ZanDownload : public std::enable_shared_from_this<ZanDownload> {
 public:
  explicit ZanDownload(ZanDownloadConfig config);

  void StartDownload();
  bool IsDone() const { return isDone; }
  const Path& SavePath() const { return savePath; }
  // The body arrives whole, so this is 0 until the answer is in and 1 after.
  float Progress() const { return request && request->IsDone() ? 1.0f : 0.0f; }

 private:
  static Task<> Fetch(std::shared_ptr<ZanDownload> self);

  bool isDone = false;
  Path savePath;
  std::function<void(const std::string&)> finishHandler;
  std::string url;
  std::optional<Task<HttpResponse>> request;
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

  std::deque<ZanDownloadConfig> queue;
  std::shared_ptr<ZanDownload> _download;
};

}  // namespace Corvane::Download

using Corvane::Download::ZanDownloadManager;
