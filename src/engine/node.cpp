/*
 * Finds, creates, arranges and reads scene objects through weak handles. A method tests its handle
 * before it touches the Qt item, and changes to the hierarchy go to the scene graph behind
 * Objects(). Template properties share one path: Known finds or makes an entry on the object, and
 * ReadProperty and WriteProperty work through that entry.
 */
#include "engine/node.h"

#include "base/text.h"
#include "engine/qt/host.h"
#include "engine/qt/scene_graph.h"
#include "engine/scene.h"

#include <QQmlComponent>
#include <QQmlProperty>

// The hierarchy and the properties of scene objects. Their geometry is in node_geometry.cpp.
namespace spades {
namespace {

// Searches breadth first, which is what makes the match the nearest one. The root itself is not
// examined.
QQuickItem* FindNearest(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> queue = Objects().ChildrenOf(root);
    // The queue grows inside the loop, so it is walked by index; an append may reallocate and
    // would invalidate iterators.
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (queue[i]->objectName() == name)
            return queue[i];
        queue += Objects().ChildrenOf(queue[i]);
    }
    return nullptr;
}

// The root is left out even when it matches, and an empty handle gives an empty list.
template <class Predicate>
std::vector<Node> Descendants(const Node& root, Predicate matches) {
    std::vector<Node> found;
    if (root)
        for (QQuickItem* item : Objects().Subtree(ItemOf(root)))
            if (item != ItemOf(root) && matches(*item))
                found.push_back(Objects().NodeOf(item));
    return found;
}

bool HasProperty(const QQuickItem& item, const char* property) {
    return item.metaObject()->indexOfProperty(property) >= 0;
}

// Throws only for a live object that lacks the property. An object that is gone gives null
// instead.
QQuickItem* WithProperty(const Node& node, const char* property) {
    if (node && !node.Has(property))
        throw TemplateError(ItemOf(node), Format("has no property \"{0}\" in \"{1}\"", property, node.Name()));
    return ItemOf(node);
}

// Null for no object.
SceneObject::Property* Known(const Node& node, const char* property) {
    SceneObject* object = node.Object();
    if (!object || !object->Item)
        return nullptr;
    for (SceneObject::Property& known : object->Properties)
        if (known.Name == property)
            return &known;
    // Throws before anything is stored, so a missing property leaves no entry behind.
    WithProperty(node, property);
    // The index is looked up once and kept, so later reads go straight to the meta-property.
    return &object->Properties.emplace_back(property, object->Item->metaObject()->indexOfProperty(property));
}

// An object that is gone gives an invalid QVariant, which the getters convert to false, 0 or an
// empty string or list.
QVariant ReadProperty(const Node& node, const char* property) {
    const SceneObject::Property* known = Known(node, property);
    return known ? node.Object()->Item->metaObject()->property(known->Index).read(node.Object()->Item) : QVariant();
}

// Through QML, so that the value replaces any binding that the template gave the property.
void WriteProperty(const Node& node, const char* property, const QVariant& value) {
    if (SceneObject::Property* known = Known(node, property)) {
        // The QQmlProperty is made at the first write and reused afterwards; a property that is
        // only read never needs one.
        if (!known->Written)
            known->Written.emplace(node.Object()->Item, QString::fromLatin1(property));
        known->Written->write(value);
    }
}

} // namespace

// A parent that is already gone counts as none given, so the new object lands in the active scene.
Node Node::Create(std::string_view name, const Node& parent) {
    return Objects().CreateEmpty(ToQt(name), parent ? parent : Scene().ActiveRoot());
}

void Node::Destroy() const {
    if (*this)
        Objects().Doom(*this);
}

void Node::DestroyImmediately() const {
    if (*this)
        Objects().Destroy(*this);
}

// A handle can outlive the item while still sharing the SceneObject, so the item decides and not
// the pointer.
Node::operator bool() const {
    return ItemOf(*this) != nullptr;
}

std::string Node::Name() const {
    return *this ? _Object->Item->objectName().toStdString() : std::string();
}

void Node::SetName(std::string_view name) const {
    if (*this)
        _Object->Item->setObjectName(ToQt(name));
}

// Throws only when this object is live. On an empty handle it returns another empty handle.
Node Node::Part(std::string_view path) const {
    Node part = Find(path);
    if (!part && *this)
        throw TemplateError(_Object->Item, Format("has no part \"{0}\"", path));
    return part;
}

Node Node::Find(std::string_view path) const {
    QQuickItem* item = ItemOf(*this);
    // Each name is sought below the match for the one before, without going back: if the nearest
    // Row has no Title, "Row/Title" finds nothing, even when a farther Row has one.
    for (const QString& name : ToQt(path).split('/'))
        item = item ? FindNearest(item, name) : nullptr;
    return item ? Objects().NodeOf(item) : Node();
}

std::vector<Node> Node::Parts(std::string_view name) const {
    return Descendants(*this, [name = ToQt(name)](const QQuickItem& item) { return item.objectName() == name; });
}

std::vector<Node> Node::PartsWithProperty(const char* property) const {
    return Descendants(*this, [&](const QQuickItem& item) { return HasProperty(item, property); });
}

Node Node::Parent() const {
    return *this ? Objects().NodeOf(Objects().ParentOf(_Object->Item)) : Node();
}

// The stage and an object that is gone count as having no parent, so only an empty handle matches
// them.
bool Node::IsChildOf(const Node& parent) const {
    const QQuickItem* item = *this && _Object->Item != &Host::Get().Stage() ? _Object->Parent() : nullptr;
    return item ? item == ItemOf(parent) : !parent;
}

// A QML Repeater is itself an item among the delegates it creates, so it is skipped while its
// delegates are kept.
std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    if (*this)
        for (QQuickItem* child : Objects().ChildrenOf(_Object->Item))
            if (!child->inherits("QQuickRepeater"))
                children.push_back(Objects().NodeOf(child));
    return children;
}

void Node::SetAsFirstSibling() const {
    if (QQuickItem* item = ItemOf(*this))
        if (const QQuickItem* first = item->parentItem()->childItems().constFirst(); first != item)
            item->stackBefore(first);
}

void Node::SetAsLastSibling() const {
    if (!*this)
        return;
    // A lifted object is drawn through its Carrier, so the Carrier is what has to move among the
    // siblings.
    QQuickItem* item = _Object->Carrier ? _Object->Carrier : _Object->Item;
    // The list holds at least this item, so it has a last element. An item that is already last
    // stays put.
    if (const QQuickItem* last = item->parentItem()->childItems().constLast(); last != item)
        item->stackAfter(last);
}

// An empty handle reads as having no Component, so it takes the error path as well.
Node Node::Spawn(const char* property, const Node& parent) const {
    auto* component = ReadProperty(*this, property).value<QQmlComponent*>();
    if (!component)
        throw TemplateError(ItemOf(*this), Format("has no Component in \"{0}\" of \"{1}\"", property, Name()));
    // The Component's own creation context lets the instance see the ids and properties of the
    // template that declares it.
    return Objects().Instantiate(*component, component->creationContext(), {}, parent ? parent : *this);
}

void Node::SetActive(bool active) const {
    if (*this)
        _Object->Item->setVisible(active);
}

// Qt's isVisible takes the ancestors into account, so an object shown inside a hidden parent is
// not active until that parent is shown too.
bool Node::IsActive() const {
    return *this && _Object->Item->isVisible();
}

void Node::SetSortingOrder(int order) const {
    if (*this)
        Objects().Lift(*_Object, order);
}

void Node::ClearSortingOrder() const {
    if (*this)
        Objects().Lower(*_Object);
}

bool Node::OverridesSorting() const {
    return *this && _Object->Carrier;
}

// The order is stored as the Carrier's z. Without a Carrier the question passes to the parent, and
// the walk ends with 0 at an empty handle: below an ancestor lifted to 5, an object with no order
// of its own gives 5.
int Node::SortingOrder() const {
    if (OverridesSorting())
        return static_cast<int>(_Object->Carrier->z());
    return *this ? Parent().SortingOrder() : 0;
}

// Changes this object's flag alone. A descendant that was switched off by itself keeps its own
// flag when this one is switched on again.
void Node::SetInputEnabled(bool enabled) const {
    if (*this)
        _Object->InputEnabled = enabled;
}

bool Node::IsInputEnabled() const {
    return *this && Objects().AcceptsInput(_Object->Item);
}

bool Node::Has(const char* property) const {
    return *this && HasProperty(*_Object->Item, property);
}

void Node::Set(const char* property, bool value) const {
    WriteProperty(*this, property, value);
}

void Node::Set(const char* property, int value) const {
    WriteProperty(*this, property, value);
}

void Node::Set(const char* property, double value) const {
    WriteProperty(*this, property, value);
}

void Node::Set(const char* property, Color value) const {
    WriteProperty(*this, property, QColor::fromRgbF(value.r, value.g, value.b, value.a));
}

void Node::Set(const char* property, std::string_view value) const {
    WriteProperty(*this, property, ToQt(value));
}

bool Node::GetBool(const char* property) const {
    return ReadProperty(*this, property).toBool();
}

int Node::GetInt(const char* property) const {
    return ReadProperty(*this, property).toInt();
}

float Node::GetFloat(const char* property) const {
    return ReadProperty(*this, property).toFloat();
}

Color Node::GetColor(const char* property) const {
    const auto color = ReadProperty(*this, property).value<QColor>();
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

std::string Node::GetString(const char* property) const {
    return ReadProperty(*this, property).toString().toStdString();
}

std::vector<std::string> Node::GetStrings(const char* property) const {
    std::vector<std::string> strings;
    // A value that cannot be converted to a list gives an empty result.
    for (const QVariant& value : ReadProperty(*this, property).value<QVariantList>())
        strings.push_back(value.toString().toStdString());
    return strings;
}

std::vector<float> Node::GetFloats(const char* property) const {
    std::vector<float> numbers;
    for (const QVariant& value : ReadProperty(*this, property).value<QVariantList>())
        numbers.push_back(value.toFloat());
    return numbers;
}

// Must come before the component is made, because Component's constructor asks the scene graph
// which object is under construction.
Node::Construction::Construction(const Node& node) {
    Objects().BeginConstruction(node);
}

// Runs when Add is left, also by an exception from a constructor or from Attach, so each begin
// gets its end.
Node::Construction::~Construction() {
    Objects().EndConstruction();
}

// Dereferences the object without a test, so the handle must have one. Ownership of the component
// passes on to the scene graph.
Component& Node::Attach(std::unique_ptr<Component> component) const {
    return Objects().Attach(*_Object, std::move(component));
}

// The list is a copy, but its pointers are borrowed: the object keeps owning the components, so
// they are not to be held beyond its life.
std::vector<Component*> Node::Components() const {
    std::vector<Component*> components;
    if (*this)
        for (const auto& component : _Object->Components)
            components.push_back(component.get());
    return components;
}

} // namespace spades
