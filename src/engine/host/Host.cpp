/*
 * Keeps one flag for the whole process that, once raised, stays raised.
 */
#include "engine/host/Host.h"

#include <atomic>

namespace engine::Host {
namespace {

std::atomic<bool> isQuitRequested = false;

}  // namespace

void RequestQuit() { isQuitRequested = true; }
bool IsQuitRequested() { return isQuitRequested; }

}  // namespace engine::Host
