/*
 * Shows a consent box to new players whose country code is on the list, which also holds some
 * countries outside the Union, such as Switzerland and Norway.
 */
#include "services/consent/GDPRLogic.h"

#include "core/GameStart.h"
#include "core/Util.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "ui/TSUIManager.h"

namespace {

// The European Union's own codes: "EL" and "UK", not "GR" and "GB".
constexpr std::string_view Countries[] = {"BE", "EL", "LT", "PT", "BG", "ES", "LU", "RO", "CZ", "FR", "HU",
                                          "SI", "DK", "HR", "MT", "SK", "DE", "IT", "NL", "FI", "EE", "CY",
                                          "AT", "SE", "IE", "LV", "PL", "UK", "CH", "NO", "IS", "LI"};

// Consent is stored only here, so a box left unaccepted can appear again at a later start.
void Accept() {
  GameStart::Instance().RunLoadOverAction();
  OtherData::Get().IsAcceptGDPR = true;
  OtherData::Get().Save();
}

}  // namespace

Task<bool> GDPRLogic::ShowGDPRIfNecessary() {
  // These local checks come first and spare most players the country lookup.
  if (OtherData::Get().IsAcceptGDPR || PlayerData::Get().Level > 1) co_return false;
  if (!co_await IsGdprApplicable()) co_return false;
  TSUIManager::Instance().ShowTS("", TSType::Titled, "Welcome!", /*islink=*/true);
  TSUIManager::Instance().SetOkAction(Accept);
  co_return true;
}

// An unknown country becomes an empty code, which matches nothing and so answers false. "FR"
// answers true, "US" false.
Task<bool> GDPRLogic::IsEuropeanUnionUser() {
  const std::string code = (co_await Util::GetCountryCode()).value_or("");
  Log::Info("countryCode:{}", code);
  co_return std::ranges::find(Countries, code) != std::end(Countries);
}
