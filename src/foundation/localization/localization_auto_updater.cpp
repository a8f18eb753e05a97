#include "foundation/localization/localization_auto_updater.h"

#include "engine/bundle.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localization_manager.h"

namespace spades {
namespace {

// Buttons and frames have a `textKey` too, which they hand on to their label; only a label has this.
constexpr const char* kKeyList = "textKeys";

// A label with keys for each kind of phone has none on any other platform.
std::string KeyOf(const Node& label) {
    if (!label.Has("androidKey"))
        return label.GetString("textKey");
    if (PlatformUtility::Current == RuntimePlatform::Android)
        return label.GetString("androidKey");
    return PlatformUtility::Current == RuntimePlatform::IPhonePlayer ? label.GetString("iOSKey") : "";
}

bool IsComposite(const Node& label) {
    return !label.GetString("textPattern").empty() && !label.GetStrings(kKeyList).empty();
}

} // namespace

void LocalizationAutoUpdater::AttachToLabels(const Node& root) {
    std::vector<Node> labels = root.PartsWithProperty(kKeyList);
    if (root.Has(kKeyList))
        labels.push_back(root);
    for (const Node& label : labels)
        if ((IsComposite(label) || !KeyOf(label).empty()) && !label.GetComponent<LocalizationAutoUpdater>())
            label.Add<LocalizationAutoUpdater>();
}

// At once rather than in the first frame, so that no picture shows an empty label and code can still replace the text.
void LocalizationAutoUpdater::Awake() {
    LocalizationManager::Instance().RegisterCallback(*this, [this] { SetText(); });
    SetText();
}

void LocalizationAutoUpdater::SetText() const {
    const LabelWriter writer(Self());
    if (IsComposite(Self())) {
        std::vector<std::string> texts = Self().GetStrings(kKeyList);
        for (std::string& text : texts)
            text = Localize(text);
        writer.WriteLiteral(Self().GetString("textPattern"), texts);
    } else if (const std::string key = KeyOf(Self()); !key.empty()) {
        writer.WriteKey(key, Self().GetStrings("textParams"));
    }
}

} // namespace spades
