#pragma once

#include "app/debug/inspector_scroller.h"
#include "foundation/singletons/scene_singleton.h"

namespace spades {

// The developers' overlay on the record store: every record with its value, some functions to run, and the members
// that other objects have asked it to watch. It takes no watches until it exists.
class TamselInspector final : public SceneSingleton<TamselInspector> {
public:
    static constexpr const char* TemplateName = "TamselInspector";
    static constexpr int NoWatch = -1;

    TamselInspector();

    // Forgets all watches.
    void Initialize() override;
    void Open();

    // These two watch a member of the class's WatchTable, and answer with the watch's id or NoWatch. The first is for
    // the members of an instance, which may end before its watch does; the second is for static ones.
    template <class T>
    static int Register(std::string description, const T* instance, std::string_view varName, bool convertToJson) {
        return instance ? Watch<T>(std::move(description), instance, varName, convertToJson) : NoWatch;
    }
    template <class T>
    static int Register(std::string description, std::string_view varName, bool convertToJson) {
        return Watch<T>(std::move(description), nullptr, varName, convertToJson);
    }
    static void RemoveWatch(int watchID);

private:
    template <class T>
    static int Watch(std::string description, const T* instance, std::string_view varName, bool asJson) {
        for (const WatchMember<T>& member : T::Watchable()) {
            if (member.Name != varName || member.IsStatic != (instance == nullptr))
                continue;
            const auto getValue = [read = member.Read, target = Ref<const T>(instance), asJson] {
                return read(target.Get(), asJson);
            };
            return AddWatch({std::move(description), asJson, getValue});
        }
        return NoWatch;
    }
    static int AddWatch(TamselWatchItem item);

    InspectorContents _Contents;
    int _Count = 0;
    Node _Root = Part("Root");
    InspectorScroller& _InspectorScroller = _Root.Add<InspectorScroller>(_Contents);
};

} // namespace spades
