#pragma once

#include <functional>
#include <map>
#include <string>

namespace spades {

// One page of the diagnostic console.
class DiagnosticTab {
public:
    DiagnosticTab(std::string tabName, std::string headerName)
        : _TabName(std::move(tabName)), _HeaderName(std::move(headerName)) {}
    virtual ~DiagnosticTab() = default;

    virtual void Initialize() {}
    virtual void Update() {}

    std::string ButtonName() const { return _TabName + "_Button"; }
    const std::string& HeaderName() const { return _HeaderName; }

private:
    std::string _TabName;
    std::string _HeaderName;
};

// Buttons that developers bind to their own actions.
class FunctionTab final : public DiagnosticTab {
public:
    struct FunctionItem {
        std::string Label;
        std::function<void()> Action;
    };

    FunctionTab() : DiagnosticTab("Functions", "Developer functions") {}

    // An id that is bound already keeps its first action.
    void Bind(int id, FunctionItem item) { _FunctionDictionary.emplace(id, std::move(item)); }
    void UnBind(int id) { _FunctionDictionary.erase(id); }
    const std::map<int, FunctionItem>& Functions() const { return _FunctionDictionary; }

private:
    std::map<int, FunctionItem> _FunctionDictionary;
};

// A report on the device and the build.
class SystemTab final : public DiagnosticTab {
public:
    SystemTab() : DiagnosticTab("System", "System information") {}

    void Initialize() override;
    const std::string& Report() const { return _Report; }

private:
    std::string _Report;
};

} // namespace spades
