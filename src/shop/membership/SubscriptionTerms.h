#pragma once

#include <string>

// The membership's small print for this edition's store, with links for a HyperlinkText.
std::string SubscriptionTerms(const std::string& price);
