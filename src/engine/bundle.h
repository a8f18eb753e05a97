#pragma once

#include "engine/node.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace spades {

enum class RuntimePlatform { OSXPlayer, WindowsPlayer, LinuxPlayer, IPhonePlayer, Android, WebGLPlayer, Other };

// Names the folder that holds a platform's bundles.
namespace PlatformUtility {

constexpr RuntimePlatform Current = RuntimePlatform::LinuxPlayer;

std::string GetPlatformForAssetBundles(RuntimePlatform platform);
std::string GetPlatformName();

} // namespace PlatformUtility

// One file of an open bundle or, for tests, of the disk.
class Asset {
public:
    explicit Asset(std::string path, std::span<const unsigned char> bundle = {})
        : _Path(std::move(path)), _Bundle(bundle) {}

    const std::string& Path() const { return _Path; }
    // A copy, after which the bundle's pages that reading it brought into memory are let go again.
    std::string Bytes() const;
    // When the pictures of a new instance begin to be painted: as it is first drawn, or, for those of its items to
    // which the template gives a size, as soon as the items are made, while the rest is completed.
    enum class Pictures { AsDrawn, AsMade };

    // A new instance of a template, by default in the active scene. Throws an error naming a faulty template.
    Node Instantiate(const Node& parent = {}, Pictures pictures = Pictures::AsDrawn) const;
    // Has another thread compile the template, unless it is compiled already, while this one goes on. The first
    // instance waits for what is left, and tells of a fault as it would have.
    void CompileAhead() const;

private:
    std::string _Path;
    std::span<const unsigned char> _Bundle;
};

// A packed folder of assets/. The file is mapped once and stays mapped, since compiled templates refer to it.
class Bundle {
public:
    static constexpr std::string_view Directory = "AssetBundles";

    static std::string PathOf(std::string_view name);
    // Null when there is no such bundle file.
    static const Bundle* Open(std::string_view name);

    // By file name in whichever folder, or by path within the bundle; the extension may be left out.
    std::optional<Asset> Find(std::string_view name) const;

    // Lets the memory go that reading any open bundle's files took, once what was read has been copied. On the main
    // thread, as bundles are opened there.
    static void LetGoOfPages();

    // Has Qt take each template's compiled form from the bundle's file of them, before anything loads a template.
    static void ServeCompiledTemplates();
    // Serves those of a file of them, which stays where it is for the rest of the run, for templates mounted under the
    // mount point, as in "" or "/Other". A mapped file's pages are let go as the bundles' are. How many there were.
    static std::size_t ServeCompiledTemplates(std::span<const unsigned char> file, std::string_view mountPoint,
                                              bool mapped);
    // The templates of bundles Qt has loaded so far: those it was given the compiled form of, and the others.
    struct Templates {
        std::vector<std::string> compiled;
        std::vector<std::string> fromSource;
    };
    static Templates TemplatesLoaded();

private:
    struct Index;

    static std::map<std::string, Bundle, std::less<>>& Mapped();

    std::shared_ptr<Index> _Index;
    std::span<const unsigned char> _Bytes;
};

// A new instance of a template. A missing bundle or template is an error that names it.
Node Instantiate(std::string_view bundle, std::string_view name, const Node& parent = {});

// The same, with its pictures painted as soon as they can be: for the first screen, which takes longer to complete than
// they take to paint.
Node InstantiatePaintingAhead(std::string_view bundle, std::string_view name, const Node& parent = {});

// Attaches the behaviour to a new instance. If the component cannot be made, the instance does not stay behind.
template <class T, class... Args>
T& AddToNew(const Node& node, Args&&... arguments) {
    try {
        return node.Add<T>(std::forward<Args>(arguments)...);
    } catch (...) {
        node.Hide();
        node.Destroy();
        throw;
    }
}

// A new instance with its behaviour attached.
template <class T, class... Args>
T& Instantiate(std::string_view bundle, std::string_view name, const Node& parent = {}, Args&&... arguments) {
    return AddToNew<T>(Instantiate(bundle, name, parent), std::forward<Args>(arguments)...);
}

// The same for a template of a bundle. A missing bundle or template is left for its first instance to tell.
void CompileAhead(std::string_view bundle, std::string_view name);

// Paints the pictures of the template's screen on other threads, laid out over the whole stage, so that it finds them
// done when it is first shown. Every picture of it is painted, even one that starts hidden; nothing of the screen is
// kept but its compiled template.
void PaintPicturesAhead(std::string_view bundle, std::string_view name);
// The same for an object already made but not yet drawn: the pictures of what it shows.
void PaintPicturesAhead(const Node& node);

// Whether the picture exists.
bool HasSprite(std::string_view sprite);

} // namespace spades
