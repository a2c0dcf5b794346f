#include "cam/overlaps.h"

#include "cam/junctions.h"
#include "geometry/tolerances.h"

#include <tuple>

namespace ravelin {
namespace {

constexpr int no_stroke = -1;

// A stroke of one straight edge.
bool is_plain_line(const stroke& shape) {
    return shape.edges.size() == 1 && !shape.edges.front().is_arc();
}

// How far the point lies from the infinite line through the edge.
double distance_to_carrier(const edge& line, point p) {
    return distance(line.point_at(line.parameter_of(p)), p);
}

// Of two lines that overlap, the one that stays as drawn: the longer, or of two as long to the last
// digit of the G-code, the one whose leftmost end, the lower of two as far left, lies farther left
// and then lower. Two lines that overlap have no end in common.
auto rank_to_stay(const stroke& line) {
    return std::pair(-std::round(line.length / tolerance::resolution),
                     std::min(grid_place(line.start()), grid_place(line.end())));
}

class overlap_finder {
public:
    overlap_finder(const std::vector<stroke>& strokes, const std::vector<bool>& is_unmet)
        : strokes_(strokes), is_unmet_(is_unmet), all_(index_edges(strokes)) {}

    // The pairs of those ends that lie on each other's lines, where the lines overlap.
    std::vector<std::pair<int, int>> run() const {
        std::vector<int> lying_on(is_unmet_.size(), no_stroke);
        for (int end = 0; end < static_cast<int>(lying_on.size()); ++end)
            if (is_unmet_[end])
                lying_on[end] = line_under(end);
        std::vector<std::pair<int, int>> pairs;
        for (int end = 0; end < static_cast<int>(lying_on.size()); ++end) {
            const int other = lying_on[end];
            if (other == no_stroke)
                continue;
            const int own = stroke_of(end);
            // The end of the other that lies back on this line. Both cannot, or the other would
            // lie wholly on it.
            const int start = 2 * other;
            const int back = lying_on[start] == own ? start : opposite(start);
            if (end < back && lying_on[back] == own && run_on_in_line(end, back))
                pairs.emplace_back(end, back);
        }
        return pairs;
    }

private:
    point at(int end) const { return position_of(end, strokes_); }
    const edge& line_of(int end) const { return strokes_[stroke_of(end)].edges.front(); }

    // The one plain line that the end lies on, away from that line's ends, where it lies within
    // tolerance::meeting of no other stroke.
    int line_under(int end) const {
        const point p = at(end);
        int under = no_stroke;
        bool is_alone = true;
        all_.index.for_each_near_while({p, p}, tolerance::meeting, [&](int index) {
            const int other = all_.owners[index];
            if (other == stroke_of(end) || other == under ||
                distance(all_.index.edges()[index], p) > tolerance::meeting)
                return true;
            is_alone = under == no_stroke && is_plain_line(strokes_[other]) &&
                       strokes_[other].distance_to_ends(p) > tolerance::meeting;
            under = other;
            return is_alone;
        });
        return is_alone ? under : no_stroke;
    }

    // Whether the far end of each of the two lines, whose ends lie on each other, lies in line with
    // the other: then they overlap end to end, and neither lies wholly on the other.
    bool run_on_in_line(int end, int back) const {
        const auto is_in_line = [&](int from, int to) {
            return distance_to_carrier(line_of(to), at(opposite(from))) <= tolerance::meeting;
        };
        return is_in_line(end, back) && is_in_line(back, end);
    }

    const std::vector<stroke>& strokes_;
    const std::vector<bool>& is_unmet_;
    const stroke_edges all_;
};

// The ends of plain lines that no other end lies on to the last digit of the G-code. Where lines
// were snapped together, none is, and the search for overlaps is spared.
std::vector<bool> unmet_line_ends(const std::vector<stroke>& strokes) {
    std::vector<std::tuple<double, double, int>> places;
    places.reserve(2 * strokes.size());
    for (int end = 0; end < static_cast<int>(2 * strokes.size()); ++end) {
        if (!strokes[stroke_of(end)].is_ring) {
            const auto [x, y] = grid_place(position_of(end, strokes));
            places.emplace_back(x, y, end);
        }
    }
    std::sort(places.begin(), places.end());
    std::vector<bool> is_unmet(2 * strokes.size());
    for (size_t i = 0; i < places.size(); ++i) {
        const auto same_place = [&](size_t j) {
            return j < places.size() && std::get<0>(places[i]) == std::get<0>(places[j]) &&
                   std::get<1>(places[i]) == std::get<1>(places[j]);
        };
        const int end = std::get<2>(places[i]);
        is_unmet[end] =
            is_plain_line(strokes[stroke_of(end)]) && !same_place(i - 1) && !same_place(i + 1);
    }
    return is_unmet;
}

} // namespace

void join_overlapping_pieces(std::vector<stroke>& strokes) {
    const std::vector<bool> is_unmet = unmet_line_ends(strokes);
    if (std::none_of(is_unmet.begin(), is_unmet.end(), [](bool unmet) { return unmet; }))
        return;
    const std::vector<std::pair<int, int>> pairs = overlap_finder(strokes, is_unmet).run();
    if (pairs.empty())
        return;
    // Ends that meet another by the rules that join ends are left to those rules.
    const std::vector<int> junctions = find_junctions(strokes);
    std::vector<int> met(junctions.size());
    for (const int junction : junctions)
        ++met[junction];
    // Decided on the lines as drawn, so that a line may give way at both its ends.
    std::vector<std::pair<int, point>> moves;
    for (const auto& [end, back] : pairs) {
        if (met[junctions[end]] > 1 || met[junctions[back]] > 1)
            continue;
        const bool end_gives_way =
            rank_to_stay(strokes[stroke_of(back)]) < rank_to_stay(strokes[stroke_of(end)]);
        moves.emplace_back(end_gives_way ? end : back,
                           position_of(end_gives_way ? back : end, strokes));
    }
    for (const auto& [moved, onto] : moves) {
        stroke& line = strokes[stroke_of(moved)];
        edge& piece = line.edges.front();
        (is_start(moved) ? piece.start : piece.end) = onto;
        line.length = piece.length();
    }
}

} // namespace ravelin
