#pragma once

#include "core/Prelude.h"

// A failure fails the task, and leaves an existing file as it was.
namespace Downloader {

Task<std::string> Get(std::string uri, double timeout);
Task<> Download(std::string uri, double timeout, Path filePathName);

}  // namespace Downloader
