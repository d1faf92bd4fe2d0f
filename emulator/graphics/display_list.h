// The picture as the host has described it, by segment. It is replayed whenever the text has been drawn over it.
#pragma once

#include "emulator/graphics/figures.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

/// How much a picture holds, and what drawing it takes.
struct PictureSize {
    std::size_t figures = 0;
    std::size_t points = 0;        ///< Of lines, fillets and areas; one for each corner of a marker, or character.
    std::size_t image_pixels = 0;  ///< Of the rows that images hold.
    /// Of each redraw: as the whole picture was last counted, and what each figure added since weighs alone.
    std::uint64_t work = 0;

    PictureSize operator+(const PictureSize& other) const
    {
        return {figures + other.figures, points + other.points, image_pixels + other.image_pixels, work + other.work};
    }

    /// Less what a part holds, which is within it.
    PictureSize operator-(const PictureSize& part) const
    {
        return {figures - part.figures, points - part.points, image_pixels - part.image_pixels,
                work - std::min(work, part.work)};
    }

    bool exceeds(const PictureSize& limit) const
    {
        return figures > limit.figures || points > limit.points || image_pixels > limit.image_pixels ||
               work > limit.work;
    }
};

/// The most that the host may put into a picture, which every redraw replays whole. The work is set so that the
/// slowest picture within it redraws in at most twice the time of a busy chart of 10,000 figures, and the chart fits.
/// The counts bound the memory that a picture holds: a few MB.
constexpr PictureSize picture_budget{
    .figures = 50'000, .points = 500'000, .image_pixels = 8'000'000, .work = 1'900'000'000};

/// What the structured field being read has added, so that a field beyond the budget can be refused whole, at a cost
/// in proportion to what it added.
struct FieldAdditions {
    PictureSize size_before;
    std::size_t segments_before = 0;
    std::vector<std::size_t> segments;           ///< Of each object added, in order.
    std::vector<std::uint32_t> new_identifiers;  ///< Of the segments that it began.
    /// The items of the area that was open when the field began, which the field may have added to; none when no
    /// area was open.
    std::optional<std::pair<std::size_t, std::size_t>> area_items_before;
};

struct DisplayList {
    std::vector<std::vector<DisplayObject>> segments;  ///< These and their objects in the order of their arrival.
    std::map<std::uint32_t, std::size_t> segment_index;
    PictureSize size;
    /// What the figures added since the picture was last counted whole hold, and weigh alone. Later images and markers
    /// can cover earlier ones, so the picture may weigh less than its figures do.
    PictureSize added_since_count;
    FieldAdditions field;
};

inline void add_to_segment(DisplayList& list, std::uint32_t identifier, DisplayObject object)
{
    const auto [entry, is_new] = list.segment_index.try_emplace(identifier, list.segments.size());
    if (is_new) {
        list.segments.emplace_back();
        list.field.new_identifiers.push_back(identifier);
    }
    list.segments[entry->second].push_back(std::move(object));
    list.field.segments.push_back(entry->second);
}

/// In the order of drawing: the oldest segment first, and within a segment the newest object first.
template <typename Visit>
void for_each_object(DisplayList& list, Visit visit)
{
    for (auto& objects : list.segments) {
        for (auto object = objects.rbegin(); object != objects.rend(); ++object)
            visit(*object);
    }
}
