#pragma once

#include "core/DOTimer.h"
#include "ui/ModuleMaster.h"
#include "ui/UI.h"

// How a screen comes and goes. An empty clip name plays none.
struct ScreenStyle {
  const char* openClip = "tanchuangdonghua";
  const char* closeClip = "tanchuguanbi";
  bool playsOpenSound = true;
  bool playsCloseSound = true;
  UI::LayerType layer = UI::MIDDLE;
  // The view is made during start-up, not at the first opening.
  bool preloads = false;
};

// The protocol that all screens share; src/ui/README.md shows it in use.
class ScreenModuleBase : public IModule {
 public:
  static constexpr float CloseSeconds = 0.5f;

  // Keeps the arguments in Param and Data, opens the view and calls OnOpen.
  void StartModule(int param = 0, std::any data = {}) override;
  Task<> LoadAssets(SceneType scene) override;

  // Runs once, when the screen has closed; at once if it has just refused to open.
  void SetAction(Action action);
  // The same for a coroutine; it takes the close action's place.
  Task<> Closed();
  // Plays the closing, ignores taps meanwhile, then removes the view and runs the close action.
  void Close();
  // The same with no clip, sound or wait.
  void CloseAtOnce();
  // With the sound, but no clip or wait.
  void Dismiss();
  // As Close, except that the opener goes on while the screen is still fading.
  void CloseInBackground();

  bool IsLoaded() const { return static_cast<bool>(panel_); }
  bool IsOpen() const { return UI::Instance().PanelIsInUI(panel_); }
  bool IsClosing() const { return static_cast<bool>(closeTimer_); }
  Ref<UIPanel> Panel() const { return panel_; }
  const std::string& ViewResource() const { return resource_; }

  // Writes a number into the counter given to ShowCash.
  void SetCashChange(int cashnum);

 protected:
  ScreenModuleBase(std::string resource, ScreenStyle style) : resource_(std::move(resource)), style_(style) {}

  // Once, when the view has been made.
  virtual void OnLoaded() {}
  // At every opening, with the view on its layer: bind the buttons and fill it here.
  virtual void OnOpen() {}
  // As Close begins; and after the view has been removed, before the close action.
  virtual void OnClosing() {}
  virtual void OnClosed() {}

  // For a screen that cannot show: it counts as closed, also for an opener that sets its action afterwards.
  void Refuse();
  // Shows the player's coins, and follows them from now on.
  void ShowCash(const Ref<Text>& counter);

  // The single steps, for screens that order them differently.
  void LoadView();
  void ShowView();
  void PlayOpening();
  // Then, after CloseSeconds, `done`, which is to remove the view.
  void PlayClosing(Action done);
  void RemoveView();
  void RunCloseAction();
  // To hand it on to another screen.
  Action TakeCloseAction() { return std::exchange(closeAction_, nullptr); }
  // The animator of the view's root.
  Ref<Animator> Ani() const { return WidgetOn<Animator>(panel_); }

  // What the opener passed; `fallback` when it is not a T.
  template <class T>
  T DataAs(T fallback = {}) const {
    const T* value = std::any_cast<T>(&Data);
    return value ? *value : fallback;
  }

  int Param = 0;
  std::any Data;

 private:
  virtual Ref<UIPanel> AttachView(const Ref<Node>& root) = 0;
  void FinishClosing();

  std::string resource_;
  ScreenStyle style_;
  Ref<UIPanel> panel_;
  Ref<Text> cashCounter_;
  Action closeAction_;
  Ref<DOTimer> closeTimer_;
  Action afterClosing_;
  std::optional<int64_t> refusalFrame_;
};

template <class ViewClass>
class ScreenModule : public ScreenModuleBase {
 public:
  // Empty until it has been loaded; then kept for the module's life.
  Ref<ViewClass> View;

 protected:
  explicit ScreenModule(std::string resource, ScreenStyle style = {})
      : ScreenModuleBase(std::move(resource), style) {}

 private:
  Ref<UIPanel> AttachView(const Ref<Node>& root) override { return View = root->Add<ViewClass>(); }
};
