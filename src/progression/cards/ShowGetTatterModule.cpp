/*
 * Flies pieces from a start node to the counter, then counts the counter up to its new total. Both
 * entry points take the same path: set the labels, fly, count, finish. A burst waits for a whole
 * list of flights and a single piece for one landing, but landing and counting are shared. The
 * caller's callback runs last, after the screen has closed itself or been told to stay.
 */
#include "progression/cards/ShowGetTatterModule.h"

#include "core/AudioMng.h"
#include "ui/DailyDestory.h"

namespace {

constexpr float Scatter = 150;
constexpr float ScatterSeconds = 0.3f;
constexpr float PieceFlightSeconds = 0.4f;
constexpr float SingleFlightSeconds = 0.5f;
constexpr float CountSeconds = 0.3f;
constexpr float LingerSeconds = 0.5f;
constexpr float GainLifeSeconds = 3;

}  // namespace

Task<> ShowGetTatterModule::Init2(NodeRef Startpos, int startnum, int getnum, int showtatternum,
                                  bool NotClose, Action over) {
  View->ShowGetTatterNum->SetText(fmt::format("+{}", getnum));
  View->ShowTatterText->SetText(startnum);
  View->GetTatterAni->SetActive(false);

  std::vector<AnyTask> flights;
  // Only the first piece carries the gain label, so a burst shows "+N" once however many pieces
  // fly.
  for (int i = 0; i < showtatternum; ++i)
    flights.push_back(FlyPiece(Startpos->WorldPosition(), i == 0, getnum));
  co_await WhenAll(flights);
  co_await CountUp(startnum, getnum);
  co_await WaitSeconds(LingerSeconds);
  Finish(NotClose, over);
}

Task<> ShowGetTatterModule::Init(NodeRef Startpos, int startnum, int getnum, bool NotClose, Action over) {
  View->ShowGetTatterNum->SetText(fmt::format("X{}", getnum));
  View->ShowTatterText->SetText(startnum);
  View->GetTatterAni->SetActive(false);
  // The label shows from the start here, because a single piece never reaches ShowGain.
  View->GetTatterAni->SetActive(true);

  const Ref<Node> piece = Spawn<Node>(View->MoveEffect, View);
  piece->SetWorldPosition(Startpos->WorldPosition());
  co_await Land(piece, SingleFlightSeconds);
  co_await CountUp(startnum, getnum);
  Finish(NotClose, over);
}

Task<> ShowGetTatterModule::FlyPiece(Vec2 from, bool showsGain, int getnum) {
  const Ref<Node> piece = Spawn<Node>(View->MoveTatterImage, View);
  piece->SetScale(0.8f);
  piece->SetWorldPosition(from);
  const Vec2 offset{Random::Range(-Scatter, Scatter), Random::Range(-Scatter, Scatter)};
  Tweens::LocalMove(piece, piece->LocalPosition() + offset, ScatterSeconds);
  // Only the scaling is awaited. With its random delay it ends 0.4 to 0.6 seconds after the start,
  // so the 0.3 second scatter is over by then and the pieces leave at different moments.
  co_await Tweens::Scale(piece, 1, ScatterSeconds)->SetDelay(Random::Range(0.1f, 0.3f))->Finished();

  // Not awaited: it lasts as long as the flight, whose end destroys the piece.
  Tweens::Rotate(piece, 180, PieceFlightSeconds);
  co_await Land(piece, PieceFlightSeconds);
  if (showsGain) ShowGain(getnum);
}

Task<> ShowGetTatterModule::Land(Ref<Node> piece, float seconds) {
  co_await Tweens::WorldMove(piece, View->EndPos->WorldPosition(), seconds)->Finished();
  piece->Destroy();
  PlaySound("fragments");
}

// A copy, since the next card's burst changes the template's text while this one still shows.
void ShowGetTatterModule::ShowGain(int getnum) {
  const Ref<Node> gain = Spawn<Node>(View->GetTatterAni->GetNode(), View->GetTatterAni->Parent());
  gain->SetName(std::to_string(getnum));
  DailyDestory::After(gain, GainLifeSeconds);
}

Wait ShowGetTatterModule::CountUp(int startnum, int getnum) {
  // Rounds the tweened gain before adding it: from 10 with a gain of 5, a value of 2.4 shows 12
  // and the last one 15.
  const auto show = [this, startnum](float gained) {
    View->ShowTatterText->SetText(startnum + std::lround(gained));
  };
  return Tweens::Value(View, 0, getnum, CountSeconds, show)->Finished();
}

void ShowGetTatterModule::Finish(bool NotClose, Action over) {
  if (!NotClose) CloseAtOnce();
  RunOnce(over);
}
