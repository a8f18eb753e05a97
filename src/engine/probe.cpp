/*
 * Answers questions about the running scene and sends input into its window. Searches collect
 * visible items front to back, and those that depend on positions polish items during the same
 * walk. A tap point is found by testing points of a control against the input items in that order,
 * until the control itself is the first one hit. Pictures are grabbed from the window or rendered
 * from one sprite, and the remaining queries report on pictures cached or painted ahead.
 */
#include "engine/probe.h"

#include "base/text.h"
#include "engine/qt/host.h"
#include "engine/qt/pictures.h"
#include "engine/qt/plate_item.h"
#include "engine/qt/scene_graph.h"
#include "engine/qt/sprite_item.h"
#include "engine/qt/touch_item.h"

#include <QSemaphore>
#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace spades::Probe {
namespace {

// Tried in this order, as fractions of a control's size. The outer ones find the strip of a card that others overlap.
constexpr double TapFractions[] = {0.5, 0.3, 0.7, 0.14, 0.86, 0.05};
// Applies to width and height alike: in a label 100 wide, a text of 102 still fits and one of
// 102.5 spills.
constexpr double OverflowAllowed = 2;

QQuickItem* Stage() {
    return &Host::Get().Stage();
}

// Only the children that hold something wanted are put in order, which in most searches is one or none. A search for
// what may take input need not go into disabled items: nothing below them does.
template <bool OnlyEnabled = false>
void CollectFrontToBack(QQuickItem* item, const auto& isWanted, QList<QQuickItem*>& items) {
    // Siblings are walked from last to first, because at equal depth Qt draws the later one on
    // top. For A, B and C at depths 0, 1 and 0 the walk meets C, B, A and the result is B, C, A.
    const QList<QQuickItem*> children = item->childItems();
    const qsizetype first = items.size();
    QVarLengthArray<double, 64> depths;
    for (auto front = children.crbegin(); front != children.crend(); ++front) {
        QQuickItem* const child = *front;
        if (!child->isVisible() || (OnlyEnabled && !child->isEnabled()))
            continue;
        const qsizetype before = items.size();
        CollectFrontToBack<OnlyEnabled>(child, isWanted, items);
        if (items.size() == before)
            continue;
        // The depths run from high to low. The upper bound places a block behind those of equal
        // depth, which were met earlier and so lie in front of it.
        const auto place = std::ranges::upper_bound(depths, child->z(), std::greater());
        std::rotate(items.begin() + first + (place - depths.begin()), items.begin() + before, items.end());
        // One depth is stored for each collected item, not for each child, so that a place in this
        // list is also a place among the items counted from the first.
        depths.insert(place, items.size() - before, child->z());
    }
    if (isWanted(item))
        items += item;
}

// The active items that are wanted, those drawn on top first.
template <bool OnlyEnabled = false>
QList<QQuickItem*> ActiveItems(const auto& isWanted) {
    QList<QQuickItem*> items;
    CollectFrontToBack<OnlyEnabled>(Stage(), isWanted, items);
    return items;
}

// The same among the objects lifted to that sorting order, whose carriers are the stage's own children.
QList<QQuickItem*> ActiveItemsOnLayer(int order, const auto& isWanted) {
    QList<QQuickItem*> items;
    const QList<QQuickItem*> carriers = Host::Get().Stage().ChildrenAsGathered();
    for (auto front = carriers.crbegin(); front != carriers.crend(); ++front)
        if ((*front)->z() == order && (*front)->isVisible() && !(*front)->childItems().isEmpty())
            CollectFrontToBack(*front, isWanted, items);
    return items;
}

// Passes over items that draw something themselves, so a label has to be polished separately
// before it is measured. The result is false every time, which lets this stand in front of a real
// condition without choosing an item, or serve as a condition that wants nothing.
bool Polish(QQuickItem* item) {
    if (!item->flags().testFlag(QQuickItem::ItemHasContents))
        item->ensurePolished();
    return false;
}

// Lays the items out as for a picture: no one does that for frames that are not drawn. Returns the active items
// that are wanted, found in the same walk: laying out moves items but changes none of them. The items below a disabled
// one only draw, and none of those is laid out by polishing, so a search for what takes input passes them by.
template <bool OnlyEnabled = false>
QList<QQuickItem*> Settle(const auto& isWanted) {
    QList<QQuickItem*> items =
        ActiveItems<OnlyEnabled>([&](QQuickItem* item) { return Polish(item) || isWanted(item); });
    Objects().SyncCarriers();
    return items;
}

void Settle() {
    Settle(Polish);
}

// Climbs by the objects' own parents rather than the visual ones, since a lifted object hangs
// below a carrier on the stage. An item counts as within itself.
bool IsWithin(QQuickItem* item, const QQuickItem* ancestor) {
    while (item && item != ancestor)
        item = Objects().ParentOf(item);
    return item != nullptr;
}

QList<QQuickItem*> InputItems() {
    return Settle<true>([](QQuickItem* item) { return item->acceptedMouseButtons() && item->isEnabled(); });
}

bool Covers(const QQuickItem* item, QPointF scenePoint) {
    // The point must lie in the item, in the stage and in each ancestor that clips. Other
    // ancestors are not asked, because a child may reach beyond them and still be hit.
    for (const QQuickItem* step = item; step; step = step->parentItem())
        if ((step == item || step == Stage() || step->clip()) && !step->contains(step->mapFromScene(scenePoint)))
            return false;
    return true;
}

bool Reacts(QQuickItem* item) {
    auto* touch = qobject_cast<TouchItem*>(item);
    // Qt's text fields are recognised by class name, as their classes are not in its public
    // headers.
    return touch ? touch->Reacts() : (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

std::optional<Vec2> TapPointAmong(QQuickItem* control, const QList<QQuickItem*>& inputs) {
    // A control that would do nothing gets no point, but it stays among the inputs and so still
    // blocks what it covers.
    if (!Reacts(control))
        return std::nullopt;
    // Up to 36 points are tried, the middle first and then the rest of the middle row. In a
    // control of 100 by 40 the first is (50, 20) and the second (30, 20).
    for (const double down : TapFractions) {
        for (const double across : TapFractions) {
            const QPointF point = control->mapToScene({control->width() * across, control->height() * down});
            // The inputs are in front to back order, so the first that covers the point is the one
            // a tap would meet. A disabled control is not among them and can never match.
            const auto hit = std::ranges::find_if(inputs, [&](QQuickItem* item) { return Covers(item, point); });
            if (hit != inputs.end() && *hit == control)
                return StageToWorld(Stage()->mapFromScene(point));
        }
    }
    return std::nullopt;
}

QPointF ScenePoint(Vec2 world) {
    return Stage()->mapToScene(WorldToStage(world));
}

// The held buttons are those down after the event, as Qt expects: a press includes its own button
// and a release no longer does. The event is delivered before this returns, so its handlers have
// run by then.
void SendMouse(QEvent::Type type, Vec2 world, Qt::MouseButton changed, Qt::MouseButtons held) {
    const QPointF point = ScenePoint(world);
    QMouseEvent event(type, point, point, point, changed, held, Qt::NoModifier);
    // Stamped from the host's virtual clock, because Qt measures gestures such as double clicks by
    // the stamps of their events.
    event.setTimestamp(Host::Get().VirtualMilliseconds());
    QCoreApplication::sendEvent(&Host::Get().Window(), &event);
}

// Both conditions are needed: a text item without the key property is not looked at by Texts or
// LayoutFaults.
bool IsLabel(const QQuickItem* item) {
    return item->metaObject()->indexOfProperty("textKey") >= 0 && item->inherits("QQuickText");
}

Color ColorOf(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

QImage Picture() {
    Settle();
    return Host::Get().Window().grabWindow();
}

// The first of the candidates whose names from the top down match the path.
Node FirstAlongPath(const QStringList& names, const QList<QQuickItem*>& candidates) {
    for (QQuickItem* item : candidates) {
        // Names are matched from the last one upwards, and levels between them may be left out.
        // For "UIBidScreen/Confirm" with a panel in between, the index goes from 1 to 0 at
        // Confirm, stays at the panel and reaches -1 at UIBidScreen, which is a match.
        qsizetype wanted = names.size() - 1;
        for (QQuickItem* step = item; step && wanted >= 0; step = Objects().ParentOf(step))
            wanted -= step->objectName() == names[wanted];
        if (wanted < 0)
            return Objects().NodeOf(item);
    }
    return {};
}

} // namespace

Node Find(std::string_view path) {
    // Splitting keeps empty parts, so there is at least one name even for an empty path, and
    // taking the last is valid.
    const QStringList names = ToQt(path).split('/');
    return FirstAlongPath(names, ActiveItems([&](QQuickItem* item) { return item->objectName() == names.last(); }));
}

std::vector<Node> FindEach(const std::vector<std::string>& paths) {
    std::vector<QStringList> names;
    QSet<QString> wanted;
    for (const std::string& path : paths)
        wanted.insert((names.emplace_back(ToQt(path).split('/'))).last());
    // In drawing order, whatever other names are collected beside them.
    const QList<QQuickItem*> candidates =
        ActiveItems<true>([&](QQuickItem* item) { return wanted.contains(item->objectName()); });
    std::vector<Node> found;
    for (const QStringList& path : names) {
        QList<QQuickItem*> named;
        // Copying keeps the front to back order, so the first match is still the topmost. A path
        // without a match adds an empty node, which keeps the results in step with the paths.
        std::ranges::copy_if(candidates, std::back_inserter(named),
                             [&](QQuickItem* item) { return item->objectName() == path.last(); });
        found.push_back(FirstAlongPath(path, named));
    }
    return found;
}

Node FindOnLayer(int order, std::string_view path) {
    const QStringList names = ToQt(path).split('/');
    return FirstAlongPath(
        names, ActiveItemsOnLayer(order, [&](QQuickItem* item) { return item->objectName() == names.last(); }));
}

std::string PathOf(const Node& node) {
    // The climb ends at the object that carries a template name. An unnamed object on the way adds
    // neither a name nor a slash: A, unnamed, B gives "A/B".
    const Node parent = node && node.Object()->TemplateName.isEmpty() ? node.Parent() : Node();
    const std::string above = parent ? PathOf(parent) : "";
    return above + (above.empty() || node.Name().empty() ? "" : "/") + node.Name();
}

std::optional<Vec2> TapPoint(const Node& node) {
    // Checked before the inputs are gathered, because gathering them lays out the whole scene.
    if (!node.IsActive() || std::ranges::none_of(Objects().Subtree(ItemOf(node)), Reacts))
        return std::nullopt;
    // Inputs of the whole scene are needed, not just those inside the node, since anything in
    // front may cover it.
    const QList<QQuickItem*> inputs = InputItems();
    if (const auto point = TapPointAmong(ItemOf(node), inputs))
        return point;
    for (QQuickItem* item : inputs)
        if (item != ItemOf(node) && IsWithin(item, ItemOf(node)))
            if (const auto point = TapPointAmong(item, inputs))
                return point;
    return std::nullopt;
}

std::vector<Node> Controls() {
    const QList<QQuickItem*> inputs = InputItems();
    std::vector<Node> controls;
    // The controls come out front to back, as the inputs do.
    for (QQuickItem* item : inputs)
        if (TapPointAmong(item, inputs))
            controls.push_back(Objects().NodeOf(item));
    return controls;
}

void ScrollTo(const Node& node) {
    QQuickItem* item = ItemOf(node);
    // Goes from the innermost view outwards. The scene is settled again at each one, because
    // scrolling an inner view has moved the item within the outer ones.
    for (QQuickItem* view = item; view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        Settle();
        // The distance between the two centres, as currently scrolled, which is why it is added to
        // the present position.
        const QPointF offset = item->mapToItem(view, item->boundingRect().center()) - view->boundingRect().center();
        const auto scroll = [&](const char* position, const char* extent, double size, double by) {
            // In a view 400 high with contents of 1000, the furthest position is 600: an item
            // centred at 700 scrolls to 500, and one at 950 stops at 600. Contents smaller than
            // the view make this negative, and the outer bound then gives 0.
            const double most = view->property(extent).toDouble() - size;
            view->setProperty(position, std::max(0.0, std::min(view->property(position).toDouble() + by, most)));
        };
        scroll("contentX", "contentWidth", view->width(), offset.x());
        scroll("contentY", "contentHeight", view->height(), offset.y());
    }
}

void Press(Vec2 world) {
    Settle();
    PressAtTapPoint(world);
}

void PressAtTapPoint(Vec2 world) {
    SendMouse(QEvent::MouseButtonPress, world, Qt::LeftButton, Qt::LeftButton);
}

void Move(Vec2 world) {
    // A move changes no button, but reports the left one as held, so it counts as part of a drag.
    SendMouse(QEvent::MouseMove, world, Qt::NoButton, Qt::LeftButton);
}

void Release(Vec2 world) {
    SendMouse(QEvent::MouseButtonRelease, world, Qt::LeftButton, Qt::NoButton);
}

void SetMinimised(bool minimised) {
    Host::Get().Window().setWindowStates(minimised ? Qt::WindowMinimized : Qt::WindowNoState);
}

void Type(std::string_view text) {
    // Goes by whole code points, so a character outside the basic plane arrives as one key event
    // and not as two halves. Ordinary characters have no key code here and are carried by the
    // event's text.
    for (const char32_t character : ToQt(text).toStdU32String()) {
        const int key = character == '\n' ? Qt::Key_Return : character == '\b' ? Qt::Key_Backspace : Qt::Key_unknown;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString::fromUcs4(&character, 1));
            QCoreApplication::sendEvent(&Host::Get().Window(), &event);
        }
    }
}

std::vector<std::string> Texts(const Node& root) {
    std::vector<std::string> texts;
    if (root)
        for (const QQuickItem* item : Objects().Subtree(ItemOf(root)))
            if (item->isVisible() && IsLabel(item))
                texts.push_back(item->property("text").toString().toStdString());
    return texts;
}

std::vector<std::string> LayoutFaults() {
    std::vector<std::string> faults;
    Settle();
    for (QQuickItem* item : ActiveItems(IsLabel)) {
        const QString text = item->property("text").toString();
        if (text.isEmpty())
            continue;
        // Settling passes over items with contents of their own, so the label is polished here
        // before its measured sizes are read.
        item->ensurePolished();
        const bool spills = item->property("contentWidth").toDouble() > item->width() + OverflowAllowed ||
                            item->property("contentHeight").toDouble() > item->height() + OverflowAllowed;
        // A label that asks for an ellipsis shows outside text, which may be of any length.
        const bool cut = item->property("truncated").toBool() && item->property("elide").toInt() == Qt::ElideNone;
        if (spills || cut)
            faults.push_back(Format("{0} has no room for \"{1}\"", PathOf(Objects().NodeOf(item)), text.toStdString()));
    }
    return faults;
}

void SavePicture(const std::string& path) {
    if (!Picture().save(ToQt(path)))
        throw Error("Cannot write the picture " + path);
}

// Each call lays out and grabs the whole window for a single pixel, which is costly in a loop.
Color ColorAt(Vec2 world) {
    return ColorOf(Picture().pixelColor(ScenePoint(world).toPoint()));
}

std::string DrawnPixels() {
    const QImage picture = Host::Get().Window().grabWindow();
    // The bytes are copied before the image goes. They are in the image's own format, with any
    // padding at the ends of rows.
    return {reinterpret_cast<const char*>(picture.constBits()), static_cast<size_t>(picture.sizeInBytes())};
}

std::vector<Color> PictureOf(std::string_view sprite, int width, int height) {
    const QImage picture = SpriteItem::Render(ToQt(sprite), QSize(width, height));
    std::vector<Color> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(ColorOf(picture.pixelColor(x, y)));
    }
    return pixels;
}

bool DrawsWhileQtsSharedThreadIsBusy() {
    std::mutex mutex;
    std::condition_variable drawn;
    bool done = false, doneInTime = false;
    QSemaphore busy;
    QThreadPool& shared = *QThreadPool::globalInstance();
    // The job holds a thread of the shared pool until the drawing is done or the time is up. If
    // the drawing needs that thread, the wait runs out, the result stays false, and the thread is
    // let go so that the drawing can finish.
    shared.start([&] {
        busy.release();
        std::unique_lock lock(mutex);
        doneInTime = drawn.wait_for(lock, std::chrono::seconds(30), [&] { return done; });
    });
    // Waits until the job is really running; otherwise the window could be drawn before the thread
    // is taken.
    busy.acquire();
    Host::Get().Window().grabWindow();
    {
        // The flag is set under the lock, so the waiting job cannot miss the change between its
        // test and its sleep.
        const std::lock_guard lock(mutex);
        done = true;
    }
    drawn.notify_all();
    // The job writes the result and uses these locals by reference, so it must have ended before
    // they are read and destroyed.
    shared.waitForDone();
    return doneInTime;
}

PicturePart PicturePartOf(const Node& sprite) {
    const auto* item = qobject_cast<const SpriteItem*>(ItemOf(sprite));
    if (!item)
        throw Error(PathOf(sprite) + " is no sprite");
    const QSize pixels = item->Pixels();
    const QRect part = item->Part(pixels);
    return {part.x(), part.y(), part.width(), part.height(), pixels.width(), pixels.height()};
}

void DrawWhole(const Node& sprite) {
    auto* item = qobject_cast<SpriteItem*>(ItemOf(sprite));
    if (!item)
        throw Error(PathOf(sprite) + " is no sprite");
    item->SetSeenWithin(nullptr);
}

int PlatesPaintedAsDrawn() {
    return PlateItem::PaintedAsDrawn();
}

std::size_t PictureBytes() {
    return static_cast<std::size_t>(spades::CachedPictureBytes());
}

std::size_t UnshownPictureBytes() {
    // The qualified name is essential: without it the call would find this very function and never
    // return. The same holds for the next two.
    return static_cast<std::size_t>(spades::UnshownPictureBytes());
}

std::size_t HeldPictureBytes() {
    return static_cast<std::size_t>(spades::HeldPictureBytes());
}

int PicturesPaintedAheadAgain() {
    return spades::PicturesPaintedAheadAgain();
}

std::vector<std::string> PicturesLeftToPaint() {
    std::vector<std::string> left;
    // A stack of items still to visit replaces recursion. A hidden item is dropped before its
    // children are added, so nothing below it is reported.
    for (std::vector<QQuickItem*> items{&Host::Get().Stage()}; !items.empty();) {
        QQuickItem* item = items.back();
        items.pop_back();
        if (!item->isVisible())
            continue;
        const std::string where = " in " + Objects().TemplateNameOf(item).toStdString();
        if (const auto* sprite = qobject_cast<const SpriteItem*>(item); sprite && !sprite->IsPaintedAhead())
            left.push_back("sprite " + sprite->Source().toStdString() + where);
        else if (const auto* plate = qobject_cast<const PlateItem*>(item); plate && !plate->IsPaintedAhead())
            left.push_back("plate" + where);
        const QList<QQuickItem*> children = item->childItems();
        items.insert(items.end(), children.begin(), children.end());
    }
    return left;
}

} // namespace spades::Probe
