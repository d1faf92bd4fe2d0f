// The picture as the host has described it, by segment. It is replayed whenever the text has been drawn over it.
#pragma once

#include "emulator/graphics/figures.h"

#include <map>

struct DisplayList {
    std::vector<std::vector<DisplayObject>> segments;  ///< These and their objects in the order of their arrival.
    std::map<std::uint32_t, std::size_t> segment_index;
};

inline void add_to_segment(DisplayList& list, std::uint32_t identifier, DisplayObject object)
{
    const auto [entry, is_new] = list.segment_index.try_emplace(identifier, list.segments.size());
    if (is_new)
        list.segments.emplace_back();
    list.segments[entry->second].push_back(std::move(object));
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
