#pragma once

#include "core/Prelude.h"

// Keeps its root object alive across scene reloads.
class DoNotDestory : public Component {
  void OnCreated() override { OwnNode().SetSurvivesReload(true); }
};
