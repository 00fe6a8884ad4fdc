/*
 * Sizes and fills the board and the letter tray, and supplies the nodes that fly between them.
 * UpdataStartPointPos has to run before the cells are added, since they are placed by the
 * Widthandpadding it measures. Flying nodes come either as fresh copies from Launch or as reused
 * ones from LaunchFromPool, and both pass through Place, which lifts them above a guide if one is
 * active.
 */
#include "play/board/GameLogicCtrl.h"

#include "core/AssetRules.h"
#include "play/board/LoadTestDta.h"

namespace {

constexpr Vec2 LargestGrid{1040, 920};
constexpr float FirstSlotInset = 145;
constexpr float SlotPitch = 190;
constexpr size_t LongestSingleRow = 4;
constexpr float TrayGap = 10;
constexpr float TrayMargins = 50;
// Above the cells of a word that a guide has lifted.
constexpr int FlightOverGuide = 19;

}  // namespace

float GameLogicCtrl::UpdataStartPointPos() {
  // Measured from the middle of the bar. A bar 1080 wide gives 145 - 540 = -395 for the first slot
  // and -205 for the second.
  onepos = FirstSlotInset - View->centeRectTransform->Size().x / 2;
  twopo = onepos + SlotPitch;

  Widthandpadding = View->WordItem->GetNode()->Size().x;
  const Vec2 extent = Vec2(Map().width, Map().height) * Widthandpadding;
  // The grid shrinks to fit but is never enlarged. With cells of 100, a 13 by 8 grid measures 1300
  // by 800, so the scale is 1040 / 1300 = 0.8.
  NowScale = std::min({1.f, LargestGrid.x / extent.x, LargestGrid.y / extent.y});
  View->StartPoint->SetScale(NowScale);
  // Cells are placed from the centre of the first one, so the shift is half the distance between
  // the outer centres. A 5 by 4 grid of cells of 100 at scale 1 starts at (-200, 150).
  View->StartPoint->SetLocalPosition((extent - Widthandpadding) * Vec2(-0.5f, 0.5f) * NowScale);
  return NowScale;
}

void GameLogicCtrl::InitWordMatrix() { AddChildOnWordItemCtrl(LoadTestDta::Instance().GetWordDatList()); }

void GameLogicCtrl::InitCHooseMatrix() { AddChildOnChooseItemCtrl(LoadTestDta::Instance().GetUnuseWord()); }

void GameLogicCtrl::AddChildOnWordItemCtrl(const WordItemList& cells) {
  WordItemCtrlList = Populate(View->StartPoint, View->WordItem, cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = WordItemCtrlList[i];
    cell->Init(cells[i]);
    cell->GetNode()->SetName(std::to_string(i));
    cell->GetNode()->SetLocalPosition(cells[i]->Pos * Widthandpadding);
  }
  // Needs the finished list, with each cell already holding its data.
  IndexCells();
}

void GameLogicCtrl::AddChildOnChooseItemCtrl(const LetterCounts& letters) {
  // Up to 4 letters share one row. Beyond that the first row takes the odd one: 5 letters split
  // into 3 and 2, and 9 into 5 and 4.
  const size_t firstRow = letters.size() <= LongestSingleRow ? letters.size() : (letters.size() + 1) / 2;
  View->ChooseParent2->SetActive(firstRow < letters.size());
  auto buttons = Populate(View->ChooseParent1, View->ChooseItem, firstRow);
  std::ranges::copy(Populate(View->ChooseParent2, View->ChooseItem, letters.size() - firstRow),
                    std::back_inserter(buttons));

  ChooseItemCtrlsList.clear();
  auto button = buttons.begin();
  // Copying into a std::map sorts the letters, so the tray order does not depend on how the counts
  // were stored. There is one button per letter, which keeps the iterator in range.
  for (const auto& [letter, count] : std::map(letters.begin(), letters.end())) {
    (*button)->Init(letter, count);
    ChooseItemCtrlsList.emplace(letter, *button++);
  }
  UpdateChooseItemScale(static_cast<int>(firstRow));
}

void GameLogicCtrl::UpdateChooseItemScale(int count) {
  const Ref<Node> model = View->ChooseItem->GetNode();
  // There is one gap fewer than there are tiles. Five tiles of 150 need 160 * 5 - 10 + 50 = 840.
  // Measuring the first row is enough, as the second is never longer.
  const float width = (model->Size().x * model->Scale().x + TrayGap) * count - TrayGap + TrayMargins;
  View->ChooseParent1->Parent()->SetScale(std::min(1.f, CanvasSize.x / width));
}

// Makes a new node on each call, and whoever launches it has to destroy it, as FlyLetter does.
Ref<Node> GameLogicCtrl::Launch(const NodeRef& model, Vec2 worldPosition, float scale) {
  const Ref<Node> copy = Spawn<Node>(model, View->moveeffectparent);
  Place(copy, worldPosition, scale);
  return copy;
}

// Last among its siblings, so that it draws above what is already in flight, as a new copy would.
Ref<Node> GameLogicCtrl::LaunchFromPool(const NodeRef& pool, const NodeRef& model, Vec2 worldPosition,
                                        float scale) {
  const auto isFree = [](const Ref<Node>& copy) { return !copy->IsActive(); };
  const std::vector<Ref<Node>> copies = pool->Children();
  // Asks for one more than exists only when all copies are busy: 3 active copies lead to 4, but
  // one idle among them keeps it at 3. The search below therefore has a free copy to find.
  const int count = static_cast<int>(copies.size()) + (std::ranges::any_of(copies, isFree) ? 0 : 1);
  const std::vector<Ref<Node>> items =
      GameLogic::AddChildrenInLayoutGroup<Node>(pool, model, count, /*getClose=*/true);
  const Ref<Node> copy = *std::ranges::find_if(items, isFree);
  copy->SetAsLastSibling();
  // It may still carry the lift of an earlier guide.
  copy->ClearSorting();
  // Follows ClearSorting, since Place may set a new lift that clearing would wipe out.
  Place(copy, worldPosition, scale);
  copy->SetActive(true);
  return copy;
}

void GameLogicCtrl::Place(const Ref<Node>& copy, Vec2 worldPosition, float scale) const {
  copy->SetWorldPosition(worldPosition);
  copy->SetScale(scale);
  if (UpSortLayer != 0) copy->SetSortingOrder(UpSortLayer + FlightOverGuide);
}

Ref<Node> GameLogicCtrl::LaunchLetter(const std::string& letter, const NodeRef& from, float scale) {
  const auto tile = WidgetOn<LetterTile>(Launch(View->FlyingLetter, from->WorldPosition(), scale));
  tile->SetIcon(letter);
  tile->SetbgIcon(LetterTile::EnteredBackground);
  return tile->GetNode();
}
