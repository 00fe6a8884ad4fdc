/*
 * Fills one English template with the gift amounts, the price and two links, then puts in the name
 * of the store that this edition sells through. The template is written for the Play Store and the
 * other stores are served by swapping that phrase, so the text has to keep spelling it exactly
 * that way.
 */
#include "shop/membership/SubscriptionTerms.h"

#include "core/AppConfig.h"
#include "core/GameConfig.h"
#include "core/Util.h"
#include "ui/HyperlinkText.h"

namespace {

// The numbers in braces are argument positions in the fmt::format call of SubscriptionTerms: 0 and
// 1 are the links, 2 to 4 the first gift's coins, hints and super hints, 5 the price. A literal
// brace in the text would have to be doubled. The coins in point 4 are plain text and do not
// follow GameConfig.
constexpr char GOOGLESubscriptionMsg[] =
    "- Subscribe to the Weekly Gold Membership to unlock the following features in the game:\r\n"
    "1) 50% off on Booster\r\n"
    "2) Daily Bonus X2\r\n"
    "3) Ad-free in-game experience\r\n"
    "4) Collect 150 coins when you log in daily\r\n"
    "5) You will instantly receive {2} coins, {3} Hint boosters and {4} Multiple Hint boosters after your "
    "first subscription!\r\n"
    "- The Weekly Gold Membership costs {5} per week to unlock the above features.\r\n"
    "- Payment will be charged to the applicable Play Store Account at confirmation of purchase. The prices "
    "may vary depending on country. The actual money charged may also be converted into your local currency "
    "based on the Play Store Account policy.\r\n"
    "- Subscription automatically renews unless auto-renew is turned off at least 24-hours before the end of "
    "the current period.\r\n"
    "- Account will be charged for renewal within 24-hours prior to the end of the current period and you "
    "must verify the cost of the renewal.\r\n"
    "- Subscriptions may be managed by the user and auto-renewal may be turned off by going to the user's "
    "Account Settings after purchase.\r\n"
    "- Any unused portion of a free pass period, if offered, will be forfeited when the user purchases a "
    "subscription to that publication, where applicable.\r\n"
    "- Tap \"Restore\" to restore your weekly membership on your new device!\r\n"
    "{0}     {1}\r\n"
    "Thank you for playing Quillmere!\r\n";

std::string_view StoreName() {
  switch (Util::GetIapProvider()) {
    case IapProvider::Apple: return "iTunes";
    case IapProvider::Amazon: return "Amazon Store";
    default: return "Play Store";
  }
}

}  // namespace

std::string SubscriptionTerms(const std::string& price) {
  using namespace GameConfig::Membership;
  const std::string address = AppConfig::GDPR::TermUrl();
  const std::string terms =
      fmt::format(GOOGLESubscriptionMsg, HyperlinkText::GetHyperlinkInfo(address, "Terms"),
                  HyperlinkText::GetHyperlinkInfo(address, "Privacy Policy"), FirstCash, FirstHintNum,
                  FirstSuperHintNum, price);
  // Runs on the filled text and changes both mentions: for Apple, "Play Store Account" becomes
  // "iTunes Account". For the default store the phrase is replaced by itself.
  return Strings::Replace(terms, "Play Store", StoreName());
}
