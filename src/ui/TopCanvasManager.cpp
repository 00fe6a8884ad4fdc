#include "ui/TopCanvasManager.h"

#include "core/AudioMng.h"
#include "core/DOTimer.h"
#include "play/BattleData.h"
#include "ui/TopPanel.h"

namespace {

// Distances are in world units.
constexpr float Scatter = 0.06f;
constexpr float ScatterSeconds = 0.4f;
constexpr float coinDelay = 0.1f;
constexpr float coinFlyVelocity = 4.5f;
constexpr float SecondsPerCoin = 0.55f;
constexpr float SparkleSeconds = 2;
constexpr int CountUpSteps = 20;

}  // namespace

TopCanvasManager& TopCanvasManager::Instance() { return TopPanel<TopCanvasManager>("UI/TopCanvas", true); }

void TopCanvasManager::PlayCoinFly(const NodeRef& start, const NodeRef& endpos, const Ref<Text>& showText,
                                   int rewordnum, Action over, int coinnum, int currentNum) {
  PlaySound("coin_fly");
  ShowText = showText;
  End = endpos;
  // Read now: by the time a long flight lands, its caller has added the reward to OldCash.
  CurrentNum = currentNum == FromOldCash ? BattleData::Instance().OldCash : currentNum;
  coinIndex = 0;
  DOTimer::Delay(this, "xx", 0, [=, this, from = start->WorldPosition(), to = endpos->WorldPosition()] {
    Burst(from, to, rewordnum, coinnum);
    DOTimer::Delay(this, "wait", coinnum * SecondsPerCoin, over);
  });
}

Task<> TopCanvasManager::FlyCoinsAndCount(NodeRef start, NodeRef endpos, Ref<Text> showText, int rewordnum,
                                          int currentNum) {
  // Enough for a flight across half the screen, the count-up, and a look at the total.
  constexpr float TrailingSeconds = 0.9f;
  PlayCoinFly(start, endpos, showText, rewordnum, nullptr, UsualCoinCount, currentNum);
  co_await WaitSeconds(UsualCoinCount * SecondsPerCoin + TrailingSeconds);
}

Task<> TopCanvasManager::FlyCoins(NodeRef start, NodeRef endpos, Ref<Text> showText, int rewordnum) {
  const TaskSource<> landed;
  PlayCoinFly(start, endpos, showText, rewordnum, [landed] { landed.SetResult(); });
  co_await landed.GetTask();
  BattleData::Instance().OldCash += rewordnum;
}

void TopCanvasManager::Burst(Vec2 start, Vec2 target, int rewordnum, int coinnum) {
  for (int i = 1; i <= coinnum; ++i) {
    const Ref<Node> coin = Spawn(rewardCoin, this);
    coin->SetWorldPosition(start);
    const Vec2 offset{Random::Range(-Scatter, Scatter), Random::Range(-Scatter, Scatter)};
    Sparkle(start, false);
    Tweens::WorldMove(coin, coinnum > 1 ? start + offset : start, ScatterSeconds)->OnComplete([=, this] {
      Fly(coin, target, i == coinnum ? rewordnum : 0);
    });
  }
}

void TopCanvasManager::Fly(const Ref<Node>& coin, Vec2 target, int amount) {
  Tweens::WorldMove(coin, target, glm::distance(coin->WorldPosition(), target) / coinFlyVelocity)
      ->SetEase(Ease::InQuad)
      ->SetDelay(coinDelay * ++coinIndex)
      ->OnComplete([=, this] {
        coin->Destroy();
        Arrive(target, amount);
      });
}

void TopCanvasManager::Arrive(Vec2 target, int amount) {
  PlaySound("coin");
  if (amount != 0 && ShowText) CountUp(ShowText, CurrentNum, amount).Detach();
  Sparkle(target, true);
  if (!End) return;
  Tweens::PunchScale(End, 0.24f, 0.2f)->OnComplete([end = End] { end->SetScale(1); });
}

void TopCanvasManager::Sparkle(Vec2 position, bool isArrival) {
  const Ref<Node> sparkle = Spawn(starEffect, this);
  sparkle->SetWorldPosition(position);
  sparkle->Find("Flash")->SetActive(isArrival);
  Tweens::Call(sparkle, SparkleSeconds, [sparkle] { sparkle->Destroy(); });
}

// The last step may pass the goal; the one after it sets that right.
Task<> TopCanvasManager::CountUp(Ref<Text> text, int from, int amount) {
  const int goal = from + amount;
  for (int value = from; value < goal && text;) {
    value += std::max(amount / CountUpSteps, 1);
    text->SetText(value);
    co_await NextFixedStep();
  }
  if (text) text->SetText(goal);
}

// Particles scale with the nodes above them here, so the top one is enough.
void TopCanvasManager::ScaleParticleSystem2(const NodeRef& obj, float scale) {
  if (!obj->GetAll<Particles>().empty()) obj->SetScale(scale);
}

Task<> TopCanvasManager::PlayFoundWordAnime(Ref<Node> wordTip) {
  co_await WaitSeconds(0.4);
  for (float rate = 0, gone = 0; gone < 1;) {
    rate += 0.1f;
    gone += static_cast<float>(Clock::FixedStep) * rate;
    wordTip->SetAlpha(1 - gone);
    co_await NextFixedStep();
  }
  wordTip->Destroy();
}
