/*
 * Draws the banner strip, the full-screen card and the consent form from templates in one bundle.
 * The card and the form share a base that passes on one answer and removes itself once its closing
 * clip has played. The strip gives no answer and is handed to the caller instead. KeepOnTop gives
 * each of them its layer and carries it over scene changes.
 */
#include "platform/ads/placeholders.h"

#include "base/text.h"
#include "engine/bundle.h"
#include "engine/component.h"
#include "engine/scene.h"

namespace spades {
namespace {

constexpr std::string_view kBundle = "ads";
constexpr int kRewardSeconds = 3;

void KeepOnTop(const Node& node, int layer) {
    Scene().DontDestroyOnLoad(node);
    node.SetSortingOrder(layer);
}

// Covers the screen until it has its one answer, and then fades away.
class Overlay : public Component {
public:
    Overlay(int layer, std::function<void(bool)> onAnswered) : _Layer(layer), _OnAnswered(std::move(onAnswered)) {}

protected:
    void Awake() override { KeepOnTop(Self(), _Layer); }

    void Answer(bool yes, std::string_view clip = "Close") {
        // Taking the callback out first lets a single answer through: a close button pressed after
        // the countdown has ended finds nothing to call.
        const auto onAnswered = std::exchange(_OnAnswered, nullptr);
        if (!onAnswered)
            return;
        // This ends the countdown, so a card closed early does not go on to earn its reward.
        StopAll();
        Self().SetInputEnabled(false);
        // The clip's own length is the delay, so the node stays until the fade is over.
        After(ClipPlayer(Self()).Play(clip), [this] { Self().Destroy(); });
        onAnswered(yes);
    }

private:
    int _Layer;
    std::function<void(bool)> _OnAnswered;
};

class FullScreenCard : public Overlay {
public:
    FullScreenCard(bool rewarded, std::function<void(bool)> onClosed)
        : Overlay(FullScreenAdLayer, std::move(onClosed)) {
        Bind("CloseAd", [this] { Answer(false); });
        Part("Reward").SetActive(rewarded);
        if (rewarded)
            StartRoutine(CountDown());
    }

private:
    Routine CountDown() {
        const Label countdown = Part("Countdown");
        // The template holds the translated sentence, with a gap for the number.
        const std::string sentence = countdown.Text();
        ClipPlayer(Part("Reward")).Play("Fill");
        // SetText overwrites the gap, so each step formats the sentence kept above. The label
        // shows 3, 2 and 1 for a second each, and then the card answers that the reward is earned.
        for (int left = kRewardSeconds; left > 0; --left) {
            countdown.SetText(Format(sentence, left));
            co_await Wait(1);
        }
        Answer(true, "Earned");
    }
};

class ConsentForm : public Overlay {
public:
    explicit ConsentForm(std::function<void(bool)> onAnswered) : Overlay(ConsentLayer, std::move(onAnswered)) {
        Bind("AcceptConsent", [this] { Answer(true); });
        Bind("DeclineConsent", [this] { Answer(false); });
    }
};

} // namespace

Node ShowBannerPlaceholder(BannerRequestInfo info) {
    Node strip = Instantiate(kBundle, "BannerPlaceholder");
    strip.Set("atTop", info.IsTop);
    strip.Set("fullWidth", info.Type == BannerType::FullWidth);
    KeepOnTop(strip, BannerAdLayer);
    return strip;
}

void ShowFullScreenPlaceholder(bool rewarded, std::function<void(bool)> onClosed) {
    Instantiate<FullScreenCard>(kBundle, "FullScreenPlaceholder", {}, rewarded, std::move(onClosed));
}

void ShowConsentPlaceholder(std::function<void(bool)> onAnswered) {
    Instantiate<ConsentForm>(kBundle, "ConsentForm", {}, std::move(onAnswered));
}

} // namespace spades
