// Which ends of the strokes meet.
#pragma once

#include "cam/strokes.h"

namespace ravelin {

// The ends are numbered: stroke s starts at end 2s and ends at end 2s + 1.
constexpr int stroke_of(int end) { return end / 2; }
constexpr int opposite(int end) { return end ^ 1; }
constexpr bool is_start(int end) { return end % 2 == 0; }

inline point position_of(int end, const std::vector<stroke>& strokes) {
    return is_start(end) ? strokes[stroke_of(end)].start() : strokes[stroke_of(end)].end();
}

// No end, or any end.
constexpr int no_end = -1;
constexpr int any_end = -2;

// For each end its junction: the number of one of the ends that meet there. An end meets the
// nearest other within tolerance::meeting. Ends still free then meet when the whole millimetres of
// their coordinates are the same. Ends that are still free meet the nearest free end within
// tolerance::corner_gap, the nearest pairs first. A ring meets only itself. Where partners are
// given, each end meets by these last rules only its partner, if that is not any_end; and an end
// still free then meets its partner within tolerance::corner_gap, wherever that is joined.
std::vector<int> find_junctions(const std::vector<stroke>& strokes,
                                const std::vector<int>& partners = {});

} // namespace ravelin
