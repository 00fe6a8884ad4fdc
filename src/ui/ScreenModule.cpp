/*
 * Carries a screen through opening and closing around a view that is built once and then reused.
 * StartModule finishes any close in progress, shows the view and calls OnOpen. Closing plays a
 * clip for a fixed time, then removes the view, calls OnClosed and runs the action the opener
 * stored. Openers call StartModule first and SetAction after it.
 */
#include "ui/ScreenModule.h"

#include "data/save/PlayerData.h"
#include "ui/AnimatorFunctionCtrl.h"

void ScreenModuleBase::StartModule(int param, std::any data) {
  // A close still running must end before Param and Data change, so that its OnClosed sees the old
  // values and its action goes to the earlier opener.
  FinishClosing();
  Param = param;
  Data = std::move(data);
  ShowView();
  PlayOpening();
  OnOpen();
}

// A view that fails here is tried again at its first opening.
Task<> ScreenModuleBase::LoadAssets(SceneType scene) {
  if (style_.preloads) Guarded([this] { LoadView(); });
  return IModule::LoadAssets(scene);
}

void ScreenModuleBase::LoadView() {
  // Makes preloading and later openings share one view; the second call does nothing.
  if (panel_) return;
  const Ref<Node> root = Views::Instantiate(resource_, UI::Instance().GetLayer(UI::NOTHING));
  root->Stretch();
  panel_ = AttachView(root);
  AnimatorFunctionCtrl::AddTo(root);
  OnLoaded();
}

// Parking it first restarts its clips and effects, also when it is already open.
void ScreenModuleBase::ShowView() {
  FinishClosing();
  refusalFrame_.reset();
  LoadView();
  panel_->SetShielded(false);
  UI::InitUIPanel(panel_);
  UI::Instance().AddChild(panel_, style_.layer);
}

void ScreenModuleBase::PlayOpening() {
  if (*style_.openClip) Ani()->Play(style_.openClip);
  if (style_.playsOpenSound) PlayOpenSound();
}

void ScreenModuleBase::Close() {
  if (!IsOpen() || IsClosing()) return;
  // The action stored when the wait ends is the one answered, so an opener may still store it meanwhile.
  PlayClosing([this] {
    RemoveView();
    OnClosed();
    RunCloseAction();
  });
  // Runs while the closing clip plays, ahead of OnClosed.
  OnClosing();
}

void ScreenModuleBase::CloseAtOnce() {
  // A close already under way is brought to its end, not started a second time, so OnClosed and
  // the action do not run twice.
  if (IsClosing()) return FinishClosing();
  RemoveView();
  OnClosed();
  RunCloseAction();
}

void ScreenModuleBase::Dismiss() {
  PlayCloseSound();
  CloseAtOnce();
}

void ScreenModuleBase::CloseInBackground() {
  // Taken out before Close, so the opener goes on now and does not hear again when the clip ends.
  const Action action = TakeCloseAction();
  Close();
  if (action) action();
}

void ScreenModuleBase::PlayClosing(Action done) {
  if (IsClosing()) return;
  if (*style_.closeClip) Ani()->Play(style_.closeClip);
  if (style_.playsCloseSound) PlayCloseSound();
  panel_->SetShielded(true);
  afterClosing_ = std::move(done);
  closeTimer_ = DOTimer::Delay(this, "close", CloseSeconds, [this] { FinishClosing(); });
}

void ScreenModuleBase::FinishClosing() {
  // Without the cancel, the old timer could cut short a close that starts later.
  DOTimer::Cancel(closeTimer_);
  RunOnce(afterClosing_);
}

void ScreenModuleBase::RemoveView() { UI::Instance().RemoveChild(panel_); }
void ScreenModuleBase::RunCloseAction() { RunOnce(closeAction_); }

void ScreenModuleBase::Refuse() {
  RemoveView();
  // An opening can be refused inside StartModule, before the opener has stored its action. The
  // frame is noted so that SetAction can tell.
  refusalFrame_ = Clock::Frame();
  RunCloseAction();
}

void ScreenModuleBase::SetAction(Action action) {
  closeAction_ = std::move(action);
  // Refused in frame 120, an action set in frame 120 runs at once; set in frame 121 it waits for
  // the next close. The exchange clears the note, so it counts for one call only.
  if (std::exchange(refusalFrame_, std::nullopt) == Clock::Frame()) RunCloseAction();
}

Task<> ScreenModuleBase::Closed() {
  const TaskSource<> closed;
  // Takes the place of any action stored before, so a screen has one waiting opener at a time.
  SetAction([closed] { closed.SetResult(); });
  return closed.GetTask();
}

void ScreenModuleBase::ShowCash(const Ref<Text>& counter) {
  cashCounter_ = counter;
  // Fills in the present amount first, as the event tells only of later changes.
  SetCashChange(PlayerData::Get().Cash);
  GameEventManager::cashChangeAction.Subscribe(this, &ScreenModuleBase::SetCashChange);
}

void ScreenModuleBase::SetCashChange(int cashnum) {
  if (cashCounter_) cashCounter_->SetText(cashnum);
}
