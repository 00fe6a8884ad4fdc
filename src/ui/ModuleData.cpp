/*
 * Registers screen data with one master as it is constructed, so it can be found by type and
 * destroyed together.
 */
#include "ui/ModuleData.h"

#include "core/SceneSingleton.h"

ModuleData::ModuleData() { ModuleDataMaster::Instance().registered_.emplace_back(this); }

void ModuleData::Destroy() {
  Log::Error("ModuleData:Destroy方法没有重写！ Type={}", TypeName(typeid(*this)));
}

ModuleDataMaster& ModuleDataMaster::Instance() {
  return SceneSingleton<ModuleDataMaster>("ModuleDataMaster", Lifetime::AcrossReloads);
}

void ModuleDataMaster::Destroy() {
  // Loops over a copy, because data constructed during a Destroy would grow registered_.
  for (const Ref<ModuleData>& data : std::vector(registered_)) {
    if (data) data->Destroy();
  }
}
