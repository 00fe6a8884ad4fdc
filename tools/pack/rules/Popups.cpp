/*
 * Checks the table that orders the pop-ups on each occasion. The list Popups names those that the
 * game knows, where each must appear and whether it can start a level. CheckPopups matches every
 * row against that list by name, and CheckFollowers protects the chain that begins with a level.
 * Finally dailyChallengeUnlock must come last among the pop-ups for the next level.
 */
#include "data/tables/PopupOrderTable.h"
#include "pack/rules/Rules.h"

namespace pack {
namespace {

using Occasion = int PopupOrderElement::*;
constexpr Occasion AtHome = &PopupOrderElement::MainOrder;
constexpr Occasion AtNextLevel = &PopupOrderElement::NextLevelOrder;
constexpr Occasion AtForeground = &PopupOrderElement::ForegroundOrder;

// Entries that leave out neededAt demand no place of their own, and those that leave out
// startsLevel count as not starting one.
struct Popup {
  std::string name;
  // Where the player would never see it otherwise.
  Occasion neededAt = nullptr;
  bool startsLevel = false;
};

const Popup Popups[] = {
    {"sale", AtHome},
    {"removeAd", AtNextLevel},
    {"rate", AtNextLevel},
    {"dailyReward", AtHome},
    {"dailyChallengeUnlock", AtNextLevel, true},
    {"dailyChallengeRecommend", nullptr, true},
    {"medalracebegin", AtHome, true},
    {"combomasterbegin", AtHome, true},
    {"medalraceresult", AtHome},
    {"combomasterresult", AtHome},
    {"flowerarrangementbegin", nullptr, true},
    {"caketimebegin", nullptr, true},
    {"battlepassbegin", AtHome, true},
    {"battlepassfinfinish", AtHome},
    {"goldenticketbuy", AtHome},
    {"membershipReward"},
    {"membershipExpire"},
};

// Starting a level begins a second chain, in which a pop-up still queued in the first would open twice.
void CheckFollowers(const Sheet<PopupOrderElement>& rows, const PopupOrderElement& starter) {
  for (const PopupOrderElement& row : rows) {
    for (const Occasion at : {AtHome, AtNextLevel, AtForeground}) {
      // An order of 0 keeps the starter out of this occasion. With a starter at 5, a row at 7
      // follows and must have LevelStartOrder 0, while a row at 3 is free. Equal orders count as
      // following, so the starter is bound by the rule too.
      const bool follows = starter.*at != 0 && row.*at >= starter.*at;
      rows.Expect(row, !follows || row.LevelStartOrder == 0,
                  fmt::format("LevelStartOrder 0, as it can follow {}", starter.Name));
    }
  }
}

}  // namespace

void CheckPopups(const Content& content) {
  const auto rows = content.Open<PopupOrderTable>();
  for (const PopupOrderElement& row : rows) {
    const Popup* popup = std::ranges::find(Popups, row.Name, &Popup::name);
    // This must come before the lines below, which would otherwise read past the end of the list
    // for an unknown name.
    rows.Expect(row, popup != std::end(Popups), "the name of a pop-up");
    // Popups uses only AtHome and AtNextLevel here, so two messages are enough.
    rows.Expect(row, !popup->neededAt || row.*popup->neededAt != 0,
                popup->neededAt == AtHome ? "a MainOrder" : "a NextLevelOrder");
    if (popup->startsLevel) CheckFollowers(rows, row);
  }
  rows.Expect(rows.Size() == std::ssize(Popups), fmt::format("all {} pop-ups", std::size(Popups)));

  const PopupOrderElement& unlock = *rows.Having(&PopupOrderElement::Name, "dailyChallengeUnlock").front();
  for (const PopupOrderElement& row : rows) {
    // The addresses tell the unlock row from the rest, as both come from the same table. A tie
    // with its order fails.
    rows.Expect(row, &row == &unlock || row.NextLevelOrder < unlock.NextLevelOrder,
                "it to come before dailyChallengeUnlock, which ends the chain");
  }
}

}  // namespace pack
