/*
 * Connects typed handles to the Qt items behind a template's nodes. The constructors check the
 * kind of part once, through Require, and let an empty node pass. The methods then look up the
 * item on each call and, where the handle is empty, mostly do nothing or return zero. Callbacks
 * are tied to an Owner, and a clip that the template lacks throws a TemplateError.
 */
#include "engine/widgets.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/qt/clip_item.h"
#include "engine/qt/host.h"
#include "engine/qt/scene_graph.h"
#include "engine/qt/sprite_item.h"
#include "engine/qt/touch_item.h"

namespace spades {
namespace {

// The place in this list, counted from 0, is the number that texts use, so entries must not be
// reordered.
constexpr std::string_view InlineEmoji[] = {"😊", "😋", "😍", "😎", "😀", "😁",    "😂",    "😃",
                                            "😄", "😅", "😖", "😜", "❓", "🤣", "🙂", "😢"};

void Require(const Node& node, bool isOfKind, const char* kind) {
    if (node && !isOfKind)
        throw TemplateError(ItemOf(node), Format("has a part \"{0}\" that is not a {1}", node.Name(), kind));
}

TouchItem* TouchOf(const Node& node) {
    return qobject_cast<TouchItem*>(ItemOf(node));
}

// Null means that the node is empty; a missing clip throws instead. Callers therefore take null as
// nothing to do.
ClipItem* ClipOf(const Node& node, std::string_view name) {
    if (!node)
        return nullptr;
    ClipItem* clip = ClipItem::Find(*ItemOf(node), ToQt(name));
    if (!clip)
        throw TemplateError(ItemOf(node), Format("has no clip \"{0}\" in \"{1}\"", name, node.Name()));
    return clip;
}

// The signal is given by name and matched at run time, so the compiler does not notice a wrong
// one.
void Listen(const Node& field, const char* signal, const Owner& owner, std::function<void()> callback) {
    if (!field)
        return;
    QQuickItem* input = ItemOf(field.Part("Input"));
    // Exceptions are caught here because Qt does not support them passing through its signal
    // delivery.
    auto* relay = new RelayItem(input, owner.Guard([callback = std::move(callback)] { TryOrLog(callback); }));
    QObject::connect(input, signal, relay, SLOT(Fire()));
}

} // namespace

Label::Label(const Node& node) : Node(node) {
    Require(node, Has("textKey") && Has("variant"), "Label");
}

void Label::SetRichText(std::string_view text) const {
    // Most texts have no emoji: they need no search for each of them.
    if (text.find("<sprite=") == std::string_view::npos)
        return SetText(text);
    std::string shown(text);
    // The closing bracket belongs to the pattern, so number 1 does not match the start of
    // "<sprite=12>". A number beyond the list stays in the text as written.
    for (size_t i = 0; i < std::size(InlineEmoji); ++i)
        shown = ReplaceAll(shown, Format("<sprite={0}>", i), InlineEmoji[i]);
    SetText(shown);
}

Sprite InlineEmojiSprite(size_t number) {
    return number < std::size(InlineEmoji) ? Format("emoji:{0}", InlineEmoji[number]) : Sprite();
}

void Label::SetFont(std::string_view family, int variant) const {
    Set("family", family);
    Set("variant", variant);
}

Image::Image(const Node& node) : Node(node) {
    Require(node, qobject_cast<SpriteItem*>(ItemOf(node)), "Sprite");
}

Button::Button(const Node& node) : Node(node) {
    Require(node, TouchOf(node), "Touch");
}

void Button::OnClick(const Owner& owner, std::function<void()> callback) const {
    if (TouchItem* touch = TouchOf(*this))
        touch->OnClick.Connect(owner, std::move(callback));
}

void Button::OnDrag(const Owner& owner, std::function<void(DragPhase, Vec2)> callback) const {
    if (TouchItem* touch = TouchOf(*this))
        touch->OnDrag.Connect(owner, std::move(callback));
}

// Covers clicks and drags alike, for this owner.
void Button::RemoveListeners(const Owner& owner) const {
    if (TouchItem* touch = TouchOf(*this)) {
        touch->OnClick.Disconnect(owner);
        touch->OnDrag.Disconnect(owner);
    }
}

Vec2 Button::PressPoint() const {
    const TouchItem* touch = TouchOf(*this);
    // The press is taken from scene to stage coordinates and from there to the world. Without a
    // touch item the result is the zero vector, which can also be a real point.
    return touch ? StageToWorld(Host::Get().Stage().mapFromScene(touch->PressedAt())) : Vec2();
}

TextField::TextField(const Node& node) : Node(node) {
    // The inner "Input" is checked here because Focus and Listen work on it.
    Require(node, Has("text") && Find("Input"), "TextField");
}

void TextField::Focus() const {
    if (QQuickItem* input = ItemOf(Find("Input")))
        input->forceActiveFocus();
}

void TextField::OnChanged(const Owner& owner, std::function<void(const std::string&)> callback) const {
    // The handle is captured and the text read when the signal fires, so the callback gets the
    // text of that moment.
    Listen(*this, SIGNAL(textChanged()), owner, [field = *this, callback] { callback(field.Text()); });
}

void TextField::OnSubmit(const Owner& owner, std::function<void()> callback) const {
    Listen(*this, SIGNAL(accepted()), owner, std::move(callback));
}

float ClipPlayer::Play(std::string_view clip) const {
    ClipItem* item = ClipOf(*this, clip);
    if (!item)
        return 0;
    item->play();
    // A clip of 1.5 seconds at speed 2 takes 0.75.
    return item->Length() / item->Speed;
}

void ClipPlayer::Stop() const {
    if (*this)
        for (ClipItem* clip : ClipItem::All(*ItemOf(*this)))
            clip->Stop();
}

float ClipPlayer::Length(std::string_view clip) const {
    const ClipItem* item = ClipOf(*this, clip);
    return item ? item->Length() : 0;
}

void ClipPlayer::SetSpeed(std::string_view clip, float speed) const {
    // The lower bound keeps Play from dividing by zero. The speed stays with the clip for later
    // plays.
    if (ClipItem* item = ClipOf(*this, clip))
        item->Speed = std::max(speed, 0.001f);
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    const ClipItem* item = ClipOf(*this, clip);
    return item && item->IsPlaying();
}

// Asks without throwing, so it can be used before Play when a clip is optional.
bool ClipPlayer::HasClip(std::string_view clip) const {
    return *this && ClipItem::Find(*ItemOf(*this), ToQt(clip));
}

void Animator::SetBool(std::string_view name, bool value) const {
    ClipItem* clip = ClipOf(*this, name);
    // Setting the same value again changes nothing: true does not restart a clip that is current,
    // and false leaves another clip alone.
    if (!clip || clip->IsCurrent() == value)
        return;
    if (value)
        clip->play();
    else
        clip->ReturnToEntry();
}

void Animator::SetFloat(std::string_view name, float value) const {
    // Just the first letter is lowered, so "MoveSpeed" sets `moveSpeed`. The name must not be
    // empty, as substr(1) would throw.
    Set((ToLowerAscii(name.substr(0, 1)) + std::string(name.substr(1))).c_str(), value);
}

} // namespace spades
