#pragma once

#include "analytics/Tracker.h"
#include "platform/IAttribution.h"

// Reports milestones to the attribution service, and relays what it knows of the install.
class AppsFlyerTracker : public Tracker {
 public:
  void Init();
  // Called back by the service through the scene object.
  void didReceiveConversionData(const std::string& conversionData);
  // The same entry under the service's other name.
  void onConversionDataSuccess(const std::string& conversionData) {
    didReceiveConversionData(conversionData);
  }

 private:
  void InitAppsFlyer();
  void RegisterEvents();
  void OnAppOpen();
  void OnEnterForeground();
  void OnIAPBuySucc(const IAPBuySuccTrackEvent& e);
  void OnLevelFinish();
  void OnHint();
  void OnSuperHint();
  void OnRewardedAd();
  void OnRewardedAdReward();
  void OnInterstitialAd(const InterstitialAdTrackEvent& e);

  static void LogIAPBuySucc(const std::string& name);
  static void LogTotalAdNum();
};

// The scene object through which the service calls back; it lives across scene loads until the restart in
// place destroys it.
class AppsFlyerObjectScript : public platform::AttributionCallbacks {
 public:
  static constexpr char ObjectName[] = "AppsFlyerObjectScript";

  void OnConversionData(const std::string& conversionData) override;
  void OnConversionDataFail(const std::string& error) override;
};
