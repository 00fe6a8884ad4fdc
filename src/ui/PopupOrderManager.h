#pragma once

#include "core/Prelude.h"

enum class PopupOccasion { Main = 1, LevelStart, NextLevel, Foreground };

// Shows the pop-ups that are due at an occasion one after another, in the order of the table "PopupOrder".
namespace PopupOrderManager {

// True while a chain runs.
inline bool TipIsShow = false;

// `overAction` runs when the last has closed; at once when none is due.
void CheckCanShowTips(PopupOccasion Type, Action overAction = {});
bool CheckCanShowTipsByName(std::string_view name);
void ShowTipsByName(std::string_view name, Action overAction);

}  // namespace PopupOrderManager
