/*
 * Dresses and turns the disc for both wheel screens. Negative rotation is clockwise, and each new
 * movement first ends or resets the one before it.
 */
#include "live/wheels/Wheel.h"

void Wheel::ShowSlot(int index, const std::string& picture, float scale, const std::string& label) {
  const Ref<Image> icon = FindWidget<Image>(ItemList.at(index), "Icon");
  icon->SetSprite("WheelrewardUI/" + picture);
  // Native size comes after the sprite it is taken from, and the scale then shrinks or enlarges
  // that.
  icon->SetNativeSize();
  icon->GetNode()->SetScale(scale);
  FindWidget<Text>(ItemList[index], "Label")->SetText(label);
}

void Wheel::Reset(float lightSpeed) {
  // Also ends an endless spin, which has no end of its own.
  Tweens::Kill(RoundTransform);
  OverLightEffect->SetActive(false);
  LightAnimator->Play("shandengdonghua");
  SetLightSpeed(lightSpeed);
}

void Wheel::SpinEndlessly(float degreesPerSecond) {
  RoundTransform->SetRotation(0);
  Tweens::Spin(RoundTransform, -degreesPerSecond);
}

Wait Wheel::TurnTo(int index, int turns, float seconds, Ease ease) {
  Tweens::Kill(RoundTransform);
  OverLightEffect->SetActive(false);
  // The goal is an absolute angle: with the earlier turns still counted, the disc would creep or run
  // backwards.
  RoundTransform->SetRotation(std::fmod(RoundTransform->Rotation(), 360.f));
  return Tweens::Rotate(RoundTransform, -DegreesTo(index, turns), seconds)->SetEase(ease)->Finished();
}
