#pragma once

#include "engine/component.h"

namespace spades {

// Shows the version, or the build number after a tap. Eleven quick taps open the developer gate.
class UIVersionLabel : public Component {
public:
    UIVersionLabel();

    // Reads the build number and shows the version.
    void Reset();

private:
    void VersionClicked();
    void Show(bool versionOn);

    Label _VersionTxt = Part("Caption");
    bool _VersionOn = true;
    std::string _BuildNumber;
    int _DevClickCounter = 0;
    double _LastDevClickTime = 0;
};

} // namespace spades
