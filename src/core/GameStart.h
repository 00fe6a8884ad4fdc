#pragma once

#include "core/AppConfig.h"
#include "core/Prelude.h"

struct RewardedAdTrackEvent;

// The entry point: runs start-up, drives the logic each frame, and answers the app's comings and goings.
class GameStart : public Script {
 public:
  // Makes the objects of the first scene.
  static void BuildScene();
  static GameStart& Instance();
  static bool HasFinished();

  // The home screen's handler, told whether this is the very first start.
  void SetLoadOverAction(std::function<void(bool)> action) { LoadSceneOver = std::move(action); }
  // Runs that handler, at most once for each start-up.
  void RunLoadOverAction();
  void CheckLocalData();
  // Starts afresh at the end of the frame, on the records as they are.
  void restartApp();

  // Counts a progress up to 100, one step a frame. There is one scene, so nothing needs it.
  void StartLoading(Action over) { StartRoutine(LoadingScene(std::move(over))); }
  int currentProgress = 0;

  static ISConfig GetISConfig();
  static AdMobConfig GetAdMobConfig();

  DateTime GameStartTime;
  bool IsFinished = false;
  // Start-up ended with an error, which the loading screen shows.
  bool HasFailed = false;
  bool isFirstOpen = false;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override;

  Task<> Start();
  Task<> StartServices();
  Task<> LoadPlayer();
  Task<> Open();
  void InitCore();
  Task<> LoadCommondUI();
  Task<> LoadingScene(Action over);
  void AfterInit();
  void EnterForegroundTrack();
  void WatchVideoTrack(const RewardedAdTrackEvent& video);

  std::function<void(bool)> LoadSceneOver;
  Task<> commonScreens_;
};
