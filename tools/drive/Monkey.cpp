/*
 * Plays at random from one generator, the driver's dice, which decides both what to do and how.
 * RunMonkey notes the screen, lets PlayAntic draw an entry of the weighted table, and then looks
 * at the fault count. A seed repeats its run only while the number and order of the draws stay the
 * same.
 */
#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "drive/Solver.h"

namespace drive {
namespace {

// The standard distributions differ between libraries; the generator itself does not.
size_t Below(std::mt19937& dice, size_t limit) { return dice() % limit; }
// Runs from 0 to 0.999 and never reaches 1.
float Fraction(std::mt19937& dice) { return static_cast<float>(Below(dice, 1000)) / 1000; }

Vec2 AnyPoint(std::mt19937& dice) {
  // Drawn in a statement of its own, since C++ leaves open the order in which arguments are
  // evaluated, and x and y could swap.
  const float x = Fraction(dice);
  return (Vec2(x, Fraction(dice)) - 0.5f) * CanvasSize;
}

void TapAnywhere(std::mt19937& dice) { Player::TapAt(AnyPoint(dice)); }

// Picks a name first, or a board's many cells would crowd out its few buttons.
void TapControl(std::mt19937& dice) {
  std::map<std::string, std::vector<Ref<Node>>> byName;
  for (const Ref<Node>& node : Sight::Targets()) byName[node->Name()].push_back(node);
  if (byName.empty()) return Player::Wait(1);
  const auto& namesakes = std::next(byName.begin(), Below(dice, byName.size()))->second;
  Player::Tap(namesakes[Below(dice, namesakes.size())]);
}

void DragAnywhere(std::mt19937& dice) {
  const Vec2 from = AnyPoint(dice), to = AnyPoint(dice);
  Player::Drag(from, to, Fraction(dice) / 2);
}

// Chance alone would hardly ever finish a word, let alone a level.
void PlayWell(std::mt19937& dice) {
  constexpr size_t MostMoves = 30;
  Solver::MakeMoves(1 + Below(dice, MostMoves));
}

void Type(std::mt19937& dice) {
  constexpr const char* Texts[] = {"ann", " ", "<color=red>", "漢字🙂", "{0}%s"};
  Input::FeedText(Texts[Below(dice, std::size(Texts))]);
  if (Below(dice, 2) == 0) Input::FeedKey("Backspace");
  Player::RunFrames();
}

void Hesitate(std::mt19937& dice) { Player::Wait(2 * Fraction(dice)); }

void WanderOff(std::mt19937& dice) {
  constexpr double Absences[] = {1, 5, 60, 20 * 60, 3 * 60 * 60, 26 * 60 * 60};
  Player::StayAway(Absences[Below(dice, std::size(Absences))]);
}

struct Antic {
  size_t percent;
  void (*play)(std::mt19937&);
};
// The percentages must add up to 100, or some rolls would play nothing.
constexpr Antic Antics[] = {{53, TapControl}, {8, TapAnywhere}, {7, DragAnywhere}, {3, PlayWell},
                            {4, Type},        {23, Hesitate},   {2, WanderOff}};

void PlayAntic(std::mt19937& dice) {
  size_t roll = Below(dice, 100);
  for (const Antic& antic : Antics) {
    if (roll < antic.percent) return antic.play(dice);
    // A roll of 60 fails against 53, becomes 7, and so falls within the 8 of TapAnywhere.
    roll -= antic.percent;
  }
}

}  // namespace

std::set<std::string> RunMonkey(Driver& driver, int actions) {
  // Faults from before the run do not count against it.
  const int faultsBefore = Faults::Count();
  std::set<std::string> screens;
  for (int step = 1; step <= actions; ++step) {
    const std::string screen = driver.ScreenName();
    // Noted before the antic, which may lead to another screen.
    screens.insert(screen);
    PlayAntic(driver.Dice());
    if (Faults::Count() > faultsBefore) throw Error("stopped at step {}, on {}", step, screen);
  }
  return screens;
}

}  // namespace drive
