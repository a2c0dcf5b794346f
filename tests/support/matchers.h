// Matchers for the program's values, and how GoogleTest prints them.
#pragma once

#include "geometry/segment.h"

#include <QString>
#include <gmock/gmock.h>

// Must stay in the global namespace beside QString, as GoogleTest finds it by argument-dependent
// lookup.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace ravelin {

inline std::ostream& operator<<(std::ostream& out, point p) {
    return out << '(' << p.x << ", " << p.y << ", " << p.z << ')';
}

inline std::ostream& operator<<(std::ostream& out, const segment& line) {
    return out << line.start << " to " << line.end;
}

// The height is tested on its own, so a point that is right in plan but off in z fails, whatever
// distance() measures.
MATCHER_P2(is_within, tolerance, expected, "") {
    return distance(arg, expected) <= tolerance && std::abs(point(arg).z - expected.z) <= tolerance;
}

inline auto is_at(point expected) { return is_within(1e-6, expected); }

// Of a segment.
inline auto runs(point from, point to) {
    // Direction counts: a segment with the same ends swapped does not match.
    return testing::AllOf(testing::Field("start", &segment::start, is_at(from)),
                          testing::Field("end", &segment::end, is_at(to)));
}

// Of a QString.
MATCHER_P(says, part, "") { return arg.contains(part); }

} // namespace ravelin
