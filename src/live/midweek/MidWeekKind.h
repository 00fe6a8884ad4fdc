#pragma once

// As saved. The event records count from 1: see MidWeekActivityType.
enum class MidWeekKind { None = -1, Flower, Cake };
