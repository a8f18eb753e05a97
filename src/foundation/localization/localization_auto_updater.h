#pragma once

#include "engine/component.h"

namespace spades {

// Keeps a label in the current language, going by what its template says:
//
//     Label { textKey: "PLAY"; upperCase: true }
//     Label { textKey: "LEVEL_X"; textParams: ["5"] }
//     Label { textPattern: "{0} / {1}"; textKeys: ["TRICKS", "BID"] }
//     Label { property string androidKey: "RATE_US"; property string iOSKey: "STORE" }
//
// It reads them when the template is instantiated and at each change of language, and at no other time.
class LocalizationAutoUpdater final : public Component {
public:
    // Gives one to every label in and below the object that names a key.
    static void AttachToLabels(const Node& root);

private:
    void Awake() override;
    void SetText() const;
};

} // namespace spades
