#pragma once

#include "engine/node.h"
#include "engine/signal.h"

#include <map>

namespace spades {

// The loaded scenes. A scene is a named root object; objects made without a parent join the one loaded last, and end
// when it is unloaded unless they were marked to stay.
class SceneManager {
public:
    // `build` fills the scene's root whenever the scene is loaded.
    void Define(const std::string& name, std::function<void(const Node& root)> build);

    // Beside the scenes that are loaded already. The second form does it in the next frame.
    void LoadAdditive(const std::string& name);
    Routine LoadAdditiveAsync(std::string name);
    void Unload(const std::string& name);
    bool IsLoaded(const std::string& name) const;

    Node ActiveRoot();
    void DontDestroyOnLoad(const Node& node);

    Signal<const std::string&> OnSceneLoaded;
    // A new instance of a template, before any component is on it.
    Signal<const Node&> OnInstantiated;
    // A control or clip of a template asks for the sound with this id.
    Signal<const std::string&> OnSound;

private:
    Node LastingRoot();

    std::map<std::string, std::function<void(const Node&)>> _Builders;
    std::vector<Node> _Loaded;
    Node _Lasting;
};

SceneManager& Scene();

} // namespace spades
