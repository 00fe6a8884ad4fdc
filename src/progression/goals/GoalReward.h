#pragma once

// The column RewardType of both goal tables. Any other number pays nothing.
enum class GoalReward { Cash = 1, Hint, SuperHint, Ticket };
