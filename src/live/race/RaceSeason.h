#pragma once

#include "core/Prelude.h"

// Asks the server which weekend race is on, and starts the record afresh for a new one. A failure changes
// nothing.
Task<> CheckGetCurActivityInfo();
