#include "data/net/ZanDownloadManager.h"

#include "core/SceneSingleton.h"

namespace Corvane::Download {

ZanDownload::ZanDownload(ZanDownloadConfig config)
    : savePath(std::move(config.savePath)),
      finishHandler(std::move(config.finshCallBack)),
      url(std::move(config.url)) {}

void ZanDownload::StartDownload() { Fetch(shared_from_this()).Detach(); }

// Holds itself, so that a download that the queue has let go of still writes its file and calls back.
Task<> ZanDownload::Fetch(std::shared_ptr<ZanDownload> self) {
  self->request = Http::Send({.url = self->url, .timeoutSeconds = 30});
  const HttpResponse response = co_await *self->request;
  try {
    if (response.IsOk()) {
      Files::Write(self->savePath, response.body);
    } else {
      Log::Error("ZanDownload StartDownload request.SendWebRequest error");
    }
  } catch (const Error& error) {
    Log::Error("e.message==={}", error.what());
  }
  self->isDone = true;
  if (self->finishHandler) self->finishHandler(self->url);
}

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
  if (queue.empty() || (_download && _download->IsDone())) return _download.reset();
  if (_download) return;
  _download = std::make_shared<ZanDownload>(std::move(queue.front()));
  queue.pop_front();
  _download->StartDownload();
}

}  // namespace Corvane::Download
