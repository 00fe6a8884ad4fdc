#pragma once

#include "core/Prelude.h"

enum class Lifetime { Scene, AcrossReloads };

// The one component of its class, on a root object of its own; made on first use and again once destroyed.
template <class T>
T& SceneSingleton(const char* objectName, Lifetime lifetime) {
  static Ref<T> instance;
  if (!instance) {
    const Ref<Node> node = Node::Create(objectName);
    node->SetSurvivesReload(lifetime == Lifetime::AcrossReloads);
    // Known before its first hook runs, which may ask for it.
    node->SetActive(false);
    instance = node->Add<T>();
    node->SetActive(true);
  }
  return *instance;
}
