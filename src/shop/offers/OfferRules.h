#pragma once

#include "core/Prelude.h"

// TODO(offers)
namespace GameLogic {

inline void CheckShopShake() {}
inline int CheckShopPackType() { return -1; }
inline int GetShowShopPackge() { return -1; }
inline void CreaeteShopPacTimer(int) {}
inline bool CheckCanShowRemoveAds() { return false; }

}  // namespace GameLogic
