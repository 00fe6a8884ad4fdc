/*
 * Holds one promoted title, from showing its creative to opening its store page. Show stores what
 * OnSelect needs later: the store ids and the details for the click event, whose kind depends on
 * the placement.
 */
#include "shop/promotion/BlockAdWidget.h"

#include "core/Util.h"
#include "services/native/NativeUtil.h"
#include "track/AdEvents.h"

namespace {

const std::string& StoreId(const AppInfo& app) {
  if (Util::GetIapProvider() == IapProvider::Amazon) return app.amazon;
  return Util::GetIapProvider() == IapProvider::GP ? app.googlePlay : app.apple;
}

}  // namespace

void BlockAdWidget::OnCreated() {
  SelfButton->OnClick(this, &BlockAdWidget::OnSelect);
  // Show may have run before this, so the node is hidden only if no creative is in place.
  if (!isShowActive_) SetActive(false);
}

void BlockAdWidget::Show(const Ref<Node>& adInstanceObj, const AppInfo& appInfo, const AdInfo& adInfo,
                         PlacementType placementType, int clearPos) {
  Util::PrintJsonStr(ToJson(appInfo), "CrossPromotion BlockAdWidget AppInfo:");
  isShowActive_ = static_cast<bool>(adInstanceObj);
  if (isShowActive_) {
    appInfo_ = appInfo;
    adInfo_ = adInfo;
    placementType_ = placementType;
    clearPos_ = clearPos;
    // The old creative must go before the new one is attached, or the loop would destroy that too.
    for (const Ref<Node>& old : AdObj->Children()) old->Destroy();
    adInstanceObj->SetParent(AdObj);
  }
  SetActive(isShowActive_);
  Log::Info("CrossPromotion Show isShowActive: {}", TrueOrFalse(isShowActive_));
}

void BlockAdWidget::OnSelect() {
  const std::string& id = StoreId(appInfo_);
  // An app that the server did not list arrives with empty ids; then no store opens and no click
  // is tracked.
  if (id.empty()) return Log::Error("BlockAdWidget OnSelect Should find appId for {}", adInfo_.toApp);
  NativeUtil::showAppStoreByIdString(id);
  if (placementType_ == PlacementType::ClearBlocks) {
    CrossPromotionClearClickTrackEvent{.AppName = adInfo_.toApp, .AdName = adInfo_.adName, .AdPos = clearPos_}
        .Trigger();
  } else {
    CrossPromotionMainClickTrackEvent{.AppName = adInfo_.toApp, .AdName = adInfo_.adName}.Trigger();
  }
}
