/*
 * Declares the script behind one level's entry in the chapter chooser.
 */
#pragma once

#include "data/save/PlayerData.h"

struct LevelElement;

// One level in an unfolded chapter.
class CopyItemCtrl : public Script {
 public:
  void Init(std::shared_ptr<const LevelElement> data);

 private:
  void ChangeType(bool islock);
  void Play();

  WIDGET(Text, CopyMsg);
  WIDGET(Text, LevelID);
  WIDGET(Image, TypeImage);
  WIDGET(Image, MaskImage);
  WIDGET(Button, EnterGame);

  // Held from Init until the tap, which hands it to GameLogic::EnterLevel.
  std::shared_ptr<const LevelElement> data_;
  LevelStanding type_ = LevelStanding::None;
};
