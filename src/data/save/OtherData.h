#pragma once

#include "data/save/Storage.h"
#include "services/account/SocialType.h"

// The rewarded videos of one day.
struct WacthVideoNumData {
  std::string TimeData;  // "yyyyMMdd"
  int Num = 0;
  MEMBERS(WacthVideoNumData, TimeData, Num);
};

// The shop's share of OtherData, which has more members than one list can hold.
struct OtherShopData {
  bool LimitedPanelIsShow1 = false;
  double ShopPackegStartTime1 = 0;  // When the cool-down before the next offer began.
  std::string LastShowShopItemName1;
  int OneShopItemShowTime1 = 0;  // How many times in a row that offer was shown.
  bool BeginnerInit1 = false;
  double Codetime1 = 0;  // The cool-down's length in seconds.
  std::string NowShowShopItemId1;
  double ShopOpenTime1 = 0;
  bool CanShowTicket = false;

  bool DontShowWatchVideo = false;
  int WatchVideoTime = 0;  // Videos watched today.
  int WatchVideoAllTime = 0;
  bool IsWatchLarge = false;
  int WatchLargewatchTime = 0;  // Videos watched toward the triple reward.
  int LastLargeWatchVideLevelid = -1;

  DateTime LastShowSubscriptionTime;
  DateTime LastGetSubscriptionTimeDR;
  bool IsGetFirstSubscriptionGift = false;
  double ShowRemoveAdsTime = 0;
  MEMBERS(OtherShopData, LimitedPanelIsShow1, ShopPackegStartTime1, LastShowShopItemName1,
          OneShopItemShowTime1, BeginnerInit1, Codetime1, NowShowShopItemId1, ShopOpenTime1, CanShowTicket,
          DontShowWatchVideo, WatchVideoTime, WatchVideoAllTime, IsWatchLarge, WatchLargewatchTime,
          LastLargeWatchVideLevelid, LastShowSubscriptionTime, LastGetSubscriptionTimeDR,
          IsGetFirstSubscriptionGift, ShowRemoveAdsTime);
};

// The flags, counters and times of many small features.
// A time of type double is a GameLogic::GetTimesTampNow value, with 0 for never.
class OtherData : public MainRecord<OtherData>, public OtherShopData {
 public:
  int Version = 1;
  bool DailyShowThisDay = false;
  DateTime NowDay;  // When the daily pop-up was last handled.
  DateTime showUpdateUIDay;
  double ShowNotificationTime = 0;
  bool IsShowNotification = false;
  bool IsNotificationAuthority = false;
  int GetRewardsVersion = 0;  // The client version whose update reward was last handled.

  int GuideIndex = 0;
  bool ErrorGuideIsShow = false;
  bool ButterFlyGuideIsShow = false;
  bool GoldLevelGuideIsShow = false;
  bool BoardGuideIsShow = false;
  bool TwoBoardGuideIsShow = false;

  int LevelDiff = -1;
  std::map<int, float> Level2HintNum;  // The hint stock at each level's start.
  std::map<int, float> Level2UseHintNum;

  bool IsAcceptGDPR = false;
  bool IsOrganic = true;
  std::optional<std::string> Campaign;
  float CostCentsUSD = 0;

  int LastShowLuckSpinLevel = -1;
  int LuckSpinOneDayShowCount = 0;
  bool FirstOpenLuckSpin = true;
  int LastShowIndex = -1;  // The lucky spin's product list shown last today.
  int LastShowCount = 0;
  int DCLastShowLuckSpinLevel = -1;
  int DCLuckSpinOneDayShowCount = 0;

  SocialType socialSignInType = SocialType::None;
  std::string FacebookAccountId;
  std::string FacebookAccountName;
  std::string FacebookAccountEMail;
  std::string AppleAccountId;
  std::string AppleAccountName;
  std::string AppleAccountEMail;

  std::vector<WacthVideoNumData> WatchVideoNumDatalist;
  MEMBERS_WITH_BASE(OtherData, OtherShopData, Version, DailyShowThisDay, NowDay, showUpdateUIDay,
                    ShowNotificationTime, IsShowNotification, IsNotificationAuthority, GetRewardsVersion,
                    GuideIndex, ErrorGuideIsShow, ButterFlyGuideIsShow, GoldLevelGuideIsShow,
                    BoardGuideIsShow, TwoBoardGuideIsShow, LevelDiff, Level2HintNum, Level2UseHintNum,
                    IsAcceptGDPR, IsOrganic, Campaign, CostCentsUSD, LastShowLuckSpinLevel,
                    LuckSpinOneDayShowCount, FirstOpenLuckSpin, LastShowIndex, LastShowCount,
                    DCLastShowLuckSpinLevel, DCLuckSpinOneDayShowCount, socialSignInType, FacebookAccountId,
                    FacebookAccountName, FacebookAccountEMail, AppleAccountId, AppleAccountName,
                    AppleAccountEMail, WatchVideoNumDatalist);

  void AddWatchVideoNum(DateTime day, int times);
  // Days with no entry do not count.
  int GetLastSevenDayWatchVideoAverage(DateTime day) const;
};
