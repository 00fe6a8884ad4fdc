/*
 * Picks the praise for a run of right words and shows its text, background, icon and sound. The
 * view closes itself when the clip raises its "Close" event.
 */
#include "play/board/ContinuousSuccessModule.h"

#include "core/AudioMng.h"

namespace {

struct Praise {
  const char* text;
  const char* sound;
  const char* logLine;
};

constexpr Praise Praises[] = {
    {"Good!", "word_good", "GOOD"},
    {"Great!", "word_great", "GREAT"},
    {"Amazing!", "word_amazing", "AMAZING"},
    {"Awesome!", "word_awesome", "AWESOME"},
    {"Excellent!", "word_excellent", "AWESOME"},
    {"Wonderful!", "word_wonderful", "AWESOME"},
    {"Spectacular!", "word_spectacular", "AWESOME"},
    {"Incredible!", "word_incredible", "EXCELLENT"},
};
constexpr int LevelsPerBackground = 2;

}  // namespace

void ContinuousSuccessModule::OnLoaded() {
  Ani()->OnEvent("Close", View.Get(), &ContinuousSuccessView::Close);
}

void ContinuousSuccessModule::OnOpen() {
  // A run of 0 counts as 1, and a run above 8 gets the eighth praise.
  const int index = std::clamp<int>(Param, 1, std::ssize(Praises));
  const Praise& praise = Praises[index - 1];
  View->Word->SetText(praise.text);
  // Two lengths share a background: 1 and 2 give BG1, 3 and 4 give BG2, 7 and 8 give BG4.
  View->BG->SetSprite(fmt::format("ContinuousSuccess/BG{}", (index + 1) / LevelsPerBackground));
  View->BG->SetNativeSize();
  View->Icon->SetSprite(fmt::format("ContinuousSuccess/{}", index + 1));
  View->Icon->SetNativeSize();
  PlaySound(praise.sound);
  Log::Info("{}", praise.logLine);
}
