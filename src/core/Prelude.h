#pragma once

// Included first by every header of the game.

#include "engine/Engine.h"

using namespace engine;
