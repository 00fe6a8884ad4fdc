#pragma once

// The steps of the first four levels, as OtherData's GuideIndex counts them.
enum class FirstLevelsStep { Theme, WordAcross, WordDown, LetterCount, FreeChoice, Hint, SuperHint };
