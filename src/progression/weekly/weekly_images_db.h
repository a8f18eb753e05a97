#pragma once

#include "base/udictionary.h"
#include "engine/widgets.h"

namespace spades {

// The badge pictures. One listed under a full badge id belongs to that week alone; one listed under a week's number
// serves that week of every year.
struct WeeklyImagesDB {
    UDictionary<int, Sprite> _WeeklyImages;
    Sprite _DefaultSprite;

    const Sprite& GetWeeklyImage(int id) const;
    const Sprite& GetDefaultSprite() const { return _DefaultSprite; }

    SPADES_RECORD(_WeeklyImages, _DefaultSprite)
};

} // namespace spades
