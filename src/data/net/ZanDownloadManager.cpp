#include "data/net/ZanDownloadManager.h"

#include "core/SceneSingleton.h"
#include "engine/net/Http.h"

ZanDownloadManager& ZanDownloadManager::Instance() {
  return SceneSingleton<ZanDownloadManager>("ZanDownloadManager", Lifetime::AcrossReloads);
}

void ZanDownloadManager::AddTask(const std::string& url, const Path& savePath,
                                 std::function<void(const std::string&)> handler) {
  const size_t slash = url.rfind('/');
  queue.push_back({url, slash == url.npos ? savePath : savePath / url.substr(slash + 1), std::move(handler)});
}

// With nothing waiting, the last download is let go of; it still runs to its end.
void ZanDownloadManager::OnFrame() {
  if (queue.empty() || (_download && !_download->IsPending())) return _download.reset();
  if (_download) return;
  _download = StartDownload(std::move(queue.front()));
  queue.pop_front();
}

Task<> ZanDownloadManager::StartDownload(ZanDownloadConfig config) {
  const HttpResponse response = co_await Http::Send({.url = config.url, .timeoutSeconds = 30});
  try {
    if (response.IsOk()) {
      Files::Write(config.savePath, response.body);
    } else {
      Log::Error("ZanDownload StartDownload request.SendWebRequest error");
    }
  } catch (const Error& error) {
    Log::Error("e.message==={}", error.what());
  }
  if (config.finshCallBack) config.finshCallBack(config.url);
}
