#pragma once

#include "core/DOTimer.h"

// TODO(offers)
namespace GameLogic {

inline void CheckShopShake() {}
inline int CheckShopPackType() { return -1; }
inline int GetShowShopPackge() { return -1; }
inline void CreaeteShopPacTimer(int) {}
inline bool CheckCanShowRemoveAds() { return false; }
inline bool CheckThisBtnCanShow() { return false; }
inline int CheckShopPackgeBtnCanshow() { return -1; }
inline int CheckNowCanShowShopPackeg() { return -1; }
inline bool CheckCanShowX3Video() { return false; }
inline bool CheckLuckySpinCansShow(bool) { return false; }
inline Ref<DOTimer> ShopPacBtnShake;

}  // namespace GameLogic
