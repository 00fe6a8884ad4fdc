#pragma once

#include <set>
#include <string>

namespace drive {

class Driver;

// Seeded random taps, drags, typing, waits and trips to the background. Answers the screens on which it
// acted; throws at the first fault.
std::set<std::string> RunMonkey(Driver& driver, int actions);

}  // namespace drive
