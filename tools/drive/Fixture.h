#pragma once

#include "core/Prelude.h"

// A saved player in plain JSON: {record name: members}, and optionally "extends": another fixture.
namespace drive::Fixture {

// Each source is a name in tests/players, a path, or the JSON itself. Objects merge member by member,
// and "$now" stands for the time of the launch.
Json Load(const std::vector<std::string>& sources);

}  // namespace drive::Fixture
