/*
 * Fetches an address as text or into a file; Download relies on Get to log a failed response and
 * throw.
 */
#include "data/net/Downloader.h"

#include "engine/net/Http.h"

Task<std::string> Downloader::Get(std::string uri, double timeout) {
  const HttpResponse response = co_await Http::Send({.url = uri, .timeoutSeconds = timeout});
  if (response.IsOk()) co_return response.body;
  Log::Error("Network Get {} Error: {}", uri, response.error);
  throw Error("Network Get Error");
}

Task<> Downloader::Download(std::string uri, double timeout, Path filePathName) {
  // The body is awaited before Write is called, so a failed request throws while the file is still
  // untouched.
  Files::Write(filePathName, co_await Get(uri, timeout));
}
