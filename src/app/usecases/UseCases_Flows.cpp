/*
 * Connects two use cases to the services behind Mgr: a rewarded ad request goes straight to the
 * ads manager, and app focus changes are listened to between the main scene's awakening and its
 * destruction.
 */
#include "app/Main.h"
#include "app/SessionManager.h"
#include "app/usecases/UseCase_OnAppFocusChanged.h"
#include "app/usecases/UseCase_StartGame.h"
#include "app/usecases/UseCase_WatchAds.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "platform/VendorManagers.h"
#include "save/SessionData.h"

namespace solvane {

engine::Task<bool> UseCase_WatchAds::WatchAdsAsync(AdsType adsType) {
    // Without an ads manager the answer is false, so no reward is earned.
    AdsManager* ads = Mgr::AdsOrNull();
    if (!ads) co_return false;
    co_return co_await ads->ShowRewardedAsync(static_cast<std::int32_t>(adsType));
}

void UseCase_OnAppFocusChanged::OnMainAwaked(Main* mainRoot) {
    main = mainRoot;
    // Both handlers capture this, so the tokens are kept for OnMainDestroyed to detach them.
    focusToken_ = Mgr::onAppFocus().Subscribe([this] { OnAppFocus(); });
    unfocusToken_ = Mgr::onAppUnfocus().Subscribe([this] { OnAppUnfocus(); });
}

void UseCase_OnAppFocusChanged::OnMainDestroyed() {
    Mgr::onAppFocus().Unsubscribe(focusToken_);
    Mgr::onAppUnfocus().Unsubscribe(unfocusToken_);
}

}  // namespace solvane
