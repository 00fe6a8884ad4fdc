/*
 * Dresses the pause menu for a chapter level or a daily challenge and leads from it to the other
 * screens. InitPaused picks the look from BattleData and binds the buttons. LeaveForChapters asks
 * BattleData again, to choose between the challenge screen and the chapter list. Both ways out of
 * a level track the quit before the next screen starts.
 */
#include "services/settings/PausedModule.h"

#include "live/challenge/DailyChanllengeModule.h"
#include "play/BattleData.h"
#include "play/board/GameLogicCtrl.h"
#include "play/chapters/ChooseCopyMoDule.h"
#include "play/home/MainUIModule.h"
#include "progression/tutorial/HelpModule.h"
#include "services/settings/SettingModule.h"
#include "track/LevelEvents.h"

namespace {

struct ChapterLook {
  const char* text;
  const char* icon;
  const char* key;
  Color outline;
};

constexpr ChapterLook RegularLook{"Chapter", "Gamepause/Chapter", "kit/key-go", Color::Hex(0x4EA130)};
constexpr ChapterLook ChallengeLook{"Calendar", "Gamepause/calendar", "kit/key-gold", Color::Hex(0xA16330)};

}  // namespace

void PausedModule::InitPaused() {
  const ChapterLook& look = BattleData::Instance().IsDailyChallenge() ? ChallengeLook : RegularLook;
  View->Chaptername->SetText(look.text);
  View->ChapterOutline->SetOutlineColor(look.outline);
  View->ChapterImage->SetSprite(look.icon);
  WidgetOn<Image>(View->ChapterBtn)->SetSprite(look.key);

  View->ChapterBtn->OnClick(this, &PausedModule::LeaveForChapters);
  View->SettingBtn->OnClick(this, &PausedModule::OpenSettings);
  View->HelpBtn->OnClick(this, &PausedModule::OpenHelp);
  View->HomeBtn->OnClick(this, &PausedModule::LeaveForHome);
  View->Close->OnClick(this, &PausedModule::Close);
}

void PausedModule::LeaveForChapters() {
  CloseAtOnce();
  LevelQuitTrackEvent{}.Trigger();
  if (BattleData::Instance().IsDailyChallenge()) {
    GetModule<DailyChanllengeModule>()->StartModule();
  } else {
    GetModule<ChooseCopyMoDule>()->StartModule();
  }
  // The board's panel goes last, once the next screen has been started. LeaveForHome does not
  // remove it.
  UI::Instance().RemoveChild(GetModule<GameLogicCtrl>()->Panel());
}

void PausedModule::OpenSettings() {
  CloseAtOnce();
  // The lookup can come back empty, as SettingModule is not registered; the pause menu has then
  // closed and nothing follows.
  if (const Ref<SettingModule> settings = GetModule<SettingModule>()) settings->StartModule();
}

void PausedModule::OpenHelp() {
  Dismiss();
  GetModule<HelpModule>()->StartModule();
}

void PausedModule::LeaveForHome() {
  CloseAtOnce();
  LevelQuitTrackEvent{}.Trigger();
  Log::Info("Home");
  GetModule<MainUIModule>()->StartModule(MainUIModule::Return);
}
