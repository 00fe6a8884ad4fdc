#pragma once

// A badge race scores solved words; a combo race scores runs of them.
enum class WeekendActivityType { None, Badge, PraiseCombo };
