/*
 * Passes saves on to StorageHelp and tracks which record is loading; scopes may nest, as each puts
 * back the name it displaced.
 */
#include "data/save/Storage.h"

#include "data/save/StorageHelp.h"

namespace {
std::string loadingName;
}

namespace Corvane::Data {

void Storage::Save() const { StorageHelp::Save(*this); }

const std::string& Storage::LoadingName() { return loadingName; }

Storage::LoadingScope::LoadingScope(const Storage& record)
    : outer_(std::exchange(loadingName, record.GetName())) {}

Storage::LoadingScope::~LoadingScope() { loadingName = std::move(outer_); }

}  // namespace Corvane::Data
