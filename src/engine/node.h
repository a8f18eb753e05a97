#pragma once

#include "base/vec2.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace spades {

class Component;
struct SceneObject;

// A weak handle to a scene object: an instance of a template, or one of its named parts. Once the object is gone the
// handle tests false, its setters do nothing and its getters give zeros.
//
// An object's position is that of its centre. World positions are in table units (the screen is 10 high, the origin
// in its middle); local positions and sizes are in canvas units, measured from the parent's centre. In both, y points
// up and angles turn counter-clockwise, in degrees. An object that code moves must not be anchored in its template.
class Node {
public:
    Node() = default;
    explicit Node(std::shared_ptr<SceneObject> object) : _Object(std::move(object)) {}

    // An empty object that fills its parent, by default the active scene.
    static Node Create(std::string_view name, const Node& parent = {});
    // At the end of the frame, with its children and components.
    void Destroy() const;
    void DestroyImmediately() const;

    explicit operator bool() const;
    friend bool operator==(const Node& a, const Node& b) { return a._Object == b._Object; }

    std::string Name() const;
    void SetName(std::string_view name) const;

    // The nearest descendant with that objectName; "Row/Title" looks for Title inside Row. Part throws an error that
    // names the template and the part; Find gives an empty handle.
    Node Part(std::string_view path) const;
    Node Find(std::string_view path) const;
    // Every descendant with that name, or with a property of that name, in the template's order.
    std::vector<Node> Parts(std::string_view name) const;
    std::vector<Node> PartsWithProperty(const char* property) const;

    Node Parent() const;
    // The same as Parent() == parent, without looking the parent up: a tween asks it at every step.
    bool IsChildOf(const Node& parent) const;
    std::vector<Node> Children() const;
    void SetParent(const Node& parent, bool keepWorldPlace = true) const;
    // Later siblings draw on top, and come later in a row or column.
    void SetAsFirstSibling() const;
    void SetAsLastSibling() const;
    // A new instance of the `Component` that the template keeps in that property, by default as a child of this.
    Node Spawn(const char* property, const Node& parent = {}) const;

    void SetActive(bool active) const;
    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }
    // Whether it and all its ancestors are switched on.
    bool IsActive() const;

    Vec2 Position() const;
    void SetPosition(Vec2 world) const;
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 local) const;
    // The local position at which this object would stand on the world point.
    Vec2 WorldToLocal(Vec2 world) const;
    // Both points at once, working out where the parent stands only once, as a move's two ends are.
    std::pair<Vec2, Vec2> WorldToLocal(Vec2 first, Vec2 second) const;
    // The world point on which it would stand at that local position.
    Vec2 LocalToWorld(Vec2 local) const;
    float Rotation() const;
    void SetRotation(float degrees) const;
    Vec2 Scale() const;
    void SetScale(Vec2 scale) const;
    void SetScale(float scale) const { SetScale({scale, scale}); }
    Vec2 Size() const;
    void SetSize(Vec2 size) const;
    float Alpha() const;
    void SetAlpha(float alpha) const;

    // Draws the object, and gives it taps, above everything with a lower order, whatever its parent. It still follows
    // its parent's place and visibility. It may be anchored to its parent only, and not stand directly in a Row or
    // Column. Of objects with the same order, the one that was given it last is on top.
    void SetSortingOrder(int order) const;
    void ClearSortingOrder() const;
    bool OverridesSorting() const;
    // Its own order, or else that of the nearest ancestor that has one, or else 0.
    int SortingOrder() const;

    // While off, the controls in and below this object swallow taps without reacting.
    void SetInputEnabled(bool enabled) const;
    bool IsInputEnabled() const;

    // Properties that the template declares. A missing one is an error.
    bool Has(const char* property) const;
    void Set(const char* property, bool value) const;
    void Set(const char* property, int value) const;
    void Set(const char* property, double value) const;
    void Set(const char* property, Color value) const;
    void Set(const char* property, std::string_view value) const;
    void Set(const char* property, const char* value) const { Set(property, std::string_view(value)); }
    bool GetBool(const char* property) const;
    int GetInt(const char* property) const;
    float GetFloat(const char* property) const;
    Color GetColor(const char* property) const;
    std::string GetString(const char* property) const;
    std::vector<std::string> GetStrings(const char* property) const;
    std::vector<float> GetFloats(const char* property) const;

    // Makes a component on this object and runs its creation hook and, if the object is active, its enable hook.
    template <class T, class... Args>
    T& Add(Args&&... arguments) const {
        const Construction construction(*this);
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...)));
    }

    template <class T>
    T* GetComponent() const {
        for (Component* component : Components())
            if (T* found = dynamic_cast<T*>(component))
                return found;
        return nullptr;
    }

    // For the engine.
    SceneObject* Object() const { return _Object.get(); }

private:
    // Tells the component under construction which object it is on, so that its fields can bind parts.
    struct Construction {
        explicit Construction(const Node& node);
        ~Construction();
    };

    Component& Attach(std::unique_ptr<Component> component) const;
    std::vector<Component*> Components() const;

    std::shared_ptr<SceneObject> _Object;
};

} // namespace spades
