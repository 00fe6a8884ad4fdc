/*
 * Flies coins from a node to a counter and counts the reward up there. PlayCoinFly freezes the
 * flight's data, and from a timer Burst scatters the coins; each then goes through Fly and Arrive,
 * and the last one spawned starts CountUp. The player's coins are not changed here, only the text
 * and, in FlyCoins, OldCash. Serials, numbered across all flights, keep an older count-up from
 * overwriting a newer one on the same counter.
 */
#include "ui/TopCanvasManager.h"

#include "core/AudioMng.h"
#include "core/DOTimer.h"
#include "play/BattleData.h"
#include "ui/DailyDestory.h"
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

TopCanvasManager& TopCanvasManager::Instance() {
  return TopPanel<TopCanvasManager>("UI/TopCanvas", /*isShown=*/true);
}

void TopCanvasManager::PlayCoinFly(const NodeRef& start, const NodeRef& endpos, const Ref<Text>& showText,
                                   int rewordnum, Action over, int coinnum, int currentNum) {
  PlaySound("coin_fly");
  // Read now: by the time a long flight lands, its caller has added the reward to OldCash.
  const Flight flight{.serial = ++flights_,
                      .start = start->WorldPosition(),
                      .target = endpos->WorldPosition(),
                      .End = endpos,
                      .ShowText = showText,
                      .CurrentNum = currentNum == FromOldCash ? BattleData::Instance().OldCash : currentNum,
                      .amount = rewordnum,
                      .balance = PlayerData::Get().Cash};
  // Fly raises it for each coin, so three coins leave 0.1, 0.2 and 0.3 s after their scattering.
  coinIndex = 0;
  DOTimer::Delay(this, "xx", 0, [=, this] {
    Burst(flight, coinnum);
    // A fixed wait, not tied to the landing: 3 coins give 1.65 s. With a coinnum of 0 nothing
    // flies or counts, yet `over` still runs.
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
  // Added only after the wait, so a flight begun before then counts from the former OldCash.
  BattleData::Instance().OldCash += rewordnum;
}

void TopCanvasManager::Burst(const Flight& flight, int coinnum) {
  for (int i = 1; i <= coinnum; ++i) {
    const Ref<Node> coin = Spawn(rewardCoin, this);
    coin->SetWorldPosition(flight.start);
    const Vec2 offset{Random::Range(-Scatter, Scatter), Random::Range(-Scatter, Scatter)};
    Sparkle(flight.start, /*isArrival=*/false);
    Tweens::WorldMove(coin, coinnum > 1 ? flight.start + offset : flight.start, ScatterSeconds)
        ->OnComplete([=, this] { Fly(coin, flight, i == coinnum); });
  }
}

void TopCanvasManager::Fly(const Ref<Node>& coin, const Flight& flight, bool carriesReward) {
  // The speed is fixed, not the time: at 4.5 units a second a path of 2.25 takes 0.5 s.
  Tweens::WorldMove(coin, flight.target,
                    glm::distance(coin->WorldPosition(), flight.target) / coinFlyVelocity)
      ->SetEase(Ease::InQuad)
      ->SetDelay(coinDelay * ++coinIndex)
      ->OnComplete([=, this] {
        coin->Destroy();
        Arrive(flight, carriesReward);
      });
}

void TopCanvasManager::Arrive(const Flight& flight, bool carriesReward) {
  constexpr float Bounce = 0.24f, BounceSeconds = 0.2f;
  PlaySound("coin");
  if (carriesReward && flight.amount != 0) CountUp(flight).Detach();
  Sparkle(flight.target, /*isArrival=*/true);
  // The counter may be gone by the time a coin lands; the sparkle needs only the stored position.
  if (!flight.End) return;
  Tweens::PunchScale(flight.End, Bounce, BounceSeconds)->OnComplete([end = flight.End] { end->SetScale(1); });
}

void TopCanvasManager::Sparkle(Vec2 position, bool isArrival) {
  const Ref<Node> sparkle = Spawn(starEffect, this);
  sparkle->SetWorldPosition(position);
  sparkle->Find("Flash")->SetActive(isArrival);
  DailyDestory::After(sparkle, SparkleSeconds);
}

// The last step may pass the goal; the one after it sets that right.
Task<> TopCanvasManager::CountUp(Flight flight) {
  const Ref<Text> text = flight.ShowText;
  // False once the text is gone or a newer flight has begun counting on it. It is asked again
  // after each wait, since both can happen while the coroutine sleeps.
  const auto isCurrent = [&] { return text && (countedText_ != text || counted_ <= flight.serial); };
  const auto show = [&](int value) {
    // With 100 coins at the start and 70 now, 30 were spent, so each value is shown 30 lower. A
    // balance that has grown gives 0.
    const int spentMeanwhile = std::max(flight.balance - PlayerData::Get().Cash, 0);
    // What was spent may include coins that have not been counted yet.
    text->SetText(std::max(value - spentMeanwhile, 0));
  };
  if (!isCurrent()) co_return;
  const int goal = flight.CurrentNum + flight.amount;
  // A long flight lands after its caller has shown the total; counting now would jump backwards.
  const int settled = BattleData::Instance().OldCash;
  if (settled >= goal && text->GetText() == std::to_string(settled)) co_return;

  counted_ = flight.serial;
  countedText_ = text;
  for (int value = flight.CurrentNum; value < goal && isCurrent();) {
    // An amount of 45 goes up by 2, passes the goal by 1 at step 23 and is then set right; below
    // 40 the step is 1. A negative amount skips the loop and shows the goal at once.
    value += std::max(flight.amount / CountUpSteps, 1);
    show(value);
    co_await NextFixedStep();
  }
  if (isCurrent()) show(goal);
}

// Particles scale with the nodes above them here, so the top one is enough.
void TopCanvasManager::ScaleParticleSystem2(const NodeRef& obj, float scale) {
  if (!obj->GetAll<Particles>().empty()) obj->SetScale(scale);
}

Task<> TopCanvasManager::PlayFoundWordAnime(Ref<Node> wordTip) {
  constexpr double StaySeconds = 0.4;
  constexpr float RateStep = 0.1f;
  co_await WaitSeconds(StaySeconds);
  for (float rate = 0, gone = 0; gone < 1;) {
    rate += RateStep;
    // With a fixed step of 0.02 s the tip is gone at step 32, as 0.002 * (1 + 2 + ... + 32) =
    // 1.056.
    gone += static_cast<float>(Clock::FixedStep) * rate;
    wordTip->SetAlpha(1 - gone);
    co_await NextFixedStep();
  }
  wordTip->Destroy();
}
