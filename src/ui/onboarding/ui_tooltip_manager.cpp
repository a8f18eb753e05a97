/*
 * Routes messages by channel id to the TooltipChannel components that Initialize adds to the
 * template's parts. The shorter ShowTooltip overloads fill in defaults and pass on to the longest,
 * which builds the request. Queueing and timing are left to the channel.
 */
#include "ui/onboarding/ui_tooltip_manager.h"

#include "foundation/localization/localization.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

constexpr Color kWhite{1, 1, 1};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
// The float divisor matters: 235 / 255 in whole numbers would be 0, and the colour red.
constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f};

} // namespace

// The text is fixed here, so a message that waits in a queue keeps its language even if the player
// changes it meanwhile.
TooltipMessage::TooltipMessage(LocalizationKeyEnum key) : Shown(Localize(key)) {}

void UITooltipManager::Initialize() {
    // Ids should be unique in the template: with two alike, the map keeps the later channel and
    // the earlier one can no longer be reached.
    for (const Node& channel : Self().PartsWithProperty("channelId"))
        _Channels[channel.GetString("channelId")] = &channel.Add<TooltipChannel>();
}

TooltipChannel* UITooltipManager::Channel(std::string_view channelId) const {
    const auto found = _Channels.find(channelId);
    return found == _Channels.end() ? nullptr : found->second;
}

void UITooltipManager::ShowTooltip(std::string_view channelId, TooltipMessage message, float duration) {
    ShowTooltip(channelId, std::move(message), kWhite, duration, Layers::Tooltip);
}

// Duration comes before layer here, but after it in the overload below. Both are numbers that
// convert silently, so a swapped pair would still compile.
void UITooltipManager::ShowTooltip(std::string_view channelId, TooltipMessage message, Color color, float duration,
                                   int layer) {
    ShowTooltip(channelId, std::move(message), color, layer, ETooltipBehaviour::Wait, duration);
}

void UITooltipManager::ShowTooltip(std::string_view channelId, TooltipMessage message, Color color, int layer,
                                   ETooltipBehaviour behaviour, float duration) {
    if (TooltipChannel* channel = Channel(channelId))
        channel->ShowTooltip({std::move(message.Shown), color, layer, duration}, behaviour);
}

void UITooltipManager::SkipToNext(std::string_view channelId) {
    if (TooltipChannel* channel = Channel(channelId))
        channel->SkipToNext();
}

void UITooltipManager::StopAll(std::string_view channelId) {
    if (TooltipChannel* channel = Channel(channelId))
        channel->Stop();
}

void UITooltipManager::StopAllChannels() {
    for (const auto& [id, channel] : _Channels)
        channel->Stop();
}

// An unknown channel counts as not showing.
bool UITooltipManager::IsChannelShowing(std::string_view channelId) const {
    const TooltipChannel* channel = Channel(channelId);
    return channel && channel->IsShowing();
}

void UITooltipManager::SetChannelActive(std::string_view channelId, bool active) {
    if (TooltipChannel* channel = Channel(channelId))
        channel->SetActive(active);
}

void UITooltipManager::ShowMessageNormal() {
    ShowSample("Amazing!", kWhite);
}

// On an idle, active channel the first text shows and the other three wait. They have no time
// limit, so each Skip brings on the next one.
void UITooltipManager::ShowMessageQueue() {
    ShowSample("Very Good!", kRed);
    ShowSample("Awesome!", kBlue);
    ShowSample("Big Time!", kYellow);
    ShowSample("Fantastic!", kGreen);
}

// Takes the place of the current text at once. Samples that were waiting follow after it.
void UITooltipManager::ShowMessageHighPriority() {
    ShowSample("SPECTACULAR!", kRed, ETooltipBehaviour::Overwrite);
}

void UITooltipManager::ShowSample(std::string_view text, Color color, ETooltipBehaviour behaviour) {
    ShowTooltip(TooltipChannels::Onboarding, text, color, Layers::Tooltip, behaviour, TooltipRequest::Unlimited);
}

} // namespace spades
