/*
 * Adds a widget to each seat, then hands their avatars to the renderer of thrown items.
 */
#include "table/seats/ui_seats_renderer.h"

#include "base/text.h"
#include "table/seats/ui_table_avatar_info_renderer.h"
#include "table/seats/ui_throwables_renderer.h"

namespace spades {

void UISeatsRenderer::Awake() {
    // Seats count from 1, the array from 0.
    UIThrowablesRenderer::Avatars avatars;
    for (const int seat : AllSeats)
        avatars[seat - 1] = Part(Format("Seat{0}", seat)).Add<UITableAvatarInfoRenderer>().AvatarRT();
    Self().Add<UIThrowablesRenderer>(avatars);
}

} // namespace spades
