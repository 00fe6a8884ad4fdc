/*
 * Plays the reveal of cards that are already in the collection. Init trims the list, lays the
 * cards out, tallies them and starts Reveal, which then runs on its own: pack, fan, tap,
 * collecting, closing, celebrations. As CardData already holds the final numbers, the counters on
 * screen are worked backwards from it with GetAllTatterNum and GroupNewCardNum. New cards fly into
 * their set's panel one after another, while duplicates break into shards whose flights may
 * overlap.
 */
#include "progression/cards/GetCardUIModule.h"

#include "core/AssetRules.h"
#include "core/AudioMng.h"
#include "data/save/PlayerData.h"
#include "data/tables/CardTables.h"
#include "progression/cards/CardArt.h"
#include "progression/cards/CardGroupEffectUIModule.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/cards/ShowGetTatterModule.h"

namespace {

// Must not exceed the largest key of the two tables below, whose at() throws for a count without
// an entry.
constexpr size_t MostCards = 3;
// The fan of cards, by their number.
const std::map<int, std::vector<Vec2>> CardPosByCount = {
    {1, {{0, 160}}},
    {2, {{-230, 0}, {230, 0}}},
    {3, {{-460, 0}, {0, 160}, {460, 0}}},
};
// Needs the same keys and lengths as the positions, as both are read with the same count and
// index.
const std::map<int, std::vector<float>> CardRotattionByCount = {
    {1, {0}},
    {2, {13, -13}},
    {3, {13, 0, -13}},
};

constexpr float PackSeconds = 1.3f;
constexpr float MoveSeconds = 0.3f;
constexpr float AutoCollectSeconds = 10;
constexpr float FileSeconds = 0.5f;
constexpr float ShakeSeconds = 1;
// The pause after a duplicate starts to break, before the next card has its turn.
constexpr float SecondsPerDuplicate = 1.1f;
constexpr int ShardPieces = 8;

const CardsElement& RowOf(const Ref<GetCardItemCtrl>& card) { return *card->Data.GetCardsData(); }

void PlaceAt(const Ref<Node>& node, float x) { node->SetAnchoredPosition({x, node->AnchoredPosition().y}); }

std::string ProgressText(int owned, int total) { return fmt::format("{}/{}", owned, total); }

}  // namespace

void GetCardUIModule::OnOpen() {
  // Lets Reveal notice that the screen was opened again while it was finishing.
  ++openings_;
  View->GetCardEffect->SetActive(false);
}

void GetCardUIModule::Init(std::vector<CardItemData> ShowListData, Action over, bool AutoGet,
                           CardSource type) {
  // Everything after this reads the table row without a check, so cards without one are dropped
  // first.
  std::erase_if(ShowListData, [](const CardItemData& card) { return !card.GetCardsData(); });
  if (ShowListData.size() > MostCards) ShowListData.resize(MostCards);

  CardGroupIsOpen = false;
  View->ShowGetCardPanel->SetActive(false);
  // Parks the panel its own width to the left, the place from which SlideSetPanel brings it in.
  PlaceAt(View->ShowGetCardPanel, -View->ShowGetCardPanel->Size().x);
  View->ShowTs->SetAlpha(0);
  View->TapToContinue->SetActive(!AutoGet);
  m_ShowListData = std::move(ShowListData);
  LayOutCards();
  TallyCards();
  // An empty list does not wait for a tap. `over` still runs, so the caller's flow goes on.
  Reveal(std::move(over), AutoGet || m_ShowListData.empty(), type).Detach();
}

void GetCardUIModule::LayOutCards() {
  const std::vector<CardItemData>& cards = m_ShowListData;
  itemlist = GameLogic::AddChildrenInLayoutGroup(View->ItemParent, View->Item, cards.size());
  // The fan tables have no entry for 0.
  if (cards.empty()) return;
  const auto count = static_cast<int>(cards.size());
  for (size_t i = 0; i < cards.size(); ++i) {
    GetCardItemCtrl& card = *itemlist[i];
    card.Init(cards[i]);
    card.GetNode()->SetLocalPosition(CardPosByCount.at(count)[i]);
    card.GetNode()->SetRotation(CardRotattionByCount.at(count)[i]);
    // The node takes its final place first, and then its inner panel goes back to the start point.
    // In the other order, moving the node would carry the panel along. FlyCardsOut then only has
    // to bring the panel to local zero.
    card.MovePanel->SetWorldPosition(View->StartPoint->WorldPosition());
    card.MovePanel->SetScale(0);
  }
}

void GetCardUIModule::TallyCards() {
  GetAllTatterNum = 0;
  GroupNewCardNum.clear();
  OpenLockNewGroup.clear();
  for (const auto& card : itemlist) {
    const CardsElement& row = RowOf(card);
    if (!card->Data.IsNew) {
      GetAllTatterNum += row.FragmentNum;
      continue;
    }
    // Two new cards of one set count 1, then 2, so the set is listed once. The first already finds
    // it complete, because all the cards were added before the reveal.
    const bool isFirstOfItsSet = ++GroupNewCardNum[row.GroupId] == 1;
    if (isFirstOfItsSet && CardMngLogic::Instance().CheckCardGroupIsOver(row.GroupId)) {
      OpenLockNewGroup.push_back(row.GroupId);
    }
  }
}

Task<> GetCardUIModule::Reveal(Action over, bool AutoGet, CardSource type) {
  View->GetCardPacAni->Parent()->SetActive(type == CardSource::Pack);
  if (type == CardSource::Pack) {
    View->GetCardPacAni->Play("goumaikabaodonghua");
    co_await DOTimer::WaitFor(this, "waitopencard", PackSeconds);
  }
  co_await FlyCardsOut();
  if (!AutoGet) co_await WaitForTap();
  co_await Collect();
  if (CardGroupIsOpen) co_await SlideSetPanel(false);

  // Noted before `over` can run: if that opens this screen again, the number differs and the new
  // reveal is not closed.
  const int opening = openings_;
  ShowOpenLockGroupEffect(OpenLockNewGroup, std::move(over)).Detach();
  // With nothing to celebrate `over` has run, and may have begun the next reveal.
  if (opening == openings_) CloseAtOnce();
}

Task<> GetCardUIModule::FlyCardsOut() {
  PlaySound("pack_open");
  View->GetCardEffect->SetActive(true);
  for (const auto& card : itemlist) {
    Tweens::Scale(card->MovePanel, 1, MoveSeconds);
    Tweens::LocalMove(card->MovePanel, Vec2(0), MoveSeconds);
  }
  Tweens::Fade(View->ShowTs, 1, MoveSeconds);
  co_await DOTimer::WaitFor(this, "waittoget", MoveSeconds);
}

Task<> GetCardUIModule::WaitForTap() {
  const TaskSource<> tap;
  const auto answer = [tap] { tap.SetResult(); };
  View->ThisBtn->OnClick(this, answer);
  // A tap and the timer give the same answer, so an unattended reveal goes on after ten seconds.
  const Ref<DOTimer> waitToGet = DOTimer::Delay(this, "waittoautoget", AutoCollectSeconds, answer);
  co_await tap.GetTask();
  // Both sources are taken down, so that neither can answer again after the wait is over.
  DOTimer::Cancel(waitToGet);
  View->ThisBtn->Clicked.RemoveAllListeners();
  View->TapToContinue->SetActive(false);
}

Task<> GetCardUIModule::Collect() {
  // The shards are already credited. With 120 now and duplicates worth 10 and 20, the count starts
  // at 90, and the second card goes on from 100.
  int nowtatter = std::max(CardData::Get().CardTatterNum - GetAllTatterNum, 0);
  auto nonewcount = std::ranges::count_if(itemlist, [](const auto& card) { return !card->Data.IsNew; });
  AnyTask shardFlight;
  // Walks a copy, since the loop is suspended between cards and itemlist must not change under it.
  for (const Ref<GetCardItemCtrl>& card : std::vector(itemlist)) {
    if (card->Data.IsNew) {
      co_await FileInSet(card);
      continue;
    }
    // True while more duplicates follow: with two, the first keeps the counter and the last one
    // does not.
    shardFlight = BreakIntoShards(card, nowtatter, --nonewcount > 0);
    nowtatter += RowOf(card).FragmentNum;
    co_await WaitSeconds(SecondsPerDuplicate);
  }
  // Waits for the latest flight, so the screen does not close while its shards are still on the
  // way.
  co_await shardFlight;
}

Task<> GetCardUIModule::FileInSet(Ref<GetCardItemCtrl> card) {
  const int set = RowOf(card).GroupId;
  // Progress already includes these cards. If a set stands at 5 with two new ones, the first
  // starts from 3 and the second from 4.
  const int before = CardMngLogic::Instance().GetProgressByGroupID(set) - GroupNewCardNum[set];
  const int total = CardMngLogic::Instance().GetMaxCountByGroupID(set);
  View->CardGroupImage->SetSprite(CardArt::SetPicture(set));
  View->ShowProgress->SetText(ProgressText(before, total));
  View->Slider->SetValue(static_cast<float>(before) / total);
  // The panel stays in for the following new cards, and Reveal slides it out at the end.
  if (!CardGroupIsOpen) co_await SlideSetPanel(true);

  Tweens::Scale(card->MovePanel, 0, FileSeconds);
  // The target is read after the slide has finished, when the picture stands in its final place.
  co_await Tweens::WorldMove(card->MovePanel, View->CardGroupImage->GetNode()->WorldPosition(), FileSeconds)
      ->Finished();
  PlaySound("getcard");
  co_await PlayCardGroupSliderAni(set);
}

// The set's bar takes one more card.
Task<> GetCardUIModule::PlayCardGroupSliderAni(int set) {
  const int total = CardMngLogic::Instance().GetMaxCountByGroupID(set);
  const int before = CardMngLogic::Instance().GetProgressByGroupID(set) - GroupNewCardNum[set];
  const auto fill = [this, total](float owned) { View->Slider->SetValue(owned / total); };
  View->GetCaedShakeAni->SetSpeed(1);
  View->GetCaedShakeAni->Play("kabaodonghua");
  fill(before);
  View->ShowProgress->SetText(ProgressText(before + 1, total));
  DOTimer::Drive(this, "slider", MoveSeconds, [fill, before](float p) { fill(before + p); });
  // Longer than the bar's own movement, which therefore ends before the next card starts.
  co_await DOTimer::WaitFor(this, "shake", ShakeSeconds);
  // Lowered only now, as `before` here and in FileInSet both count this card as not yet filed.
  --GroupNewCardNum[set];
}

Task<> GetCardUIModule::BreakIntoShards(Ref<GetCardItemCtrl> card, int shardsBefore, bool keepsCounter) {
  // Off and on again, so that the effect starts from its beginning.
  card->FlashEffect->SetActive(false);
  card->FlashEffect->SetActive(true);
  card->ToTatterAni->SetActive(false);
  card->ToTatterAni->SetRotation(0);
  PlaySound("cardbroken");
  Tweens::Scale(card->MovePanel, 0, MoveSeconds);
  co_await DOTimer::WaitFor(this, "gettatter", 0);

  const auto shards = GetModule<ShowGetTatterModule>();
  // Flights may overlap, so a counter already open from the previous duplicate is used further.
  if (!shards->IsOpen()) shards->StartModule();
  co_await shards->Init2(
      card->MovePanel, shardsBefore, RowOf(card).FragmentNum, ShardPieces, keepsCounter,
      [] { GameEventManager::CardTatterNumChangeAction.Invoke(CardData::Get().CardTatterNum); });
}

Task<> GetCardUIModule::SlideSetPanel(bool in) {
  const Ref<Node> panel = View->ShowGetCardPanel;
  // Must be visible before it moves in, and is hidden only after it has moved out.
  panel->SetActive(true);
  const Vec2 target{in ? 0 : -panel->Size().x, panel->AnchoredPosition().y};
  co_await Tweens::AnchoredMove(panel, target, MoveSeconds)->Finished();
  panel->SetActive(in);
  CardGroupIsOpen = in;
}

// Takes its own copy of the sets, because it may outlast the reveal, and a new Init clears
// OpenLockNewGroup.
Task<> GetCardUIModule::ShowOpenLockGroupEffect(std::vector<int> sets, Action over) {
  for (const int set : sets) {
    const auto celebration = GetModule<CardGroupEffectUIModule>();
    celebration->StartModule(set, SetOccasion::JustCompleted);
    // One celebration at a time; `over` waits for the last one to close.
    co_await celebration->Closed();
  }
  RunOnce(over);
  // A new privilege may have changed the prices on the hint buttons.
  GameEventManager::FireChangeAction.Invoke(PlayerData::Get().SuperHintNum);
  GameEventManager::hintChangeAction.Invoke(PlayerData::Get().HintNum);
}
