/*
 * Activates the social SDK at once if it's already up, or else when its initialisation calls back.
 */
#include "services/analytics/social_sdk_helper.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "services/sdk/social_sdk.h"

namespace Orvik::Analytics {

void SocialSdkHelper::Initialize() {
    if (Sdk::Social().IsInitialized()) {
        InitCallback();
    } else {
        Sdk::Social().Initialize(&InitCallback, &OnGameVisibilityChanged);
    }
}

void SocialSdkHelper::InitCallback() {
    // Tested again because this is also the SDK's callback, where success can't be taken for
    // granted.
    if (Sdk::Social().IsInitialized()) {
        Sdk::Social().ActivateApp();
    } else {
        engine::Log::Info("The social SDK failed to initialise");
    }
}

void SocialSdkHelper::OnGameVisibilityChanged(bool isGameShown) {
    engine::Time::SetScale(isGameShown ? 1 : 0);
}

}  // namespace Orvik::Analytics
