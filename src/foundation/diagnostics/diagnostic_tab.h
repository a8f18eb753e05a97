#pragma once

#include "engine/component.h"

#include <map>

namespace spades {

// One page of the diagnostic console. Its object is named after it.
class DiagnosticTab : public Component {
public:
    std::string TabName() const { return Self().Name(); }
    virtual std::string_view HeaderName() const = 0;
};

// Buttons that developers bind to their own actions.
class FunctionTab final : public DiagnosticTab {
public:
    std::string_view HeaderName() const override { return "Developer functions"; }
    // An id that is bound already keeps its first action.
    void BindFunction(int id, std::string_view label, std::function<void()> action);
    void UnBindFunction(int id);

private:
    std::map<int, Button> _FunctionDictionary;
};

// A report on the device and the build.
class SystemTab final : public DiagnosticTab {
    std::string_view HeaderName() const override { return "System information"; }
    void Start() override;
};

} // namespace spades
