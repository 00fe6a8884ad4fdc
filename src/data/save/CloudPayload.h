#pragma once

#include "core/Prelude.h"

// All of a player's records as one JSON object, each under its name.
namespace CloudPayload {

Json Pack();
// Throws if Restore would.
void Validate(const Json& payload);
// Throws, changing nothing, unless every record in the payload can be read.
void Restore(const Json& payload);
// Completes a Restore that the process did not live through, so that no mixture of two players is left.
void FinishInterruptedRestore();

}  // namespace CloudPayload
