#pragma once

#include "engine/node.h"
#include "platform/ads/mobile_ads.h"

#include <functional>

// What the stand-ins for the ad and consent services draw. It all lies above every screen and outlasts scene changes.
namespace spades {

// The sorting orders on which they lie.
constexpr int BannerAdLayer = 9000;
constexpr int FullScreenAdLayer = 9100;
constexpr int ConsentLayer = 9200;

// The strip stays until the caller destroys it.
Node ShowBannerPlaceholder(BannerRequestInfo info);

// A card that can be closed at once. A rewarded one counts down and then closes by itself with its reward earned.
void ShowFullScreenPlaceholder(bool rewarded, std::function<void(bool rewardEarned)> onClosed);

void ShowConsentPlaceholder(std::function<void(bool accepted)> onAnswered);

} // namespace spades
