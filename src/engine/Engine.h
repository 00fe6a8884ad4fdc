#pragma once

// The engine's whole public interface.

#include "engine/Libraries.h"
#include "engine/base/Error.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
