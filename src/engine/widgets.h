#pragma once

#include "engine/node.h"
#include "engine/owner.h"

#include <functional>

// Typed handles to the parts of a template. Each converts from a Node, and throws an error naming the template and
// the part when that is of another kind.
namespace spades {

// A `Label` of the kit. Its text wraps or shrinks to fit, and is never markup.
class Label : public Node {
public:
    Label() = default;
    Label(const Node& node);

    std::string Text() const { return GetString("text"); }
    void SetText(std::string_view text) const { Set("text", text); }
    void SetText(int number) const { SetText(std::to_string(number)); }
    // For our own texts only: each "<sprite=N>" becomes the inline emoji with that number.
    void SetRichText(std::string_view text) const;
    void SetColor(Color color) const { Set("color", color); }
    // The variant is a font key's number: plain, stroked or shadowed.
    void SetFont(std::string_view family, int variant) const;
    void SetRightToLeft(bool rightToLeft) const { Set("rightToLeft", rightToLeft); }
    bool IsRightToLeft() const { return GetBool("rightToLeft"); }
};

// Names a picture: "ui/icons/close" is icons/close.svg of the bundle "ui", and "emoji:🦊" that emoji. Empty for none.
using Sprite = std::string;

// The inline emoji with that number, as a picture of its own. Empty for an unknown number.
Sprite InlineEmojiSprite(size_t number);

// A `Sprite` item.
class Image : public Node {
public:
    Image() = default;
    Image(const Node& node);

    Sprite GetSprite() const { return GetString("source"); }
    void SetSprite(std::string_view sprite) const { Set("source", sprite); }
    Color Tint() const { return GetColor("tint"); }
    void SetTint(Color tint) const { Set("tint", tint); }
    void SetFlipped(bool flipped) const { Set("flipped", flipped); }
};

enum class DragPhase { Begin, Move, End };

// A `Touch` item, which every button of the kit is. It takes the taps that land on it, whether or not it reacts.
class Button : public Node {
public:
    Button() = default;
    Button(const Node& node);

    void OnClick(const Owner& owner, std::function<void()> callback) const;
    // With the pointer's world position. A press that became a drag is no click, and every drag has its end.
    void OnDrag(const Owner& owner, std::function<void(DragPhase, Vec2)> callback) const;
    void RemoveListeners(const Owner& owner) const;

    // The world position of the last press.
    Vec2 PressPoint() const;

    bool IsInteractable() const { return GetBool("interactable"); }
    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
    // The caption of a kit button.
    Label Caption() const { return Part("Caption"); }
};

// A `TextField` of the kit.
class TextField : public Node {
public:
    TextField() = default;
    TextField(const Node& node);

    std::string Text() const { return GetString("text"); }
    void SetText(std::string_view text) const { Set("text", text); }
    void Focus() const;
    void OnChanged(const Owner& owner, std::function<void(const std::string&)> callback) const;
    // The enter key.
    void OnSubmit(const Owner& owner, std::function<void()> callback) const;
};

// Plays the `Clip`s declared in an object or, failing that, below it. Clips declared side by side replace each other.
// A clip that the template lacks is an error.
class ClipPlayer : public Node {
public:
    ClipPlayer() = default;
    ClipPlayer(const Node& node) : Node(node) {}

    // Starts from the beginning, shows the first frame at once, and returns how long it will take at its speed.
    float Play(std::string_view clip) const;
    void Stop() const;
    // At speed 1.
    float Length(std::string_view clip) const;
    void SetSpeed(std::string_view clip, float speed) const;
    bool IsPlaying(std::string_view clip) const;
    bool HasClip(std::string_view clip) const;
};

// A clip player driven by parameters. Its entry state is the clip marked `autoPlay`.
class Animator : public ClipPlayer {
public:
    using ClipPlayer::ClipPlayer;

    // Plays the clip of that name.
    void SetTrigger(std::string_view name) const { Play(name); }
    // True plays the clip of that name; false, while that clip shows, returns to the entry state.
    void SetBool(std::string_view name, bool value) const;
    // "Progress" sets the object's property `progress`.
    void SetFloat(std::string_view name, float value) const;
};

} // namespace spades
