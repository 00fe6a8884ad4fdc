#pragma once

#include "live/midweek/MidWeekAniCtrl.h"
#include "live/midweek/MidWeekRewardItem.h"
#include "ui/ScreenModule.h"

class FlowerArrangementView : public UIPanel {
 public:
  WIDGET(Button, Close);
  WIDGET(Button, ThisBtn);
  WIDGET(Button, OkBtn);
  WIDGET(Text, ShowBtnTs);
  WIDGET(Text, ShowLastTime);
  WIDGET(Text, ShowTsMsg);
  WIDGET(Image, CenterImage);

  WIDGET(Node, FlowerTitle);
  WIDGET(Node, FlowerObj);
  WIDGET(MidWeekAniCtrl, FlowerAniCtr);
  WIDGET(Node, ShowFlower);
  WIDGET(Node, FlowerDown);
  WIDGET(Node, FlowerEndvase);

  WIDGET(Node, CakeTitle);
  WIDGET(Node, CakeObj);
  WIDGET(MidWeekAniCtrl, CakeAniCtr);
  WIDGET(Node, CakeStartvase);

  WIDGET(engine::Slider, Slider);
  WIDGET(Text, ShowNowPorgress);
  WIDGET(MidWeekRewardItem, RewardItem);
};

// The mid-week activity, as flowers or as cake.
class FlowerArrangementModule : public ScreenModule<FlowerArrangementView> {
 public:
  // The parameter of StartModule. After a stage the screen shows its chest, then grows the illustration.
  enum Opening { Plain, AfterStage };

  FlowerArrangementModule() : ScreenModule("UI/FlowerArrangement", {.preloads = true}) {}

 private:
  void OnOpen() override;
  void InitShowData(int stagesShown);
  void ShowTime(const std::string& text);
  bool LeadsToLevel() const;
  void OnOk();
  Ref<MidWeekAniCtrl> Illustration() const;
  Task<> CelebrateStage();

  static std::vector<const ProgressRewardElement*> StagesOn(int boxes);
  // Where the boxes of a bar of so many stages stand on it.
  static std::vector<Vec2> GetProGressPos(int count);
  // A bar of the first `boxes` stages, with `opened` of them open.
  void InitProgress(int boxes, int opened);
  void PlaySliderMove();
  void RebuildFlowerBar();
  void ToggleShowReward(const Ref<MidWeekRewardItem>& box);
  void CloseShowReward();

  // The stage just reached, from level end.
  const ProgressRewardElement* ShowElementData = nullptr;
  // Opened for the third stage: the bar then grows from three boxes to five.
  bool IsCanGet = false;
  std::vector<const ProgressRewardElement*> ProgressList;
  std::vector<Ref<MidWeekRewardItem>> rewardlist;
  // The box whose bubble is open.
  Ref<MidWeekRewardItem> NowShowItemCtrl;
};
