#include "drive/Flaws.h"

#include "drive/Sight.h"
#include "engine/gfx/art/Artwork.h"
#include "engine/view/Meant.h"
#include "progression/tutorial/GuideModule.h"

namespace drive::Flaws {
namespace {

constexpr float RoundingError = 0.5f;
// The share of the font size by which a line's blank top and bottom may overhang.
constexpr float Leading = 0.35f;
// Less of an overlap than this, either way, is a shared edge.
constexpr float SmallestOverlap = 8;
constexpr float Solid = 0.9f;
constexpr float Faint = 0.05f;
const Rect Canvas{-CanvasSize / 2.f, CanvasSize / 2.f};

// A text or a target, as drawn: its place in the draw order is that of its frontmost graphic.
struct Piece {
  Ref<Node> node;
  std::string name;
  Rect area;
  size_t order = 0;
  // Before its list's clip, which hides the part that the list cuts.
  Rect whole;
};

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  return b.IsEmpty() ? a : Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

float Opacity(const PlacedGraphic& placed) { return placed.alpha * placed.graphic->GetColor().a; }

bool IsMeant(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    if (const Ref<MeantOverlap> mark = node->Get<MeantOverlap>(); mark && mark->IsEnabled()) return true;
  }
  return false;
}

Ref<Node> ControlOf(Ref<Node> node) {
  while (node && !node->Get<PointerHandler>()) node = node->Parent();
  return node;
}

// The letters, not the box, which is often roomier.
Rect UnclippedInkOf(const PlacedGraphic& placed, const Text& text) {
  Rect ink{Vec2(0), Vec2(0)};
  const std::string& letters = text.GetText();
  for (const GlyphBox& glyph : text.GlyphBoxes()) {
    if (!std::isspace(static_cast<unsigned char>(letters[glyph.offset])))
      ink = Union(ink, placed.toCanvas.Bounds(glyph.box));
  }
  return ink;
}

Rect InkOf(const PlacedGraphic& placed, const Text& text) {
  return UnclippedInkOf(placed, text).Intersection(placed.clip).Intersection(Canvas);
}

std::vector<Piece> Pieces(const std::vector<PlacedGraphic>& scene) {
  std::vector<Piece> pieces;
  for (const Ref<Text>& text : Sight::Texts()) {
    const auto placed = std::ranges::find(scene, text.Get(), &PlacedGraphic::graphic);
    if (placed == scene.end()) continue;
    const std::string words = Strings::Replace(text->PlainText(), "\n", " ");
    pieces.push_back({text->GetNode(), fmt::format("\"{}\"", words), InkOf(*placed, *text),
                      static_cast<size_t>(placed - scene.begin()), UnclippedInkOf(*placed, *text)});
  }
  for (const Ref<Node>& control : Sight::Targets()) {
    Piece piece{control, "the target"};
    for (size_t i = 0; i < scene.size(); ++i) {
      // A label's box is roomier than its letters, which count as a text of their own.
      if (!Sight::IsWithin(NodeRef(scene[i].graphic), control)) continue;
      piece.order = i;
      if (dynamic_cast<const Text*>(scene[i].graphic)) continue;
      piece.area = Union(piece.area, scene[i].VisibleBounds().Intersection(Canvas));
      if (!scene[i].VisibleBounds().IsEmpty())
        piece.whole = Union(piece.whole, scene[i].toCanvas.Bounds(scene[i].rect));
    }
    pieces.push_back(piece);
  }
  return pieces;
}

// A sprite may have holes, so only what stops taps, a plain colour or a surface of the kit counts as solid.
bool IsSolid(const PlacedGraphic& placed) {
  const auto* image = dynamic_cast<const Image*>(placed.graphic);
  if (!image || Opacity(placed) < Solid) return false;
  const Sprite& sprite = image->GetSprite();
  return placed.graphic->TakesTaps() || !sprite || sprite.Name().starts_with("kit/");
}

// A bare surface that only catches taps.
bool DrawsNothing(const PlacedGraphic& placed) {
  const Graphic& graphic = *placed.graphic;
  return typeid(graphic) == typeid(Graphic) || Opacity(placed) < Faint;
}

// Something in front that takes taps over all of it, as a pop-up's backdrop or a guide's dim does.
bool IsLayerOver(const Piece& piece, const PlacedGraphic& front) {
  const Rect bounds = front.VisibleBounds();
  return front.takesTaps && bounds.Contains(piece.area.min) && bounds.Contains(piece.area.max) &&
         !Sight::IsWithin(NodeRef(front.graphic), piece.node);
}

// The branch below `top` that holds the node.
Ref<Node> BranchOf(Ref<Node> node, const NodeRef& top) {
  while (node && node->Parent() != top) node = node->Parent();
  return node;
}

// A guide's dim lifts parts of the screen that it dims above itself: of a view under it, some graphics lie
// behind the dim and some in front, up to the next dim. Gives the guide's own view, or nothing for a pop-up's
// backdrop, even one whose screen holds what a guide over both lifts.
Ref<Node> GuideOf(size_t dim, size_t end, const std::vector<PlacedGraphic>& scene) {
  const NodeRef mask(scene[dim].graphic);
  std::vector<Ref<Node>> above;
  for (Ref<Node> node = mask; node; node = node->Parent()) above.push_back(node);
  for (size_t i = dim + 1; i < end; ++i) {
    Ref<Node> shared = scene[i].graphic->GetNode();
    while (shared && std::ranges::find(above, shared) == above.end()) shared = shared->Parent();
    const Ref<Node> view = BranchOf(scene[i].graphic->GetNode(), shared);
    if (!view || Sight::IsWithin(mask, view)) continue;
    const auto isInView = [&](const PlacedGraphic& placed) {
      return Sight::IsWithin(NodeRef(placed.graphic), view);
    };
    if (std::any_of(scene.begin(), scene.begin() + dim, isInView)) return BranchOf(mask, shared);
  }
  return nullptr;
}

struct Guide {
  size_t dim;
  Ref<Node> view;
};

// The tutorial's overlay is a guide also on a step that lifts nothing, where its dim alone would pass for a
// pop-up's backdrop.
Ref<Node> TutorialOverlay() {
  const Ref<GuideModule> tutorial = GetModule<GuideModule>();
  return tutorial && tutorial->IsOpen() ? tutorial->View->GetNode() : nullptr;
}

std::vector<Guide> Guides(const std::vector<PlacedGraphic>& scene) {
  std::vector<size_t> dims;
  for (size_t i = 0; i < scene.size(); ++i) {
    const Rect bounds = scene[i].VisibleBounds();
    if (scene[i].takesTaps && Opacity(scene[i]) < Solid && bounds.Contains(Canvas.min) &&
        bounds.Contains(Canvas.max))
      dims.push_back(i);
  }
  std::vector<Guide> guides;
  const Ref<Node> overlay = TutorialOverlay();
  for (size_t i = 0; i < dims.size(); ++i) {
    const size_t end = i + 1 < dims.size() ? dims[i + 1] : scene.size();
    Ref<Node> view = GuideOf(dims[i], end, scene);
    if (!view && overlay && Sight::IsWithin(NodeRef(scene[dims[i]].graphic), overlay)) view = overlay;
    if (view) guides.push_back({dims[i], view});
  }
  return guides;
}

// A tap anywhere: what lies on it hides none of it.
bool IsEverywhere(const Piece& piece) {
  return piece.area.Contains(Canvas.min) && piece.area.Contains(Canvas.max);
}

// Whether the piece counts, and of a piece that a guide shows, which guide. What lies under a dim stays
// dimmed and out of use while it shows, so it may be covered.
std::optional<const Guide*> StandingOf(const Piece& piece, const std::vector<PlacedGraphic>& scene,
                                       const std::vector<Guide>& guides) {
  if (IsEverywhere(piece)) return std::nullopt;
  const auto shows =
      std::ranges::find_if(guides, [&](const Guide& guide) { return guide.dim < piece.order; });
  const Guide* guide = shows == guides.end() ? nullptr : &*shows;
  for (auto front = scene.begin() + piece.order + 1; front != scene.end(); ++front) {
    // A guide's backdrop that catches the taps around what it shows draws nothing over it.
    if (guide && DrawsNothing(*front)) continue;
    if (IsLayerOver(piece, *front)) return std::nullopt;
  }
  return guide;
}

// A key that a guide has unbound answers nothing, so it takes no part while the guide shows.
bool AnswersNothing(const Piece& piece) {
  const Ref<Node> control = ControlOf(piece.node);
  const Ref<Button> button = control ? control->Get<Button>() : nullptr;
  if (!button) return false;
  const Button& key = *button;
  return typeid(key) == typeid(Button) && key.Clicked.ListenerCount() == 0;
}

// Where a sprite with holes is drawn over the area, by its pixels: the bounds of the covered samples.
Rect InkOver(const PlacedGraphic& front, const Rect& area) {
  constexpr float Step = 4;
  constexpr int Pixels = 64;
  static std::map<uint64_t, Bitmap> rasterised;
  const auto* image = dynamic_cast<const Image*>(front.graphic);
  const Rect overlap = front.VisibleBounds().Intersection(area);
  if (!image || overlap.IsEmpty() || front.toCanvas.Determinant() == 0) return {};
  const Artwork* artwork = image->GetSprite().GetArtwork();
  // A slice stretches, and a flat colour has no holes; both count as solid or not at all.
  if (!artwork || image->GetSprite().GetBorders() != Borders()) return {};
  auto [found, isNew] = rasterised.try_emplace(artwork->Id());
  if (isNew) found->second = artwork->Rasterise({Pixels, Pixels});
  const Bitmap& bitmap = found->second;
  const Transform toLocal = front.toCanvas.Inverse();
  Rect ink;
  for (float y = overlap.min.y + Step / 2; y < overlap.max.y; y += Step) {
    for (float x = overlap.min.x + Step / 2; x < overlap.max.x; x += Step) {
      const Vec2 share = (toLocal(Vec2(x, y)) - front.rect.min) / front.rect.Size();
      if (share.x < 0 || share.x > 1 || share.y < 0 || share.y > 1) continue;
      const Pixel pixel = bitmap.Sample(share.x * Pixels, (1 - share.y) * Pixels);
      if (Pixels::Alpha(pixel) * Opacity(front) < 128) continue;
      ink = Union(ink, Rect{Vec2(x, y) - Step / 2, Vec2(x, y) + Step / 2});
    }
  }
  return ink;
}

// What the front hides of the piece: a solid, all that it spans; a part of a guide, what it draws.
Rect CoverBy(const PlacedGraphic& front, const Piece& piece, bool isGuides) {
  if (IsSolid(front)) return front.VisibleBounds().Intersection(piece.area);
  if (!isGuides || Opacity(front) < Solid) return {};
  if (const auto* text = dynamic_cast<const Text*>(front.graphic)) {
    return InkOf(front, *text).Intersection(piece.area);
  }
  return InkOver(front, piece.area);
}

// Whether the graphic is a part of the piece, or marked as lying over others.
bool IsPartOf(const NodeRef& node, const Piece& piece) {
  if (Sight::IsWithin(node, piece.node) || Sight::IsWithin(piece.node, node) || IsMeant(node)) return true;
  // A badge on a key is a part of it.
  const Ref<Node> control = ControlOf(piece.node);
  return control && Sight::IsWithin(node, control);
}

bool IsOfAGuide(const NodeRef& node, const std::vector<Guide>& guides) {
  return std::ranges::any_of(guides, [&](const Guide& guide) { return Sight::IsWithin(node, guide.view); });
}

// By the solids of the screen; a guide's own parts are GuideCoverOf's.
std::string CoverOf(const Piece& piece, const std::vector<PlacedGraphic>& scene,
                    const std::vector<Guide>& guides) {
  for (auto front = scene.begin() + piece.order + 1; front != scene.end(); ++front) {
    const NodeRef node(front->graphic);
    if (IsPartOf(node, piece) || IsOfAGuide(node, guides)) continue;
    const Rect overlap = CoverBy(*front, piece, false);
    if (overlap.IsEmpty() || std::min(overlap.Size().x, overlap.Size().y) < SmallestOverlap) continue;
    // Whole, it lies on the piece, as a button on a backdrop; only one across its edge hides a part of it.
    if (overlap.Size() == piece.area.Size() || overlap.Size() == front->VisibleBounds().Size()) continue;
    return fmt::format("{}: {} is partly covered by {} ({:.0f} x {:.0f})", piece.node->Path(), piece.name,
                       node->Path(), overlap.Size().x, overlap.Size().y);
  }
  return "";
}

// Whether a solid part of the guide in front of `front` hides all that it covers.
bool IsHiddenByGuide(size_t front, const Rect& overlap, const std::vector<PlacedGraphic>& scene,
                     const Guide& guide) {
  for (size_t i = front + 1; i < scene.size(); ++i) {
    const Rect bounds = scene[i].VisibleBounds();
    if (IsSolid(scene[i]) && Sight::IsWithin(NodeRef(scene[i].graphic), guide.view) &&
        bounds.Contains(overlap.min) && bounds.Contains(overlap.max))
      return true;
  }
  return false;
}

// A guide's bubble, texts, pointer, hand and rings hide what lies under them, lit or dimmed, and whether or
// not it answers while the guide shows, as the player reads the screen under the guide to follow it. Its
// dim and its bare tap layer draw nothing, and what a pop-up under the guide hides is the pop-up's. A
// pointer or a hand moves as it beckons, so the line gives no size, which would differ from one look to the
// next.
std::string GuideCoverOf(const Piece& piece, const std::vector<PlacedGraphic>& scene,
                         const std::vector<Guide>& guides) {
  for (const Guide& guide : guides) {
    if (guide.dim < piece.order) continue;
    for (size_t i = piece.order + 1; i < guide.dim; ++i) {
      const bool isDim = std::ranges::any_of(guides, [i](const Guide& other) { return other.dim == i; });
      if (!isDim && !DrawsNothing(scene[i]) && IsLayerOver(piece, scene[i])) return "";
    }
  }
  for (const Guide& guide : guides) {
    for (size_t i = piece.order + 1; i < scene.size(); ++i) {
      const PlacedGraphic& front = scene[i];
      const NodeRef node(front.graphic);
      if (i == guide.dim || !Sight::IsWithin(node, guide.view) || DrawsNothing(front) ||
          IsPartOf(node, piece))
        continue;
      const Rect overlap = CoverBy(front, piece, true);
      if (overlap.IsEmpty() || std::min(overlap.Size().x, overlap.Size().y) < SmallestOverlap ||
          IsHiddenByGuide(i, overlap, scene, guide))
        continue;
      return fmt::format("{}: {} is partly covered by {}", piece.node->Path(), piece.name, node->Path());
    }
  }
  return "";
}

// A list that rests at an end, or that code rests short of it by less than what it cuts there, shows what
// lies at that end whole.
std::string CutOf(const Piece& piece) {
  for (Ref<Node> node = piece.node->Parent(); node; node = node->Parent()) {
    const Ref<ScrollView> list = node->Get<ScrollView>();
    if (!list || !list->IsRunning()) continue;
    if (list->IsDragging()) return "";
    const Rect view = node->CanvasRect();
    const int axis = list->IsHorizontal() ? 0 : 1;
    // What is longer than the list can never show whole; and where the player left it, it rests.
    const float length = piece.whole.Size()[axis],
                slack = length < view.Size()[axis] && !list->IsMovedByPlayer() ? length : 0;
    const bool atStart = list->Offset() <= std::max(RoundingError, slack),
               atEnd = list->Offset() >= list->MaxOffset() - std::max(RoundingError, slack);
    // The start of a vertical list is its top, and y is up.
    const float beyondStart = axis == 0 ? view.min.x - piece.whole.min.x : piece.whole.max[1] - view.max.y;
    const float beyondEnd = axis == 0 ? piece.whole.max.x - view.max.x : view.min.y - piece.whole.min[1];
    const char* edge = axis == 0 ? (atStart && beyondStart > RoundingError ? "left" : "right")
                                 : (atStart && beyondStart > RoundingError ? "top" : "bottom");
    if ((atStart && beyondStart > RoundingError) || (atEnd && beyondEnd > RoundingError))
      return fmt::format("{}: {} is cut at the {} of its list", piece.node->Path(), piece.name, edge);
    return "";
  }
  return "";
}

// Without the animators' poses, which pass.
float RestingScale(Ref<Node> node) {
  float scale = 1;
  for (; node; node = node->Parent()) scale *= std::abs(node->Scale().y);
  return scale;
}

Vec2 Extent(const Text& text) {
  const std::string& letters = text.GetText();
  Vec2 low(std::numeric_limits<float>::max()), high = -low;
  for (const GlyphBox& glyph : text.GlyphBoxes()) {
    if (std::isspace(static_cast<unsigned char>(letters[glyph.offset]))) continue;
    low = glm::min(low, glyph.box.min);
    high = glm::max(high, glyph.box.max);
  }
  return high - low;
}

}  // namespace

std::string OfText(const Ref<Text>& text) {
  const Ref<Node> node = text->GetNode();
  const std::string words = Strings::Replace(text->PlainText(), "\n", " ");
  if (Strings::Trim(words).empty()) return "";

  const float fontSize = text->ShownFontSize(), height = fontSize * RestingScale(node);
  if (height + RoundingError < SmallestText) {
    return fmt::format("{}: \"{}\" is only {:.0f} high", node->Path(), words, height);
  }
  const Vec2 excess = Extent(*text) - node->Size();
  if (excess.x > RoundingError || excess.y > fontSize * Leading) {
    return fmt::format("{}: \"{}\" overflows its box", node->Path(), words);
  }
  return "";
}

std::string OfTarget(const NodeRef& control) {
  const Vec2 size = control->Size() * RestingScale(control);
  if (std::min(size.x, size.y) + RoundingError >= SmallestTarget) return "";
  return fmt::format("{}: the target is only {:.0f} x {:.0f}", control->Path(), size.x, size.y);
}

// Against the same graphics with every group alpha at one. A key's bare tap surface draws nothing, so it
// would pass for drawn at full whatever its face shows.
std::string FaintnessOf(const NodeRef& control, const std::vector<PlacedGraphic>& scene) {
  float drawn = 0, full = 0;
  for (const PlacedGraphic& placed : scene) {
    const Graphic& graphic = *placed.graphic;
    if (!Sight::IsWithin(NodeRef(placed.graphic), control) || typeid(graphic) == typeid(Graphic)) continue;
    drawn = std::max(drawn, Opacity(placed));
    full = std::max(full, placed.graphic->GetColor().a);
  }
  if (full == 0 || drawn >= FaintestAnswering * full) return "";
  return fmt::format("{}: the target takes taps at {:.0f}% of its opacity", control->Path(),
                     100 * drawn / full);
}

std::set<std::string> Overlaps() {
  const std::vector<PlacedGraphic> scene = DrawOrder::Collect();
  const std::vector<Guide> guides = Guides(scene);
  std::set<std::string> flaws;
  for (const Piece& piece : Pieces(scene)) {
    if (piece.name == "the target") flaws.insert(FaintnessOf(piece.node, scene));
    if (piece.area.IsEmpty() || IsMeant(piece.node)) continue;
    flaws.insert(CutOf(piece));
    const auto guide = StandingOf(piece, scene, guides);
    if (guide && !(*guide && AnswersNothing(piece))) flaws.insert(CoverOf(piece, scene, guides));
    if (!IsEverywhere(piece)) flaws.insert(GuideCoverOf(piece, scene, guides));
  }
  flaws.erase("");
  return flaws;
}

std::set<std::string> InSight() {
  std::set<std::string> flaws;
  for (const Ref<Text>& text : Sight::Texts()) flaws.insert(OfText(text));
  for (const Ref<Node>& node : Sight::ActiveNodes()) {
    // Whether a tap reaches it is the dear question, so it comes last.
    if (Sight::IsControl(node) && !OfTarget(node).empty() && Sight::TapPoint(node))
      flaws.insert(OfTarget(node));
  }
  flaws.merge(Overlaps());
  flaws.erase("");
  return flaws;
}

}  // namespace drive::Flaws
