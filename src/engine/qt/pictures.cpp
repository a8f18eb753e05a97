#include "engine/qt/pictures.h"

#include "engine/bundle.h"
#include "engine/owner.h"
#include "engine/qt/host.h"
#include "engine/world.h"

#include <QSGImageNode>
#include <QThreadPool>
#include <algorithm>
#include <climits>
#include <future>
#include <malloc.h>
#include <set>
#include <unordered_map>
#include <utility>

namespace spades {
namespace {

// A picture that an item shows is shared with its texture and costs the cache nothing, so the cache keeps it as long as
// it is shown. Of those no screen shows any more it keeps this much, the most recently used, for screens that come
// back.
constexpr qsizetype UnshownBytes = 1 << 20;
// A new screen's pictures are painted side by side on this many threads, besides the main one.
constexpr int PaintingThreads = 3;

struct CachedPicture {
    QImage Image;
    std::uint64_t LastUse = 0;
};

std::unordered_map<QString, CachedPicture>& Cache() {
    static std::unordered_map<QString, CachedPicture> cache;
    return cache;
}

std::uint64_t NextUse() {
    static std::uint64_t uses = 0;
    return ++uses;
}

// Only the cache holds it.
bool IsUnshown(const CachedPicture& picture) {
    return picture.Image.isDetached();
}

// Gives back the pictures that no item shows, the least recently used first, beyond the budget for them.
void GiveBackUnshown() {
    std::vector<std::unordered_map<QString, CachedPicture>::iterator> unshown;
    qsizetype bytes = 0;
    for (auto entry = Cache().begin(); entry != Cache().end(); ++entry)
        if (IsUnshown(entry->second)) {
            unshown.push_back(entry);
            bytes += entry->second.Image.sizeInBytes();
        }
    if (bytes <= UnshownBytes)
        return;
    std::ranges::sort(unshown, {}, [](const auto& entry) { return entry->second.LastUse; });
    for (const auto& entry : unshown) {
        if (bytes <= UnshownBytes)
            break;
        bytes -= entry->second.Image.sizeInBytes();
        Cache().erase(entry);
    }
    malloc_trim(0);
}

void Keep(const QString& key, const QImage& image) {
    Cache()[key] = {image, NextUse()};
    GiveBackUnshown();
}

// A picture being painted by the painting threads, and the frame in which it was asked for.
struct BeingPainted {
    std::shared_future<QImage> Picture;
    std::int64_t Frame = 0;
};

// Those being painted, by their keys in the cache.
std::unordered_map<QString, BeingPainted>& Painting() {
    static std::unordered_map<QString, BeingPainted> painting;
    return painting;
}

std::int64_t ThisFrame() {
    return World::Exists() ? World::Current().Time().FrameCount() : 0;
}

QThreadPool& Painters() {
    static QThreadPool pool;
    pool.setMaxThreadCount(PaintingThreads);
    return pool;
}

// Pictures come and go with screens, most of them larger than this. Each is given memory of its own, which goes back
// as soon as it is freed; otherwise the allocator raises this bound to the size of the largest picture freed, and the
// next ones are cut from heaps, one for each painting thread, that keep their gaps for good.
void GiveEachPictureItsOwnMemory() {
    constexpr int OwnMemoryAbove = 128 << 10;
    [[maybe_unused]] static const bool once = mallopt(M_MMAP_THRESHOLD, OwnMemoryAbove);
}

// How often each picture has been painted ahead, for telling what is painted more than once.
std::unordered_map<QString, int>& Paintings() {
    static std::unordered_map<QString, int> paintings;
    return paintings;
}

// Pictures painted ahead for a screen yet to come, held so that the cache does not give them back as unshown before
// the screen is drawn. Each is let go of as soon as an item takes it, as the cache then keeps it for as long as it is
// shown: held longer, those of a screen left soon after it was drawn outlived it, beside the next screen's.
struct PicturesAhead : Owner {
    std::vector<std::pair<QString, std::shared_future<QImage>>> Pictures;
};

// Those held now, if any.
PicturesAhead* Held() {
    return World::Exists() ? World::Find<PicturesAhead>() : nullptr;
}

void LetGoOfHeld(const QString& key) {
    if (PicturesAhead* held = Held())
        std::erase_if(held->Pictures, [&key](const auto& picture) { return picture.first == key; });
}

// Where PaintAhead holds what it paints, while PaintAheadFor runs.
PicturesAhead*& Holding() {
    static PicturesAhead* holding = nullptr;
    return holding;
}

// Pictures painted ahead that no item has taken yet go into the cache, which gives back the oldest, so that those of
// an item that was hidden or resized before it was drawn are not held for good.
void KeepPainted() {
    for (auto painting = Painting().begin(); painting != Painting().end();) {
        // One asked for in this frame or the one before is for an item about to be drawn, which takes it as it is
        // drawn: a sheet made by a tap is first drawn in the frame after the one that makes it. Kept sooner, as one no
        // item shows, it would be given back at once beyond the budget for those, and painted again as it is drawn.
        if (ThisFrame() - painting->second.Frame < 2 ||
            painting->second.Picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++painting;
            continue;
        }
        Keep(painting->first, painting->second.Picture.get());
        painting = Painting().erase(painting);
    }
}

} // namespace

void PreparePictureItem(QQuickItem& item) {
    item.setFlag(QQuickItem::ItemHasContents);
    QObject::connect(&Host::Get().Stage(), &QQuickItem::scaleChanged, &item, &QQuickItem::update);
    QObject::connect(&item, &QQuickItem::visibleChanged, &item, &QQuickItem::update);
}

double PixelDensity() {
    return Host::Get().Stage().scale() * Host::Get().Window().effectiveDevicePixelRatio();
}

QImage CachedPicture(const QString& key, const std::function<QImage()>& make) {
    GiveEachPictureItsOwnMemory();
    LetGoOfHeld(key);
    if (const auto cached = Cache().find(key); cached != Cache().end()) {
        cached->second.LastUse = NextUse();
        return cached->second.Image;
    }
    QImage image;
    if (const auto painting = Painting().find(key); painting != Painting().end()) {
        image = painting->second.Picture.get();
        Painting().erase(painting);
    } else {
        image = make();
    }
    // Pictures are painted from the bundles' files, whose pages are no longer needed once painted.
    Bundle::LetGoOfPages();
    Keep(key, image);
    return image;
}

int PicturesPaintedAheadAgain() {
    int again = 0;
    for (const auto& [key, count] : Paintings())
        again += count - 1;
    return again;
}

qsizetype HeldPictureBytes() {
    qsizetype bytes = 0;
    std::set<QString> counted;
    if (const PicturesAhead* held = Held())
        for (const auto& [key, picture] : held->Pictures)
            if (counted.insert(key).second)
                bytes += picture.get().sizeInBytes();
    return bytes;
}

bool IsCachedOrPainting(const QString& key) {
    return Cache().contains(key) || Painting().contains(key);
}

qsizetype CachedPictureBytes() {
    qsizetype bytes = 0;
    for (const auto& [key, picture] : Cache())
        bytes += picture.Image.sizeInBytes();
    return bytes;
}

qsizetype UnshownPictureBytes() {
    qsizetype bytes = 0;
    for (const auto& [key, picture] : Cache())
        bytes += IsUnshown(picture) ? picture.Image.sizeInBytes() : 0;
    return bytes;
}

void PaintAhead(const QString& key, QSize pixels, std::function<QImage()> make) {
    if (World::Exists() && !World::Current().PaintsAhead())
        return;
    GiveEachPictureItsOwnMemory();
    KeepPainted();
    PicturesAhead* holding = Holding();
    if (const auto cached = Cache().find(key); cached != Cache().end()) {
        // Asked for by an item about to be drawn: given back last of those that no item shows, so that it is not given
        // back just before that item takes it, and painted again as it is drawn.
        cached->second.LastUse = NextUse();
        if (holding) {
            std::promise<QImage> done;
            done.set_value(cached->second.Image);
            holding->Pictures.emplace_back(key, done.get_future().share());
        }
        return;
    }
    if (const auto painting = Painting().find(key); painting != Painting().end()) {
        if (holding)
            holding->Pictures.emplace_back(key, painting->second.Picture);
        return;
    }
    ++Paintings()[key];
    auto painted = std::make_shared<std::packaged_task<QImage()>>(std::move(make));
    const auto& [entry, added] = Painting().emplace(key, BeingPainted{painted->get_future().share(), ThisFrame()});
    if (holding)
        holding->Pictures.emplace_back(key, entry->second.Picture);
    // The largest first, as they take the longest: a screen's pictures, asked for together, are then done soonest,
    // where its background, started last, kept its first frame waiting.
    Painters().start([painted] { (*painted)(); },
                     static_cast<int>(std::min<qint64>(qint64(pixels.width()) * pixels.height(), INT_MAX)));
}

void FinishPainting() {
    Painters().waitForDone();
    Painting().clear();
}

void PaintAheadFor(double seconds, const std::function<void()>& paint) {
    PicturesAhead& held = World::Get<PicturesAhead>();
    Holding() = &held;
    try {
        paint();
    } catch (...) {
        Holding() = nullptr;
        throw;
    }
    Holding() = nullptr;
    held.After(seconds, [&held] {
        held.Pictures.clear();
        GiveBackUnshown();
    });
}

QSGNode* PictureNode(QQuickItem& item, const QImage& picture) {
    return PictureNode(item, picture, item.boundingRect());
}

QSGNode* PictureNode(QQuickItem& item, const QImage& picture, const QRectF& place) {
    QSGImageNode* node = item.window()->createImageNode();
    node->setTexture(item.window()->createTextureFromImage(picture));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(picture.rect());
    node->setRect(place);
    return node;
}

} // namespace spades
