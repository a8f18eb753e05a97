#pragma once

#include "engine/bundle.h"
#include "foundation/assets/asset_bundle_manager.h"

#include <map>

namespace spades {

// Which class gives each screen or panel template its behaviour. Start-up fills the world's one table.
class ScreenClasses {
public:
    template <class T, class Id>
    void Add(Id id) {
        _Makers[id.DefaultTemplateName] = [](std::string_view name, const Node& parent) -> Component& {
            return Instantiate<T>(DataConstants::ScreensBundle, name, parent);
        };
    }

    bool Has(std::string_view templateName) const { return _Makers.contains(templateName); }

    // Throws an error that names a template without a class of that kind.
    template <class Kind>
    Kind& Make(std::string_view templateName, const Node& parent) const {
        if (!Has(templateName))
            throw Error("[UIManager] The template \"" + std::string(templateName) + "\" has no class");
        return dynamic_cast<Kind&>(_Makers.at(templateName)(templateName, parent));
    }

private:
    std::map<std::string_view, Component& (*)(std::string_view, const Node&)> _Makers;
};

} // namespace spades
