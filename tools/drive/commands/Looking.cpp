/*
 * Reports what the game shows and records, and changes what is on screen. The reporting commands
 * read the scene, the saved records or the driver's events and reply with JSON. Those that change
 * the scene run frames before they reply, so that the next command meets the game after it has
 * moved on.
 */
#include "drive/Driver.h"
#include "drive/Game.h"
#include "drive/Player.h"
#include "drive/Selector.h"
#include "drive/Sight.h"

namespace drive {
namespace {

Json Look(Driver& driver, Arguments&) {
  std::vector<std::string> texts;
  for (const Ref<Text>& text : Sight::Texts()) texts.push_back(text->PlainText());
  return {{"screen", driver.ScreenName()}, {"texts", texts}, {"targets", SelectorsOf(Sight::Targets())}};
}

Json Shot(Driver& driver, Arguments& arguments) {
  const std::string file = arguments.Take("a file name");
  const ImageSize size = arguments.IsEmpty() ? driver.ShotSize() : ImageSize::Parse(arguments.Take("a size"));
  Screenshot::Save(file, size.width, size.height);
  return nullptr;
}

// "  Title 0,420 600x80 = Shop": indented by depth, with its centre and size on the canvas.
std::string Describe(const Ref<Node>& node, const Ref<Node>& top) {
  std::string line;
  // Adds one space for each ancestor below the top: a direct child gets none, a grandchild one.
  // The node has to lie under the top, since the climb stops only there.
  for (Ref<Node> above = node->Parent(); above != top; above = above->Parent()) line += ' ';
  const Vec2 centre = node->CanvasRect().Centre(), size = node->CanvasRect().Size();
  line += fmt::format("{} {},{} {}x{}", node->Name(), std::lround(centre.x), std::lround(centre.y),
                      std::lround(size.x), std::lround(size.y));
  if (const Ref<Text> text = node->Get<Text>()) line += " = " + text->PlainText();
  return line;
}

Json Tree(Driver&, Arguments& arguments) {
  const Ref<Node> top = arguments.IsEmpty() ? Scene::Instance().Root() : Selector(arguments).FirstNode();
  std::vector<std::string> lines;
  // Nodes that are active but not shown are left out, so a line's indent can be deeper than the
  // line above it suggests.
  for (const Ref<Node>& node : Sight::ActiveNodes(top)) {
    if (Sight::IsShown(node)) lines.push_back(Describe(node, top));
  }
  return {{"tree", lines}};
}

Json Record(Driver&, Arguments& arguments) {
  return {{"record", Game::ReadRecord(arguments.Take("a record's name"))}};
}

Json Events(Driver& driver, Arguments& arguments) {
  std::set<std::string> names;
  while (!arguments.IsEmpty()) names.insert(arguments.Take("an event's name"));
  Json events = Json::array();
  // Takes the whole list and leaves an empty one. Events that were not asked for are dropped as
  // well, and a later "expect event" sees only what came after this command.
  for (Json& event : std::exchange(driver.Events(), {})) {
    if (names.empty() || names.contains(event["Type"])) events.push_back(std::move(event));
  }
  return {{"events", events}};
}

Json Open(Driver& driver, Arguments& arguments) {
  const std::string screen = arguments.Take("a screen's index or name");
  driver.Open(screen, arguments.IsEmpty() ? 0 : arguments.TakeInt("a parameter"));
  Player::RunFrames();
  return nullptr;
}

Json View(Driver& driver, Arguments& arguments) {
  driver.ShowAlone(arguments.Take("a view's path"));
  Player::RunFrames();
  return nullptr;
}

// All the named nodes are switched before any frame runs, so the game meets the changes together.
template <bool IsActive>
Json Switch(Driver&, Arguments& arguments) {
  do {
    Scene::Instance().Root()->Find(arguments.Take("a node's name"))->SetActive(IsActive);
  } while (!arguments.IsEmpty());
  Player::RunFrames();
  return nullptr;
}

const CommandTable Table{
    {"look", "", Look},
    {"shot", "FILE.png [WIDTHxHEIGHT]", Shot},
    {"tree", "[NAME]", Tree},
    {"record", "NAME", Record},
    {"events", "[NAME...]", Events},
    {"open", "INDEX|VIEW [PARAM]", Open},
    {"view", "PATH", View, Command::Kind::Anytime},
    {"show", "NAME...", Switch<true>},
    {"hide", "NAME...", Switch<false>},
};

}  // namespace
}  // namespace drive
