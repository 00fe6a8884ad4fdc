/*
 * Runs start-up as one coroutine: core settings, common screens, services, player data, then
 * opening the game. The common screens are built while the services start, and Open waits for them
 * before it shows anything that needs them. IsFinished, set near the end of Open, is what lets
 * OnFrame drive the game logic. Afterwards the class answers pauses, returns and quitting, and
 * restartApp reloads the scene so that everything runs afresh.
 */
#include "core/GameStart.h"

#include "analytics/FirebaseSDK.h"
#include "analytics/TrackMng.h"
#include "core/AssetRules.h"
#include "core/AudioMng.h"
#include "core/DOTimer.h"
#include "core/DateTimeUtil.h"
#include "core/FpsCounter.h"
#include "core/GameTimeUpdate.h"
#include "core/Util.h"
#include "data/net/NTPLocalTime.h"
#include "data/remote/RemoteConfigService.h"
#include "data/save/DataMng.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/save/SettingData.h"
#include "data/save/StorageHelp.h"
#include "data/tables/GameTable.h"
#include "live/bonus/BonusRules.h"
#include "live/midweek/MidWeekRules.h"
#include "live/race/RaceRules.h"
#include "live/race/RaceSeason.h"
#include "live/race/WeekendActivityData.h"
#include "play/LogicMng.h"
#include "play/home/MainUIModule.h"
#include "progression/goals/AchievementLogic.h"
#include "services/account/AccountLogic.h"
#include "services/consent/GDPRLogic.h"
#include "services/consent/IOS14ATT.h"
#include "services/hotfix/LoadFixPatch.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationRules.h"
#include "shop/ads/AdMng.h"
#include "shop/ads/GetRewordManager.h"
#include "shop/ads/ISImpressionLevelRevenueLogic.h"
#include "shop/offers/OfferRules.h"
#include "shop/promotion/CrossPromotion.h"
#include "track/AdEvents.h"
#include "track/AppEvents.h"
#include "track/TrackEventMng.h"
#include "ui/LoadingUIManager.h"
#include "ui/ModuleMaster.h"
#include "ui/PopupOrderManager.h"
#include "ui/TSUIManager.h"
#include "ui/TopCanvasManager.h"

namespace {

// Set by OnCreated. Instance() dereferences it without a test, so it may be called only after
// that, while HasFinished() can be asked earlier.
Ref<GameStart> instance;

// The tables have no chests or prizes for any other league. Not on loading, which a cloud restore skips.
void KeepLeagueInRange() {
  WeekendActivityData& race = WeekendActivityData::Get();
  const int league = std::clamp(race.League, 1, Race::Leagues);
  // Writes only if clamping changed something: league 0 becomes 1 and is saved, while a league
  // already in range costs no save.
  if (std::exchange(race.League, league) != league) race.Save();
}

}  // namespace

void GameStart::BuildScene() { Node::Create("GameStart")->Add<GameStart>(); }
GameStart& GameStart::Instance() { return *instance; }
bool GameStart::HasFinished() { return instance && instance->IsFinished; }

void GameStart::OnCreated() {
  // Because of this flag a plain reload would keep the old object; restartApp clears it first.
  OwnNode().SetSurvivesReload(true);
  if (!instance) instance = this;
}

void GameStart::OnStart() { Start().Detach(); }

Task<> GameStart::Start() {
  try {
    InitCore();
    // Held in a member and not awaited here, so that the services need not wait for the screens.
    // Open awaits it.
    commonScreens_ = LoadCommondUI();
    co_await StartServices();
    co_await LoadPlayer();
    co_await Open();
  } catch (const std::exception& error) {
    // Start is detached, so no caller receives the error: the flag and the loading screen report
    // it before it is thrown on. If it came before Open set IsFinished, the logic stays undriven.
    HasFailed = true;
    LoadingUIManager::Instance().ShowFailure(error.what());
    throw;
  }
}

void GameStart::InitCore() {
  Util2::CloseLogStackTrace();
  // Has to precede LoadPlayer, which reads the saved records.
  StorageHelp::SetStorageKey(AppConfig::Keys::Storage());
  // Set before StartServices takes GameStartTime, since the flag decides which clock is read.
  DateTimeUtil::IsDebug = AppConfig::IsDebug();
  // A restart in place can cut a chain of pop-ups short.
  PopupOrderManager::TipIsShow = false;
  AudioMng::Instance().Init("Audio/Music/", "Audio/Sound/");
  // Detached: start-up goes on without waiting for the network time.
  NTPLocalTime::Instance().UpdateTimeOffsetFromNTP().Detach();
  if (AppConfig::IsDebug()) Views::Instantiate<FpsCounter>("UI/FpsCounter");
}

// The order of making is the order of stacking on the top layer.
Task<> GameStart::LoadCommondUI() {
  LoadingUIManager::Instance().SetActive(true, /*IsMain=*/true);
  ModuleMaster::Instance().InitModule();
  // The module can be fetched only after InitModule.
  GetModule<MainUIModule>()->StartModule(0);
  co_await EndOfFrame();
  // Called for its effect: the first use makes the object, and the result is not needed.
  TSUIManager::Instance();
  co_await EndOfFrame();
  TopCanvasManager::Instance();
  co_await EndOfFrame();
  GetRewordManager::Instance();
}

Task<> GameStart::StartServices() {
  LoadFixPatch::LoadFixFile();
  IOS14ATT::RequestTrackingAuthorization();
  OwnNode().Add<GameTimeUpdate>();
  GameStartTime = DateTimeUtil::Now();

  // Firebase must be ready before Remote Config is set up on it. The fetch is awaited too, so
  // LoadPlayer and Open begin after it has ended.
  co_await FirebaseSDK::Instance().Init();
  RemoteConfigService::Init();
  co_await RemoteConfigService::Fetch();
  LoadFixPatch::DownLoadFixFile();
  TrackMng::Instance().Init();
  LogicMng::Instance().InitAtFirst();
  ISImpressionLevelRevenueLogic::Instance().RegisterCB();
}

Task<> GameStart::LoadPlayer() {
  // Comes first because the player id, the settings and the ad set-up below all read the records.
  // The result is later passed to the load-over handler.
  isFirstOpen = DataMng::Instance().Init();
  FirebaseSDK::Instance().SetPlayerId(PlayerData::Get().Id());
  co_await ModuleMaster::Instance().ReadyModuleAssets(SceneType::None);

  AudioMng& audio = AudioMng::Instance();
  // Muted before the music starts, so that a player who has turned it off hears none. The setting
  // means "on", hence the negation.
  audio.SetMusicMute(!SettingData::Get().Music);
  audio.PlayMusic("ui");
  audio.SetSoundMute(!SettingData::Get().Sound);

  AdMng::Instance().Init(PlayerData::Get().Id(), GetISConfig(), GetAdMobConfig());
  CrossPromotion::Instance().Init(
      {PlayerData::Get().UserId(), std::string(AppConfig::AppName), AppConfig::IsDebug()});
  CrossPromotion::Instance().UpdateServerInfo().Detach();
  NotificationManager::RegisterForNotification();
  // Clears what OnPause registered when the app last went to the background.
  NotificationManager::UnregisterAllNotifications();

  // Awaited so that CheckLocalData and LogicMng::Init find the tables loaded.
  co_await GameTable::ForceInit(AssetType::GAME_TABLE);
  CheckLocalData();
  LogicMng::Instance().Init();
}

Task<> GameStart::Open() {
  AppOpenTrackEvent{}.Trigger();
  // The consent box needs the message box, and fast services can get here first.
  co_await commonScreens_;
  const bool showsConsent = co_await GDPRLogic::Instance().ShowGDPRIfNecessary();
  LoadingUIManager::Instance().SetActive(false, /*IsMain=*/true);
  GameLogic::CheckShopShake();

  TrackEventMng& bus = TrackEventMng::Instance();
  // This handler takes no argument, so the event type has to be named; for WatchVideoTrack it
  // follows from the parameter. Both are added only now, so a return to the foreground during
  // start-up does not reach them.
  bus.AddEventListener<EnterForegroundTrackEvent>(this, &GameStart::EnterForegroundTrack, TrackPriority::Low);
  bus.AddEventListener(this, &GameStart::WatchVideoTrack, TrackPriority::Low);
  CheckGetCurActivityInfo().Detach();
  GameLogic::CheckMindWeekLastTime();

  // If the consent box was shown, the handler stays stored for a later call of RunLoadOverAction.
  if (!showsConsent) RunLoadOverAction();
  IsFinished = true;
  AfterInit();
}

Task<> GameStart::LoadingScene(Action over) {
  constexpr int targetProgress = 100;
  // Goes on from the present value: from 0 `over` runs after 101 waits, but with the count already
  // at 100 after just one.
  for (; currentProgress < targetProgress; ++currentProgress) co_await EndOfFrame();
  co_await EndOfFrame();
  over();
}

void GameStart::RunLoadOverAction() {
  // Emptied before the call, so a handler that comes back here finds nothing to run. Without a
  // handler nothing happens.
  if (const auto action = std::exchange(LoadSceneOver, nullptr)) action(isFirstOpen);
}

void GameStart::CheckLocalData() {
  KeepLeagueInRange();
  AchievementLogic::Instance().CheckStatus();
  GetModule<MainUIModule>()->RefreshRedStatus();
}

void GameStart::AfterInit() { AccountLogic::Instance().autoSignIn().Detach(); }

ISConfig GameStart::GetISConfig() {
  ISConfig config = AppConfig::IS(Util::GetIapProvider());
  config.IsDebug = AppConfig::IsDebug();
  return config;
}

AdMobConfig GameStart::GetAdMobConfig() { return AppConfig::AdMob(Util::GetIapProvider()); }

void GameStart::OnFrame() {
  // Before this flag is set, the records and tables that the logic works on may still be loading.
  if (IsFinished) LogicMng::Instance().Update();
}

void GameStart::OnPause(bool paused) {
  Log::Info("### OnApplicationPause: {}", TrueOrFalse(paused));
  // The return only raises the event; EnterForegroundTrack does the work as its listener.
  if (!paused) return EnterForegroundTrackEvent{}.Trigger();
  EnterBackgroundTrackEvent{}.Trigger();
  NotificationManager::RegisterNotifications();
  // A mobile system may end an app in the background without OnQuit, so this can be the last
  // chance to save.
  StorageHelp::RetryFailedSaves();
}

void GameStart::OnFocus(bool focused) { Log::Info("### OnApplicationFocus: {}", TrueOrFalse(focused)); }

void GameStart::OnQuit() {
  Log::Info("### OnApplicationQuit");
  ApplicationQuitTrackEvent{}.Trigger();
  GameLogic::UnloadAsset();
  ModuleMaster::Instance().ClearModuleAction();
  // Last, so that it also covers a save that failed in the steps above.
  StorageHelp::RetryFailedSaves();
}

void GameStart::EnterForegroundTrack() {
  // The timer belongs to this object and stops with it, so the checks cannot run after it has
  // gone. Labels may repeat: two returns within 0.3 seconds run the checks twice.
  DOTimer::Delay(this, "waitgettime", 0.3f, [] {
    CheckGetCurActivityInfo().Detach();
    GameLogic::CheckIOSNotification();
    NotificationManager::UnregisterAllNotifications();
    GameLogic::CheckPausDailWordCanShow();
    GameLogic::CheckRaceCanShow();
    GameLogic::CheckMindWeekLastTime();
  });
}

void GameStart::WatchVideoTrack(const RewardedAdTrackEvent& video) {
  // A time of 0 means no reward was earned, and such a video is not counted.
  if (video.earnedRewardTime != 0) OtherData::Get().AddWatchVideoNum(DateTimeUtil::Now(), 1);
}

// The listeners go only with the old scene, so that the rest of this frame still finds them.
void GameStart::restartApp() {
  for (const char* name : {"GameStart", "UIRoot", "AudioMng", "NTPLocalTimeSingleton", "ModuleMaster",
                           AppsFlyerObjectScript::ObjectName}) {
    // Without the flag, the reload removes these roots and start-up makes new ones. Names that
    // have no node are skipped.
    if (const Ref<Node> root = Scene::Instance().Root()->Child(name)) root->SetSurvivesReload(false);
  }
  // The unary plus turns the lambda into a plain function pointer, the same one at each restart.
  Scene::Instance().Unloaded.Subscribe(+[] {
    GameEventManager::clearAllEvent();
    TrackEventMng::Instance().RemoveAllEventListener();
  });
  Scene::Instance().Reload();
}
