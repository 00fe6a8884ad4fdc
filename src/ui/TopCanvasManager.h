#pragma once

#include "ui/UIPanel.h"

// Plays the flight of coins with which every coin reward ends. It lets taps through.
class TopCanvasManager : public UIPanel {
 public:
  static constexpr int UsualCoinCount = 3;
  // As `currentNum`: count from BattleData's OldCash.
  static constexpr int FromOldCash = -1;

  static TopCanvasManager& Instance();

  // Only the show: the caller adds the coins. `over` runs 0.55 s a coin later, arrived or not.
  void PlayCoinFly(const NodeRef& start, const NodeRef& endpos, const Ref<Text>& showText, int rewordnum,
                   Action over = {}, int coinnum = UsualCoinCount, int currentNum = FromOldCash);

  // For a screen that closes afterwards: ends only once the counter has reached its total.
  Task<> FlyCoinsAndCount(NodeRef start, NodeRef endpos, Ref<Text> showText, int rewordnum, int currentNum);
  // The same as a task, which then adds the coins to OldCash.
  Task<> FlyCoins(NodeRef start, NodeRef endpos, Ref<Text> showText, int rewordnum);

  static void ScaleParticleSystem2(const NodeRef& obj, float scale);
  // Fades a tip away, faster and faster, and destroys it.
  Task<> PlayFoundWordAnime(Ref<Node> wordTip);
  static Vec2 GetCenterPos(const NodeRef& node) { return node->WorldPosition(); }

 private:
  struct Flight {
    int serial;
    Vec2 start, target;
    Ref<Node> End;
    Ref<Text> ShowText;
    int CurrentNum, amount;
    // The player's coins as it set out.
    int balance;
  };

  void Burst(const Flight& flight, int coinnum);
  void Fly(const Ref<Node>& coin, const Flight& flight, bool carriesReward);
  void Arrive(const Flight& flight, bool carriesReward);
  void Sparkle(Vec2 position, bool isArrival);
  Task<> CountUp(Flight flight);

  WIDGET(Node, rewardCoin);
  WIDGET(Node, starEffect);

  int flights_ = 0;
  // The newest flight to have reached a counter; an older one that lands later must not set it back.
  int counted_ = 0;
  Ref<Text> countedText_;
  int coinIndex = 0;
};
