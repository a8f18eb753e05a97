/*
 * Flies pooled icons from a source node to a target node. Show creates one shared Flight and
 * launches the icons into it, and each icon then runs its own sequence and takes itself off the
 * Flight when it lands. Stop and IsPlaying read that same Flight, so they do nothing useful before
 * Show.
 */
#include "ui/widgets/ui_resource_animation.h"

#include "engine/tweens.h"
#include "engine/world.h"
#include "table/audio/audio_manager.h"
#include "table/pools/objects_spawner.h"

#include <algorithm>

namespace spades {
namespace {

// In the order of EResourceType.
constexpr std::string_view kPools[] = {"Diamonds", "Star", "MagicWand"};

} // namespace

// Shared with the landing callbacks, so it outlives the UIResourceAnimation, and copies of that
// object stop the same icons.
struct UIResourceAnimation::Flight {
    std::vector<Ref<PoolObject>> Icons;
    bool HasLanded = false;
};

UIResourceAnimation::UIResourceAnimation(Node source, Node target, int itemCount, EResourceType resource, int layer)
    : _Source(std::move(source)),
      _Target(std::move(target)),
      _ItemCount(itemCount),
      _Resource(resource),
      _Layer(layer) {}

void UIResourceAnimation::Show(const FlightStyle& style) {
    if (!_Source || !_Target)
        return;
    // A second Show begins a new flight; icons of the earlier one fly on, out of reach of Stop.
    _Flight = std::make_shared<Flight>();
    for (int i = 0; i < _ItemCount; ++i)
        Launch(style);
}

void UIResourceAnimation::Launch(const FlightStyle& style) {
    PoolObject* icon = ObjectsSpawner::Instance().Take(kPools[static_cast<size_t>(_Resource)]);
    if (!icon)
        return;
    _Flight->Icons.emplace_back(icon);
    const Node node = icon->Self();
    node.SetParent(_Source, false);
    node.SetScale(style.Scale);
    node.SetLocalPosition({});
    // At least as high as both ends, or a bar that is lifted above its screen would hide the icons.
    const int layer = std::max({_Layer, _Source.SortingOrder(), _Target.SortingOrder()});
    icon->SetLayer(layer);

    // Under the target, the last move to local zero ends on it even if the target moves meanwhile.
    const auto handOver = [icon, target = _Target, scale = style.Scale, layer] {
        icon->Self().SetParent(target);
        icon->Self().SetScale(scale);
        icon->SetLayer(layer);
    };
    const auto land = [icon, flight = _Flight, isDiamond = _Resource == EResourceType::Diamond] {
        flight->HasLanded = true;
        // Off the list before it is released, so that a later Stop cannot release it a second
        // time.
        std::erase_if(flight->Icons, [icon](const Ref<PoolObject>& flying) { return flying.Get() == icon; });
        icon->Release();
        PlaySound(isDiamond ? Sfx::AnyDiamond : Sfx::AnyStar);
    };
    SeededRandom& random = SharedRandom();
    const Vec2 spread{random.Range(-style.Spread.x, style.Spread.x), random.Range(-style.Spread.y, style.Spread.y)};
    const float spreadSeconds = random.Range(style.MinSpreadDuration, style.MaxSpreadDuration);
    const float moveSeconds = random.Range(style.MinMoveDuration, style.MaxMoveDuration);
    // With the default style an icon lands after 0.2 + 0.15 + 0.3 = 0.65 seconds at the earliest
    // and 0.35 + 0.15 + 0.6 = 1.1 at the latest.
    icon->Play(Sequence()
                   .Append(LocalMove(node, spread, spreadSeconds).SetEase(Ease::OutBack))
                   .AppendCallback(handOver)
                   .AppendInterval(style.DelayToMove)
                   .Append(LocalMove(node, {}, moveSeconds).SetEase(Ease::Linear))
                   .OnComplete(land));
}

void UIResourceAnimation::Stop() {
    if (!_Flight)
        return;
    // The list is emptied first, so a second Stop finds nothing and IsPlaying turns false.
    for (const Ref<PoolObject>& icon : std::exchange(_Flight->Icons, {})) {
        if (icon) {
            icon->StopAll();
            icon->Release();
        }
    }
}

bool UIResourceAnimation::IsPlaying() const {
    return _Flight && !_Flight->HasLanded && std::ranges::any_of(_Flight->Icons, &Ref<PoolObject>::Get);
}

} // namespace spades
