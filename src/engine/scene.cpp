/*
 * Loads scenes by running the builder defined under a name on a new root node, and keeps the roots
 * in load order. ActiveRoot answers with the last of them, or with a lasting root that belongs to
 * no scene. Unloading destroys a root and forgets it.
 */
#include "engine/scene.h"

#include "base/error.h"
#include "engine/qt/scene_graph.h"
#include "engine/world.h"

namespace spades {

void SceneManager::Define(const std::string& name, std::function<void(const Node&)> build) {
    _Builders[name] = std::move(build);
}

void SceneManager::LoadAdditive(const std::string& name) {
    const auto builder = _Builders.find(name);
    if (builder == _Builders.end())
        throw Error("There is no scene \"" + name + "\"");
    const Node root = Node::Create(name, Objects().Root());
    // Listed before it is built, so that ActiveRoot already answers with this root while the
    // builder runs.
    _Loaded.push_back(root);
    builder->second(root);
    OnSceneLoaded.Raise(name);
}

Routine SceneManager::LoadAdditiveAsync(std::string name) {
    co_await NextFrame();
    LoadAdditive(name);
}

void SceneManager::Unload(const std::string& name) {
    // A scene loaded twice has two roots of that name; the earlier goes first, and IsLoaded stays
    // true for the other.
    const auto found = std::ranges::find(_Loaded, name, &Node::Name);
    if (found == _Loaded.end())
        return;
    found->Destroy();
    _Loaded.erase(found);
}

bool SceneManager::IsLoaded(const std::string& name) const {
    return std::ranges::find(_Loaded, name, &Node::Name) != _Loaded.end();
}

Node SceneManager::ActiveRoot() {
    return _Loaded.empty() || !_Loaded.back() ? LastingRoot() : _Loaded.back();
}

void SceneManager::DontDestroyOnLoad(const Node& node) {
    node.SetParent(LastingRoot(), false);
}

Node SceneManager::LastingRoot() {
    if (!_Lasting)
        _Lasting = Node::Create("DontDestroyOnLoad", Objects().Root());
    return _Lasting;
}

SceneManager& Scene() {
    return World::Get<SceneManager>();
}

} // namespace spades
