#pragma once

#include "progression/tutorial/FirstLevelsStep.h"
#include "progression/tutorial/GuideKind.h"
#include "progression/tutorial/GuideView.h"
#include "ui/ScreenModule.h"

class WordItemCtrl;

// The tutorial. A guide is one or more steps; a step dims the screen, lifts a few of its widgets above the
// dimming, says a line and waits for one tap. Only the guides of the feature screens run the close action.
class GuideModule : public ScreenModule<GuideView> {
 public:
  GuideModule() : ScreenModule("UI/GuideUI") {}

  void StartModule(int param = 0, std::any data = {}) override;
  void StartModule(GuideKind kind) { StartModule(static_cast<int>(kind)); }
  void UpdateModule() override;
  void GameOer() override { Unbind(); }

 private:
  using Cells = std::vector<Ref<WordItemCtrl>>;
  using SetUp = void (GuideModule::*)();
  using Handler = void (GuideModule::*)();

  enum class Taps { Blocked, Allowed };
  struct Lifted {
    Ref<Node> node;
    int above;
  };

  static constexpr int LiftOrders = 3;

  // ---- Steps ----
  void OnLoaded() override;
  void BeginStep(SetUp setUp);
  void Abandon();
  void Lift(const NodeRef& widget, Taps taps = Taps::Blocked, int above = LiftOrders);
  void DropAll();
  // Places something now and on every frame until the tap, as its screen may still be moving in.
  void Follow(Action place);
  // The first tap on any of a step's exits runs `record`, then `leave`; no later tap does anything.
  void EndOn(const Ref<Button>& exit, Action record, Action leave);
  // The same, leaving through a named tap handler.
  void EndOn(const Ref<Button>& exit, Action record, Handler handler);
  void Unbind();
  void PlayAni(bool active, Action over = {});
  // Ways to leave a step.
  Action Closing();
  Action ClosingWithAction();
  Action GoingOnTo(SetUp next);
  void FadeOutAndRunAction(Action then);
  int OverlayOrder() const { return View->GetNode()->SortingOrder(); }

  // A saved flag, as a step's `record`.
  template <class Record>
  static Action Setting(bool Record::* flag) {
    return [flag] {
      Record::Get().*flag = true;
      Record::Get().Save();
    };
  }

  // ---- The first four levels ----
  void InitGuide();
  void SkipStep();
  Action GoingOnToDueStep();
  void GuideTheme();
  void GuideEnterWord(int direction);
  void AddChooseItemAction(const Cells& wordlist);
  void Guidelevel2(FirstLevelsStep step);
  void GuideLetterCount();
  void GuideFreeChoice();
  void GuideLevel3();
  void GuideLevel4();
  void GuideAid(const std::string& text, const Ref<Button>& button, const NodeRef& key, const NodeRef& badge,
                Handler use);
  void UseHint();
  void UseFire();

  // ---- Wrong words and special levels ----
  void InitErrorGuide();
  void InitButterFlyGuide();
  void InitGoldLevelGuide();
  void InitBoardGuide();
  void InitTwoBoardGuide();
  void ExplainCells(const std::string& text, const Cells& cells, Action record);

  // ---- Feature screens ----
  void InitMedalGameMainGuide();
  void InitMedalSettlementGuide();
  void InitMedaChangeNicknameGuide();
  void InitMedalGetProgressRewardGuide();
  void InitMedalLegausRewardGuide();
  void InitHonorGuide();
  void InitMedalTicketGuide();
  void InitBattlePassFreeGuide();
  void InitBattlePassGoldenTicketGuide();
  // Without `boxBelowPointer` the box stays where it is.
  void ExplainInBox(const std::string& text, const NodeRef& target, float pointerBelow,
                    std::optional<float> boxBelowPointer, Action record);
  // The pointer and its bubble stand above the target, or below it for a negative `pointerOffset`.
  void PointAt(const std::string& text, const NodeRef& target, float pointerOffset);

  // ---- Cards ----
  void InitBuyCardPacGuide();
  void InitCardSetGuide();
  void InitCardBtnGuide();
  void InitCardTatterGuide1();
  void InitCardTatterGuide2();
  void InitCardTatterGuide3();
  // The taps that end the card guides' steps.
  void GameUISettingLisner();
  void GameUISettingCardBtnLisner();
  void CardTatterGuide1Lisner();
  void CardTatterGuide2Lisner();

  // Counts the steps, so that what an earlier one left pending knows that it is too late.
  int step_ = 0;
  std::vector<Lifted> lifted_;
  std::vector<Ref<Button>> exits_;
  Action follow_;
  Ref<DOTimer> fade_;
  // What a step must still put right on its screen, however it ends.
  Action restore_;
};
