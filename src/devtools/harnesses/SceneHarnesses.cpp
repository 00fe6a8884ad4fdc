// Components that try one screen, animation or service in a scene of their own.

#include "core/AudioMng.h"
#include "core/GameStart.h"
#include "core/Util.h"
#include "data/tables/GameTable.h"
#include "devtools/Shortcuts.h"
#include "devtools/Tool.h"
#include "devtools/gui/GuiLayer.h"
#include "platform/IAdMediation.h"
#include "play/chapters/ChooseCopyMoDule.h"
#include "play/levels/InfinityLogic.h"
#include "shop/ads/AdMng.h"

namespace devtools {
namespace {

// In a grid of two columns.
bool GridButton(int column, int row, const std::string& label) {
  const Vec2 corner = Vec2(0.1f, 0.05f) + Vec2(0.45f, 0.175f) * Vec2(column, row);
  return Gui::ButtonAt({corner * Gui::ScreenSize, Vec2(0.35f, 0.15f) * Gui::ScreenSize}, label);
}

class GuiComponent : public Component {
 protected:
  virtual void OnGUI() = 0;

 private:
  void OnEnabled() override { GuiLayer::Instance().OnGUI.Subscribe(this, &GuiComponent::OnGUI); }
};

// The chapter chooser, without start-up.
class LoadTestUI : public Component {
  void OnStart() override { Open().Detach(); }

  static Task<> Open() {
    co_await GameTable::Init(AssetType::GAME_TABLE);
    InfinityLogic::Instance().Init();
    ModuleMaster::Instance().InitModule();
    GetModule<ChooseCopyMoDule>()->StartModule();
  }
};

class Testdclevel : public GuiComponent {
  static void LogHalfYear() { Log::Error("{}", std::ceil(Settings::Get<int>("Dev.Year") * 0.5) - 1); }

  void OnStart() override {
    LogHalfYear();
    Resources::Read("dev/msg.txt");
  }
  void OnGUI() override {
    if (Gui::ButtonAt({{10, 10}, {500, 500}}, "获取数据")) LogHalfYear();
  }
};

// On dev/TestAnimator. A sends a star along a curve; C lets the animator go on after its clip has stopped it.
class testnimator : public Script {
  void OnBound() override {
    Ani->OnEvent("SpeedZero", this, [this] { Ani->SetSpeed(0); });
  }
  void OnFrame() override {
    if (Input::IsKeyUp("A")) TestDOPath();
    if (Input::IsKeyUp("C")) Ani->SetSpeed(1);
  }
  void TestDOPath() { Tweens::WorldPath(start, {Control->WorldPosition(), end->WorldPosition()}, 1.5f); }

  WIDGET(Animator, Ani);
  WIDGET(Node, start);
  WIDGET(Node, Control);
  WIDGET(Node, end);
};

struct MyClass {
  MyClass() { Log::Info(" Animator  Init!"); }
};

// On dev/TestStates. Clips are not nested here, so the first of a group marks the entry with an event.
class TestSMB : public Script {
  void OnBound() override {
    Ani->OnEvent("Enter", this, [] { Log::Info("OnStateMachineEnter"); });
  }

  WIDGET_AT(Animator, Ani, ".");
  MyClass obj;
};

class AdMngTest : public GuiComponent {
  void OnCreated() override {
    Util2::CloseLogStackTrace();
    platform::Get<platform::IAdMediation>().ValidateIntegration();
  }

  void OnStart() override {
    Log::Info("预加载资源");
    adMng = &AdMng::Instance();
    adMng->Init("", GameStart::GetISConfig(), GameStart::GetAdMobConfig());
    AudioMng& audio = AudioMng::Instance();
    audio.Init("Audio/Music/", "Audio/Sound/");
    audio.PlayMusic("ui");
    audio.SetMusicMute(false);
  }

  void OnGUI() override {
    if (GridButton(0, 0, "ShowBanner")) adMng->ShowBanner();
    if (GridButton(0, 1, "HideBanner")) adMng->HideBanner();
    if (GridButton(0, 2, "ShowInterstitial")) OnShowInterstitial(adMng).Detach();
    if (GridButton(1, 0, "showRewarded")) OnShowRewarded(adMng).Detach();
    if (GridButton(1, 1, "isRewardedAvailable"))
      Log::Info("isRewardedAvailable: {}", TrueOrFalse(adMng->IsRewardedAvailable()));
  }

  // The facade outlives the component, which may go while a show runs.
  static Task<> OnShowInterstitial(AdMng* ads) {
    Log::Info("isShown: {}", TrueOrFalse(co_await ads->ShowInterstitial()));
  }
  static Task<> OnShowRewarded(AdMng* ads) {
    Log::Info("isEarned: {}", TrueOrFalse(co_await ads->ShowRewarded()));
  }

  AdMng* adMng = nullptr;
};

// Its buttons have nothing behind them.
class NotificationTest : public GuiComponent {
 public:
  static void OpenSystemNotificationConfig() { Util::OpenURL(""); }

 private:
  void OnGUI() override {
    GridButton(0, 0, "Register");
    GridButton(0, 1, "IsRegister");
  }
};

// On dev/FixTest.
class FixTest : public Script {
  void OnStart() override { Test->SetText("android 1"); }

  WIDGET_AT(Text, Test, ".");
};

class AppEventTest : public Component {
  void OnPause(bool paused) override {
    Log::Info("AppEventTest OnApplicationPause: {}", TrueOrFalse(paused));
  }
  void OnQuit() override { Log::Info("AppEventTest OnApplicationQuit"); }
};

template <class T>
Tool OnView(const char* view) {
  return {TypeName(typeid(T)), [view] { Views::Instantiate<T>(view); }, Tool::Kind::Scene};
}

}  // namespace

Tools SceneHarnesses() {
  return {
      Placed<LoadTestUI>(),
      Placed<Testdclevel>(),
      OnView<testnimator>("dev/TestAnimator"),
      OnView<TestSMB>("dev/TestStates"),
      Placed<AdMngTest>(),
      Placed<NotificationTest>(),
      DEV_TOOL(NotificationTest::OpenSystemNotificationConfig),
      OnView<FixTest>("dev/FixTest"),
      Placed<AppEventTest>(),
  };
}

}  // namespace devtools
