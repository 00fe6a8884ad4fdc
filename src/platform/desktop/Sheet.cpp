/*
 * Builds a dialog from a view and waits for one of its two buttons. Whoever calls OpenSheet must
 * destroy the node, unless it goes to AwaitChoice, which does so after the tap.
 */
#include "platform/desktop/Sheet.h"

#include "engine/scene/Script.h"
#include "engine/ui/Button.h"
#include "engine/view/Views.h"

namespace platform::desktop {

using namespace engine;

Ref<Node> OpenSheet(std::string_view name) {
  constexpr int AboveTheGame = 30'000;
  const Ref<Node> sheet = Views::Instantiate(fmt::format("desktop/{}", name));
  sheet->SetSortingOrder(AboveTheGame);
  sheet->SetHitTest(true);
  return sheet;
}

Task<bool> AwaitChoice(Ref<Node> sheet, std::string accept, std::string decline) {
  const TaskSource<bool> choice;
  // The captured copies share one result with `choice`, so a tap on either button resumes the wait
  // below.
  FindWidget<Button>(sheet, accept)->OnClick(sheet.Get(), [choice] { choice.SetResult(true); });
  FindWidget<Button>(sheet, decline)->OnClick(sheet.Get(), [choice] { choice.SetResult(false); });
  const bool isAccepted = co_await choice.GetTask();
  sheet->Destroy();
  co_return isAccepted;
}

}  // namespace platform::desktop
