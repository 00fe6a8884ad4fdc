#pragma once

// Of a cell. NORMAL is typed, but not yet judged.
enum class LETTER_STATUS { EMPTY, NORMAL, RIGHT, CONTAIN, WRONG };

// Of a key. It is the key's colour index; a cell's is its LETTER_STATUS less one.
enum class KEY_STATUS { NORMAL, RIGHT, CONTAIN, WRONG };
