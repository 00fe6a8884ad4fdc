#include "play/board/LevelArchive.h"

// A completed board is never resumed.
void LevelArchive::AfterLoad() {
  const auto isLocked = [](const DicVecAndWordItemCtrl& cell) { return cell.value.IsLock; };
  if (std::ranges::all_of(WordItemCtrlList, isLocked)) LevelDataMD5Code = "";
  Save();
}
