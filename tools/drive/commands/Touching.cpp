/*
 * Turns commands into pointer, wheel and key input. Things are named by a Selector or, for taps
 * and drags, given as a point after "at". Taps, drags and waits go through Player, while wheel,
 * text and keys are fed to Input directly and need time or frames to pass before they show.
 */
#include "drive/Driver.h"
#include "drive/Player.h"
#include "drive/Selector.h"
#include "drive/Sight.h"
#include "engine/ui/ToolInput.h"

namespace drive {
namespace {

Vec2 TakePoint(Arguments& arguments) {
  const double x = arguments.TakeNumber("an x");
  return {x, arguments.TakeNumber("a y")};
}

Json Tap(Driver&, Arguments& arguments) {
  if (arguments.TakeIf("at")) {
    Player::TapAt(TakePoint(arguments));
  } else {
    Player::Tap(Selector(arguments).RequireTarget());
  }
  return nullptr;
}

Json Drag(Driver&, Arguments& arguments) {
  constexpr double UsualSeconds = 0.3;
  const Vec2 from =
      arguments.TakeIf("at") ? TakePoint(arguments) : Selector(arguments).FirstNode()->CanvasRect().Centre();
  // An offset, not a second point: "at 100 200 0 -50" drags from 100,200 to 100,150.
  const Vec2 by = TakePoint(arguments);
  Player::Drag(from, from + by, arguments.IsEmpty() ? UsualSeconds : arguments.TakeDuration());
  return nullptr;
}

// The innermost unlocked scroll view that the pointer can reach.
Ref<ScrollView> ScrollViewInReach() {
  Ref<ScrollView> found;
  for (const Ref<Node>& node : Sight::ActiveNodes()) {
    const Ref<ScrollView> view = node->Get<ScrollView>();
    // A later match replaces an earlier one, so the innermost view wins as long as parents are
    // listed before their children. A view whose content fits has nothing to scroll and is passed
    // over.
    if (view && !view->IsLocked() && view->MaxOffset() > 0 && Sight::IsInFront(node)) found = view;
  }
  if (!found) throw Error("nothing within reach scrolls");
  return found;
}

// Rolls the wheel toward the end, then toward the start, until the thing is well in sight.
Json ScrollTo(Driver&, Arguments& arguments) {
  constexpr int MostNotches = 200;
  constexpr double NotchSeconds = 0.5;
  const Selector selector(arguments);
  const Ref<ScrollView> view = ScrollViewInReach();
  const Rect window = view->GetNode()->CanvasRect();
  // The selector is asked again each time, as scrolling may change the nodes. A node is well in
  // sight when its centre is inside the view, even if an edge is cut off.
  const auto isInSight = [&] {
    return std::ranges::any_of(selector.Nodes(), [&](const Ref<Node>& node) {
      return node->IsUnder(view) && window.Contains(node->CanvasRect().Centre());
    });
  };
  for (const float notch : {-1.f, 1.f}) {
    for (int count = 0; count < MostNotches; ++count) {
      // Checked before the wheel turns, so a thing already in sight leaves the view where it is.
      if (isInSight()) return nullptr;
      const float before = view->Offset();
      Input::FeedWheel(window.Centre(), notch);
      Player::Wait(NotchSeconds);
      // A move of less than one unit means this end is reached. The second direction then starts
      // from here and passes back over the whole content.
      if (std::abs(view->Offset() - before) < 1) break;
    }
  }
  throw Error("scrolling {} did not bring it into sight", view->GetNode()->Name());
}

Json Type(Driver&, Arguments& arguments) {
  Input::FeedText(arguments.Take("a text"));
  Player::RunFrames();
  return nullptr;
}

Json Key(Driver&, Arguments& arguments) {
  const std::string name = arguments.Take("a key's name");
  for (int count = arguments.IsEmpty() ? 1 : arguments.TakeInt("a count"); count > 0; --count) {
    Input::FeedKey(name);
    Input::FeedKeyUp(name);
    // Frames run after each press, so that repeated presses do not fall into one frame.
    Player::RunFrames();
  }
  return nullptr;
}

const CommandTable Table{
    {"tap", "NAME | \"TEXT\" | at X Y", Tap},
    {"drag", "NAME|at X Y DX DY [SECONDS]", Drag},
    {"scroll", "NAME | \"TEXT\"", ScrollTo},
    {"type", "\"TEXT\"", Type},
    {"key", "NAME [COUNT]", Key},
};

}  // namespace
}  // namespace drive
