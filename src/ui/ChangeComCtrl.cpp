/*
 * Keeps a switch's state, and draws it either at once or after the knob has slid across.
 */
#include "ui/ChangeComCtrl.h"

void ChangeComCtrl::OnBound() {
  ThisBtn->OnClick(this, [this] { SetNowType(!nowtype); });
}

void ChangeComCtrl::Init(bool type) {
  nowtype = type;
  SetType(type);
}

void ChangeComCtrl::SetNowType(bool type) {
  constexpr float SlideSeconds = 0.2f;
  if (type == nowtype) return SetType(type);
  // The state changes before the slide ends, so another tap during it already asks for the
  // opposite value.
  nowtype = type;
  Tweens::LocalMoveX(Icon, (type ? OpenPoint : ClosePoint)->LocalPosition().x, SlideSeconds)
      ->OnComplete([=, this] { SetType(type); });
  CallBack.Invoke(type);
}

void ChangeComCtrl::SetType(bool type) {
  Icon->SetSprite(type ? OpenIcon : CloseIcon);
  Bg->SetSprite(type ? OpenBG : CloseBG);
  Icon->GetNode()->SetLocalPosition((type ? OpenPoint : ClosePoint)->LocalPosition());
}
