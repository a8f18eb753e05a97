#pragma once

#include "foundation/localization/localization_keys.h"
#include "foundation/singletons/scene_singleton.h"
#include "ui/onboarding/tooltip_channel.h"

#include <map>

namespace spades {

namespace TooltipChannels {
constexpr std::string_view Onboarding = "onboarding";
}

// A text as it stands, or a key that is looked up in the language of this moment.
struct TooltipMessage {
    TooltipMessage(std::convertible_to<std::string_view> auto const& text) : Shown(std::string_view(text)) {}
    TooltipMessage(LocalizationKeyEnum key);

    std::string Shown;
};

// Shows messages over the table, on the channels that its template declares. An unknown channel does nothing.
class UITooltipManager final : public SceneSingleton<UITooltipManager> {
public:
    static constexpr const char* TemplateName = "TooltipManager";

    // Without a behaviour a message waits its turn; without a colour it is white.
    void ShowTooltip(std::string_view channelId, TooltipMessage message, float duration);
    void ShowTooltip(std::string_view channelId, TooltipMessage message, Color color, float duration, int layer);
    void ShowTooltip(std::string_view channelId, TooltipMessage message, Color color, int layer,
                     ETooltipBehaviour behaviour, float duration);

    void SkipToNext(std::string_view channelId);
    void StopAll(std::string_view channelId);
    void StopAllChannels();
    bool IsChannelShowing(std::string_view channelId) const;
    void SetChannelActive(std::string_view channelId, bool active);

    // For trying out the onboarding channel.
    void ShowMessageNormal();
    void ShowMessageQueue();
    void ShowMessageHighPriority();
    void Skip() { SkipToNext(TooltipChannels::Onboarding); }
    void StopAll() { StopAll(TooltipChannels::Onboarding); }

private:
    bool PersistOnLoad() const override { return false; }
    void Initialize() override;

    TooltipChannel* Channel(std::string_view channelId) const;
    void ShowSample(std::string_view text, Color color, ETooltipBehaviour behaviour = ETooltipBehaviour::Wait);

    std::map<std::string, TooltipChannel*, std::less<>> _Channels;
};

} // namespace spades
