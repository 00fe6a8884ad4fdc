/*
 * Lays the pass screen out from the saved record and keeps it current. StartModule first settles
 * how many coins the counter must hold back, and OnOpen then chooses the scroll position and
 * starts either the first guide or a pending unlock. Init redraws the whole screen and is run
 * again after claims and unlocks, so it reuses the rows it has. Between layouts, the count-down
 * events update the texts.
 */
#include "live/pass/BattlePassModule.h"

#include "data/tables/PassTables.h"
#include "engine/ui/ToolInput.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassHelpModule.h"
#include "live/pass/BattlePassLogic.h"
#include "live/pass/BattlepassBuyUIModule.h"
#include "live/pass/PassChestRow.h"
#include "play/BattleData.h"
#include "progression/tutorial/GuideKind.h"

// Defined here because the module's header includes the view's, so the view's header cannot
// include the module's in turn.
void BattlePassView::ShowUI() { GetModule<BattlePassModule>()->Init(); }

void BattlePassModule::StartModule(int param, std::any data) {
  const BattleData& battle = BattleData::Instance();
  // Not when a claim reopens the screen: another claim's coins may be in flight then.
  if (!IsOpen()) {
    // With OldCash 500, ThisGetCash 50 and a balance of 550, the 50 is held back and the counter
    // shows 500. If the sum does not match the balance, nothing is held back.
    unshownCash_ = battle.OldCash + battle.ThisGetCash == PlayerData::Get().Cash ? battle.ThisGetCash : 0;
  }
  ScreenModule::StartModule(param, std::move(data));
}

void BattlePassModule::OnOpen() {
  const BattlePassData& data = BattlePassData::Get();
  if (Param == AtChest) {
    // The chest's row follows the stages, so its index equals their count.
    ScrollTo(BattlePassLogic::Instance().CheckBPProgressIsOver() ? static_cast<int>(itemlist.size())
                                                                 : data.OldLevel);
  }
  if (data.FreeGuide) return CheckCanPlayOpenLockAni();
  // The unlock waits for the guide to end, as the guide puts the list at its top and the unlock
  // scrolls it elsewhere.
  StartGuide(GuideKind::PassFreeReward, [this] { CheckCanPlayOpenLockAni(); });
}

void BattlePassModule::SetAction(Action action) {
  // The earlier action is taken out while the lambda is built, before the base call stores the new
  // one over it. Either may be empty.
  ScreenModule::SetAction([action = std::move(action), earlier = TakeCloseAction()] {
    if (action) action();
    if (earlier) earlier();
  });
}

bool BattlePassModule::IsInFront() const { return IsInView() && UI::Instance().GetTopUI() == View; }

void BattlePassModule::UpdateModule() {
  if (Input::IsPointerUp()) CloseAllShowDesc();
}

void BattlePassModule::CloseAllShowDesc() {
  // The pointer is cleared before the call, so a further release finds nothing to close.
  if (const Ref<BattleItemCtrl> row = std::exchange(NowShowDesc, nullptr)) row->CloseALLDesc();
}

void BattlePassModule::Init() {
  ShowCash(View->ShowNowCashText);
  SetCashChange(ShownCash());
  View->BadgeEndEffect->SetActive(false);
  View->BattlePassBg->SetSprite(BattlePassLogic::Instance().SeasonArt("BattlePassViewbg"));
  View->SeasonName->SetText(BattlePassLogic::Instance().SeasonName());

  InitRows();
  const BattlePassData& data = BattlePassData::Get();
  // After InitRows, as ScrollTo measures the rows. With no unlock pending, the list stays where
  // the player left it.
  if (data.NowLevel != data.OldLevel) ScrollTo(data.OldLevel);
  InitDoubleTime();
  InitSlider();
  InitGoldenTicketType();
  AddLisner();
  InitShowTime();
}

void BattlePassModule::InitRows() {
  const auto rows = BattlePassLogic::Instance().GetNowShowBattlePassElements();
  // Filling anew shuffles the rows, from under a guide or a running animation.
  if (!chestRow_ || rows.size() != itemlist.size()) {
    // Thirty stages make 31 nodes: 30 of "Item1" and, last, the one "Item2" that becomes the
    // chest's row.
    std::vector<std::string> names(rows.size(), "Item1");
    names.push_back("Item2");
    const auto nodes = View->m_SpanObjTool->AddChildrenInLayoutGroup<Node>(names);
    itemlist.clear();
    for (size_t i = 0; i < rows.size(); ++i) itemlist.push_back(WidgetOn<BattleItemCtrl>(nodes[i]));
    chestRow_ = WidgetOn<PassChestRow>(nodes.back());
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    if (IsCanCtrl) {
      itemlist[i]->Init(*rows[i]);
    } else {
      // The unlock animation has the locks to itself.
      itemlist[i]->InstanceReward();
    }
  }
  chestRow_->Init();
}

void BattlePassModule::InitSlider() {
  const BattlePassLogic& pass = BattlePassLogic::Instance();
  const BattlePassData& data = BattlePassData::Get();
  const bool isOver = pass.CheckBPProgressIsOver();
  View->NowLevel->Parent()->SetActive(!isOver);
  View->KeyPanel->SetActive(isOver);
  // Goes by OldLevel, so the number changes once the unlock animation has moved the lock, not when
  // the points are claimed.
  View->NowLevel->SetText(data.OldLevel - 1);

  const int target = isOver ? pass.ChestPrice() : pass.TargetOf(data.OldLevel);
  // While an unlock is pending, the points already count towards a later stage, so the old one is
  // shown full, such as 20/20.
  ShowPoints(isOver || data.NowLevel == data.OldLevel ? data.GetBadgeNum : target, target);
  PlayDoublePanelAni();
}

void BattlePassModule::ShowPoints(float points, int target) {
  // The slider's animation passes fractions: 12.7 of 20 reads "12/20" while the slider stands at
  // 0.635. The target must not be zero, as the next line divides by it.
  View->NowProgressText->SetText(fmt::format("{}/{}", static_cast<int>(points), target));
  View->NowLevelSlider->SetValue(points / target);
}

void BattlePassModule::PlayDoublePanelAni() {
  const bool isMultiplied = BattlePassLogic::Instance().GetBPDoubleNum() > 1;
  View->DoublePanelAni->Play(isMultiplied ? "BPBadgeDoubleNormal" : "biaoqiandonghua");
}

void BattlePassModule::InitGoldenTicketType() {
  View->BuyOverTicket->SetActive(BattlePassData::Get().BuyGoldenTicket);
  View->BuyGoldenTicketBtn->SetActive(!BattlePassData::Get().BuyGoldenTicket);
}

void BattlePassModule::AddLisner() {
  const auto bind = [this](Button& button, Action action) {
    button.OnClick(this, [this, action = std::move(action)] {
      // Tested at the click rather than when binding, so these buttons, the back button included,
      // do nothing during an unlock.
      if (IsCanCtrl) action();
    });
  };
  bind(*View->DescBtn, [] { GetModule<BattlePassHelpModule>()->StartModule(); });
  bind(*View->BuyGoldenTicketBtn, [] { GetModule<BattlepassBuyUIModule>()->StartModule(); });
  bind(*View->BackBtn, [this] { CloseInBackground(); });
}

void BattlePassModule::InitShowTime() {
  const BattlePassType state = BattlePassLogic::Instance().CheckBattlePassType();
  // In the other two states the clock and the result text stay as they are.
  if (state != BattlePassType::Opening && state != BattlePassType::ShowResult) return;
  View->LastTimeClock->SetActive(state == BattlePassType::Opening);
  View->ResultText->SetActive(state == BattlePassType::ShowResult);
  GameEventManager::BPTimeUpdateEvent.Subscribe(this, &BattlePassModule::UpdateBattlePassLasttime);
  GameEventManager::BPTimeOverEvent.Subscribe(this, &BattlePassModule::BattlePassOver);
}

void BattlePassModule::InitDoubleTime() {
  BattlePassLogic& pass = BattlePassLogic::Instance();
  View->DoublePanel->SetActive(pass.CheckBPDoubleCanShow());
  View->DoubleIcon->SetSprite(fmt::format("BattlePassCommon/BPDouble{}", pass.GetBPDoubleNum()));
  GameEventManager::BPDoubleTimeUpdateEvent.Subscribe(this, &BattlePassModule::UpdateBPDoubleLasttime);
  GameEventManager::BPDoubleOverEvent.Subscribe(this, &BattlePassModule::BPDoubleOver);
}

void BattlePassModule::ScrollTo(int position) {
  const float height = View->SpanScrollRect->GetNode()->Size().y;
  // An item that the top screenful shows whole leaves the list at its top: centring it there would rest the
  // list just short of the top, with the first row cut under the header.
  const bool isInFirstScreen = View->m_SpanObjTool->GetItemPosByIndex(position + 1, height) <= 0;
  const float centred = View->m_SpanObjTool->GetItemPosByIndex(position, height / 2);
  // Nor may centring rest it within a row of its top.
  const float firstRow = itemlist.empty() ? 0 : itemlist.front()->GetNode()->Size().y;
  // For rows 400 high without gaps in a view of 1000, centring item 2 gives 800 - 500 = 300, less
  // than a row, so the list rests at 0. Item 3 gives 700 and is centred.
  View->SpanScrollRect->SetOffset(isInFirstScreen || centred < firstRow ? 0 : centred);
}

Ref<BattleItemCtrl> BattlePassModule::GetBattleItemCtrlByLevel(int level) const {
  // Searches by PassLevel, not by index. A level past the last stage gives null, which the unlock
  // steps take as the end of the track. The rows must have been given their data.
  const auto found =
      std::ranges::find(itemlist, level, [](const auto& item) { return item->Data->PassLevel; });
  return found == itemlist.end() ? nullptr : *found;
}
