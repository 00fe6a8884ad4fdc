#pragma once

// Each check answers true while its guide is still due.
namespace GameLogic {

// Whether the next step of the first-levels guide belongs to that level.
bool CheckGuideCanShow(int level);

bool CheckButterFlyGuideCanshow();
bool CheckGoldLevelGuideCanshow();
bool CheckBoardGuideCanshow();
bool CheckTwoBoardGuideIsShow();

bool CheckGuideChangeNickNameCanShow();
bool CheckGuideHonorCanShow();
bool CheckGuideLegausCanShow();
bool CheckGuideGetProgressRewardCanShow();

// The badge race and the combo race each show these once. The setters save.
bool CheckGuideMedalGameUICanShow();
bool CheckGuideMedalSettlementCanShow();
void SetGuideMedalGameUIData(bool isshow);
void SetGuideMedalSettlementData(bool isshow);

}  // namespace GameLogic
