#pragma once

#include "core/IapProvider.h"
#include "core/Prelude.h"

// The edition's store: its pages and its review. An empty id means this game's own page.
namespace NativeUtil {

std::string StorePageUrl(IapProvider store, const std::string& id = "");
void OpenGPStore(const std::string& pStr);
void OpenAmazonStore(const std::string& pStr);
// Another app's page; the Apple edition opens nothing.
void showAppStoreByIdString(const std::string& numStr);
void GoToStore(const std::string& AppleAppId);

void PrepareRate();
void Rate();

}  // namespace NativeUtil

namespace DeviceID {

void OpenStoreOnAndroid();

}  // namespace DeviceID
