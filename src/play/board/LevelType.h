#pragma once

// A cell's decoration, and the kind of level that has it.
enum class LevelType { Normal, Goldlevel, ButterFly, Boardlevel };
