/*
 * Tests conditions on the running game, either once or again and again until a time limit.
 * TakeCondition picks a parser by keyword; the parser takes its words at once and returns a
 * closure that looks at the game when it is called. That split lets one parsed condition be asked
 * many times, though the words can be taken only once. Each call gives a Verdict, whose text
 * becomes the error when the condition fails. Several closures hold the driver by reference, so
 * they must not outlive it.
 */
#include "drive/Driver.h"
#include "drive/Game.h"
#include "drive/Player.h"
#include "drive/Selector.h"
#include "drive/Sight.h"

namespace drive {
namespace {

// The text is filled in for both outcomes, because "no" turns a verdict round and still reports
// what was there.
struct Verdict {
  bool holds;
  // What was there, for the error.
  std::string found;
};
using Condition = std::function<Verdict()>;

Condition OnScreen(Driver& driver, Arguments& arguments) {
  return [&driver, name = arguments.Take("a view's name")] {
    return Verdict{driver.ScreenName() == name, "the screen is " + driver.ScreenName()};
  };
}

// Without "in" the whole scene is searched. The selector is kept, not its nodes, so nodes that
// appear between two calls are found too.
Condition HasText(Driver&, Arguments& arguments) {
  const std::string pattern = arguments.Take("a text");
  const auto within = arguments.TakeIf("in") ? std::optional(Selector(arguments)) : std::nullopt;
  return [=] {
    const auto tops = within ? within->Nodes() : std::vector{Scene::Instance().Root()};
    std::vector<std::string> texts;
    for (const Ref<Text>& text : Sight::Texts()) {
      // A text counts when it lies under at least one of the tops, and is listed once even if it
      // lies under several.
      const auto holdsIt = [&](const Ref<Node>& top) { return Sight::IsWithin(text, top); };
      if (std::ranges::any_of(tops, holdsIt)) texts.push_back(text->PlainText());
    }
    const auto matches = [&](const std::string& text) { return TextMatches(text, pattern); };
    return Verdict{std::ranges::any_of(texts, matches), "the texts are: " + Strings::Join(texts, " | ")};
  };
}

// A target with no Button on it counts as it is; one with a Button must also be interactable.
Condition HasTarget(Driver& driver, Arguments& arguments) {
  return [&driver, selector = Selector(arguments)] {
    const Ref<Node> target = selector.Target();
    const Ref<Button> button = target ? target->Get<Button>() : nullptr;
    return Verdict{target && (!button || button->IsInteractable()), "the screen is " + driver.ScreenName()};
  };
}

// One shown node among those selected is enough, and unlike HasTarget this does not ask whether a
// button is interactable.
Condition IsShown(Driver& driver, Arguments& arguments) {
  return [&driver, selector = Selector(arguments)] {
    return Verdict{std::ranges::any_of(selector.Nodes(), Sight::IsShown),
                   "the screen is " + driver.ScreenName()};
  };
}

// Follows members and indices; "size" counts a list or a map. Null where there is nothing.
Json Follow(Json value, std::span<const std::string> path) {
  // With {"Slots": [3, 5]}, the path Slots, 1 gives 5 and Slots, size gives 2. Once a step leads
  // nowhere the value is null, and it stays null for the steps that remain.
  for (const std::string& step : path) {
    const std::optional<size_t> index = Strings::Parse<size_t>(step);
    if (value.is_array() && index && *index < value.size()) {
      value = Json(value[*index]);
    } else if (value.contains(step)) {
      value = Json(value[step]);
    } else {
      // "size" is tried last, so an object that has a member of that name gives the member and not
      // its count.
      value = step == "size" && value.is_structured() ? Json(value.size()) : Json();
    }
  }
  return value;
}

// Only two strings go through TextMatches. Other pairs need plain JSON equality, so the number 3
// does not equal the string "3".
bool Equals(const Json& value, const Json& wanted) {
  return value.is_string() && wanted.is_string()
             ? TextMatches(value.get<std::string>(), wanted.get<std::string>())
             : value == wanted;
}

bool Contains(const Json& value, const Json& wanted) {
  // An object is asked for a key, not for a value. Keys are strings, so a wanted 12 is written out
  // and looked up as "12".
  if (value.is_object())
    return value.contains(wanted.is_string() ? wanted.get<std::string>() : wanted.dump());
  return value.is_array() &&
         std::ranges::any_of(value, [&](const Json& item) { return Equals(item, wanted); });
}

template <class Order>
bool IsOrdered(const Json& value, const Json& wanted) {
  // Any two numbers can be ordered, otherwise both types must be the same. Without this check JSON
  // would order values by their type, and the null of an absent member would count as less than 5.
  return (value.is_number() ? wanted.is_number() : value.type() == wanted.type()) && Order()(value, wanted);
}

using Comparison = bool (*)(const Json& value, const Json& wanted);

// The sign may be left out, and then the values must be equal.
Comparison TakeComparison(Arguments& arguments) {
  constexpr std::pair<std::string_view, Comparison> Comparisons[] = {
      {"==", Equals},
      {"!=", [](const Json& value, const Json& wanted) { return !Equals(value, wanted); }},
      {"<", IsOrdered<std::less<>>},
      {"<=", IsOrdered<std::less_equal<>>},
      {">", IsOrdered<std::greater<>>},
      {">=", IsOrdered<std::greater_equal<>>},
      {"contains", Contains}};
  for (const auto& [sign, comparison] : Comparisons) {
    if (arguments.TakeIf(sign)) return comparison;
  }
  return Equals;
}

// For "Bag.Slots.0" the record is Bag, Slots must be one of its members, and 0 is followed from
// there.
Condition RecordHolds(Driver&, Arguments& arguments) {
  const std::vector<std::string> path = Strings::Split(arguments.Take("RECORD.MEMBER"), '.');
  const Comparison compare = TakeComparison(arguments);
  return [=, wanted = arguments.TakeValue("a value")] {
    // An unsaved record is a plain "does not hold" and no error, so "until" can wait for it to
    // appear, and "no" holds meanwhile.
    if (!Game::HasRecord(path.front())) return Verdict{false, "it has not been saved"};
    const Json record = Game::ReadRecord(path.front());
    // A misspelt member must not pass for one that differs.
    if (path.size() > 1 && !record.contains(path[1])) throw Error("{} has no member {}", path[0], path[1]);
    // The record's own name is dropped from the path. When nothing else is left, the whole record
    // is compared. Only the first member has to exist; a deeper step that leads nowhere gives
    // null.
    const Json value = Follow(record, std::span(path).subspan(1));
    return Verdict{compare(value, wanted), "it is " + DumpJson(value)};
  };
}

Condition EventSeen(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Take("an event's name");
  const auto times = arguments.TakeIf("times") ? std::optional(arguments.TakeInt("a count")) : std::nullopt;
  std::vector<std::pair<std::string, Json>> members;
  // The member pairs run to the end of the line, so nothing can follow them.
  while (!arguments.IsEmpty()) {
    // The name is taken in a statement of its own, since C++ does not fix the order in which the
    // arguments of one call are evaluated.
    std::string member = arguments.Take("a member");
    members.emplace_back(std::move(member), arguments.TakeValue("its value"));
  }
  return [=, &driver] {
    Json namesakes = Json::array();
    int count = 0;
    for (const Json& event : driver.Events()) {
      if (event["Type"] != name) continue;
      // Namesakes are kept even when their members differ, so that the error shows the near
      // misses.
      namesakes.push_back(event);
      // Adds one when every pair matches. With no pairs each namesake counts, and a member the
      // event lacks is compared as null.
      count += std::ranges::all_of(members, [&](const auto& member) {
        return Equals(event.value(member.first, Json()), member.second);
      });
    }
    // "times" asks for the exact number, so "times 0" holds when no event matched; without it one
    // match is enough.
    return Verdict{times ? count == *times : count > 0, "the bus saw " + DumpJson(namesakes)};
  };
}

Condition JournalHolds(Driver&, Arguments& arguments) {
  const Path file = Files::DataFolder() / "journal" / (arguments.Take("a service") + ".jsonl");
  std::vector<std::string> pieces;
  // At least one piece is required. All pieces must be found in the same line, in whatever order.
  do {
    pieces.push_back(arguments.Take("a piece of a line"));
  } while (!arguments.IsEmpty());
  return [=] {
    if (!Files::Exists(file)) return Verdict{false, "there is no such journal"};
    const auto hasEveryPiece = [&](const std::string& line) {
      return std::ranges::all_of(pieces,
                                 [&](const std::string& piece) { return Strings::Contains(line, piece); });
    };
    // The file is read afresh at each call, so lines added during an "until" are seen.
    const std::vector<std::string> lines = Strings::Split(Files::Read(file), '\n');
    const auto line = std::ranges::find_if(lines, hasEveryPiece);
    return line == lines.end() ? Verdict{false, "no line matches"} : Verdict{true, "it holds " + *line};
  };
}

Condition FileExists(Driver&, Arguments& arguments) {
  return [file = Files::DataFolder() / arguments.Take("a file's name")] {
    const bool exists = Files::Exists(file);
    return Verdict{exists, exists ? "it exists" : "there is none"};
  };
}

Condition RouteCalled(Driver& driver, Arguments& arguments) {
  const std::string route = arguments.Take("a route");
  const Comparison compare = TakeComparison(arguments);
  // The count is compared as JSON, so the signs work as they do for records: a bare 2 means
  // exactly two, ">= 2" two or more.
  return [=, &driver, wanted = arguments.TakeInt("a count")] {
    const int count = driver.Server().RequestCount(route);
    return Verdict{compare(count, wanted), fmt::format("the server saw {}", count)};
  };
}

Condition TakeCondition(Driver& driver, Arguments& arguments) {
  constexpr std::pair<std::string_view, Condition (*)(Driver&, Arguments&)> Kinds[] = {
      {"screen", OnScreen},      {"text", HasText},       {"target", HasTarget},
      {"shown", IsShown},        {"record", RecordHolds}, {"event", EventSeen},
      {"journal", JournalHolds}, {"file", FileExists},    {"requests", RouteCalled}};
  // The rest of the line is parsed as a condition of its own. Errors thrown by it are not turned
  // round, only its verdict is.
  if (arguments.TakeIf("no")) {
    return [opposite = TakeCondition(driver, arguments)] {
      const Verdict verdict = opposite();
      return Verdict{!verdict.holds, verdict.found};
    };
  }
  for (const auto& [keyword, take] : Kinds) {
    if (arguments.TakeIf(keyword)) return take(driver, arguments);
  }
  throw Error("expected screen, text, target, shown, record, event, journal, file or requests");
}

Json Expect(Driver& driver, Arguments& arguments) {
  const Verdict verdict = TakeCondition(driver, arguments)();
  if (!verdict.holds) throw Error("not so: {}", verdict.found);
  return nullptr;
}

Json Until(Driver& driver, Arguments& arguments) {
  constexpr double UsualLimit = 20;
  // The limit comes before the condition, so a leading number is read as the limit.
  const double limit = arguments.NextIsNumber() ? arguments.TakeDuration() : UsualLimit;
  const Condition condition = TakeCondition(driver, arguments);
  if (Player::WaitUntil([&] { return condition().holds; }, limit)) return nullptr;
  // The condition is asked once more, so that the error tells what is there at the end of the
  // wait.
  throw Error("not so after {} s: {}", limit, condition().found);
}

const CommandTable Table{
    {"expect", "[no] CONDITION", Expect},
    {"until", "[SECONDS] [no] CONDITION", Until},
};

}  // namespace
}  // namespace drive
