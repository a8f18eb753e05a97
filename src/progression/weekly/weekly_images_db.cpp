/*
 * Tries the full id, such as 202409, before the bare week 9, so a picture for one year wins.
 */
#include "progression/weekly/weekly_images_db.h"

#include "progression/weekly/week_calendar.h"

namespace spades {

const Sprite& WeeklyImagesDB::GetWeeklyImage(int id) const {
    for (const int key : {id, id % kBadgeIdsPerYear})
        if (const Sprite* image = _WeeklyImages.Find(key))
            return *image;
    return _DefaultSprite;
}

} // namespace spades
