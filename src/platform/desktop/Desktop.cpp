/*
 * Sets up the HTTP policy, then installs the desktop implementations of the service interfaces.
 * Get throws for an interface that has nothing installed, so InstallAll has to run before code
 * that asks for a service.
 */
#include "platform/desktop/Desktop.h"

#include "engine/net/Http.h"
#include "engine/system/Settings.h"
#include "platform/desktop/DesktopAdMediation.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopMobileAds.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/desktop/DesktopSignIn.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/DesktopSystemServices.h"

namespace platform::desktop {

void InstallAll() {
  engine::Http::CurrentPolicy().trustedCertificate = engine::Settings::Text("ServerCertificate");
  // The device is looked up each time the policy asks, not here, because IDevice is installed only
  // further down.
  engine::Http::CurrentPolicy().isOffline = [] { return !Get<IDevice>().IsInternetReachable(); };

  InstallAnalytics();
  InstallSignIn();
  InstallSystemServices();
  Install<IAdMediation>(std::make_shared<DesktopAdMediation>());
  Install<IMobileAds>(std::make_shared<DesktopMobileAds>());
  Install<IDevice>(std::make_shared<DesktopDevice>());
  Install<IStore>(std::make_shared<DesktopStore>());
  Install<IRemoteConfig>(std::make_shared<DesktopRemoteConfig>());
}

}  // namespace platform::desktop
