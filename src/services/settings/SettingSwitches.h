#pragma once

#include "core/DOTimer.h"
#include "ui/ChangeComCtrl.h"

// The music, sound and notification switches; the kit's <SettingSwitches> is its view.
class SettingSwitches : public Script {
 public:
  // At every opening of its screen.
  void InitToggleUI();

  WIDGET(ChangeComCtrl, Notificatior);

 private:
  void OnBound() override;
  void SetMusic(bool isOpen);
  void SetSound(bool isOpen);
  void SetNotification(bool isOpen);

  WIDGET(ChangeComCtrl, MusicCtrl);
  WIDGET(ChangeComCtrl, SoundCtrl);

  // Looks again at the system's permission, long after it was asked for.
  Ref<DOTimer> UpdateType;
};
