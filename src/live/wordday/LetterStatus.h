#pragma once

// Of a cell or a key. NORMAL is typed, or untouched, but not yet judged.
enum class LETTER_STATUS { EMPTY, NORMAL, RIGHT, CONTAIN, WRONG };
