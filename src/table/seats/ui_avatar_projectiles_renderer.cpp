/*
 * Binds a button to each throwable item and writes its price from a database that all the bars
 * share.
 */
#include "table/seats/ui_avatar_projectiles_renderer.h"

#include "engine/world.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "game/model/throwable.h"

namespace spades {
namespace {

// Read once for all the bars.
struct Prices {
    std::optional<ThrowablesDatabase> Db = TryLoadData<ThrowablesDatabase>(DataConstants::GameBundle, "ThrowablesDB");
};

} // namespace

void UIAvatarProjectilesRenderer::Awake() {
    const std::optional<ThrowablesDatabase>& db = World::Get<Prices>().Db;
    for (const EThrowable id : {EThrowable::Tomato, EThrowable::Egg, EThrowable::Rose}) {
        // The id is captured by value, since the tap comes long after the loop.
        const Button item = Bind(ToString(id), [this, id] { OnChosen.Raise(id); });
        // Without a database or a record the button still works, and its label is left alone.
        if (const Throwable* record = db ? db->GetThrowable(id) : nullptr)
            Label(item.Part("Value")).SetText(record->Cost);
    }
}

} // namespace spades
