#include "cam/chains.h"

#include "geometry/tolerances.h"

#include <optional>
#include <tuple>

namespace ravelin {
namespace {

// Of the strokes that leave one junction, no more than these are weighed against each other.
constexpr size_t most_choices = 16;

// Walks along the strokes from the left of the drawing, and takes a loop out whenever it comes
// back to a junction. At a fork it keeps right, which is round the outside, so that a diagonal
// does not split an outline. But where two parts share a side, each with a stroke of its own, it
// turns in between them.
class loop_finder {
public:
    loop_finder(const std::vector<stroke>& strokes, const std::vector<int>& junctions)
        : strokes_(strokes), junctions_(junctions), exits_(junctions.size()),
          is_walked_(strokes.size()), steps_to_(junctions.size(), not_on_path) {
        for (int end = static_cast<int>(junctions.size()) - 1; end >= 0; --end)
            exits_[junctions[end]].push_back(end);
        // A dimension and its extension lines would be a way round the side that they measure.
        for (size_t i = 0; i < strokes.size(); ++i)
            is_walked_[i] = strokes[i].is_dimension && !strokes[i].is_ring;
    }

    // For each end in a loop the end that it is linked to, no_end for the others.
    std::vector<int> run() {
        std::vector<std::tuple<double, double, int>> from_left;
        for (int end = 0; end < static_cast<int>(junctions_.size()); ++end)
            if (junctions_[end] == end)
                from_left.emplace_back(at(end).x, at(end).y, end);
        std::sort(from_left.begin(), from_left.end());

        links_.assign(junctions_.size(), no_end);
        for (const auto& [x, y, junction] : from_left)
            walk_from(junction);
        return links_;
    }

private:
    static constexpr int not_on_path = -1;

    struct step {
        int entry;
        bool is_shared; // another stroke lies on this one
    };

    point at(int end) const { return position_of(end, strokes_); }

    // The direction in which a stroke leaves that end, with a little of its bend.
    double bearing(int end) const {
        const std::vector<edge>& edges = strokes_[stroke_of(end)].edges;
        const edge leaving = is_start(end) ? edges.front() : edges.back().reversed();
        return angle_of(leaving.point_at(0.01) - leaving.start);
    }

    bool lie_on_each_other(int a, int b) const {
        const double length = strokes_[stroke_of(a)].length;
        const double slant = to_radians(std::abs(principal_angle(bearing(a) - bearing(b))));
        return stroke_of(a) != stroke_of(b) && junctions_[opposite(a)] == junctions_[opposite(b)] &&
               std::abs(length - strokes_[stroke_of(b)].length) < tolerance::meeting &&
               slant * length < tolerance::meeting;
    }

    // The first few unwalked strokes at the junction. Turning back on a double is no way on.
    std::vector<int> choices_at(int junction) {
        std::vector<int>& exits = exits_[junction];
        std::vector<int> unwalked;
        for (; !exits.empty() && unwalked.size() < most_choices; exits.pop_back())
            if (!is_walked_[stroke_of(exits.back())])
                unwalked.push_back(exits.back());
        exits.insert(exits.end(), unwalked.rbegin(), unwalked.rend());

        const auto turns_back = [&](int exit) {
            return !path_.empty() && path_.back().is_shared &&
                   lie_on_each_other(exit, opposite(path_.back().entry));
        };
        unwalked.erase(std::remove_if(unwalked.begin(), unwalked.end(), turns_back),
                       unwalked.end());
        return unwalked;
    }

    std::optional<step> next_step(int junction) {
        const std::vector<int> choices = choices_at(junction);
        if (choices.size() < 2)
            return choices.empty() ? std::nullopt : std::optional(step{choices.front(), false});

        constexpr double outside = 181; // of the leftmost junction, and of the lowest of those
        const double behind = path_.empty() ? outside : bearing(opposite(path_.back().entry));
        const bool is_between_parts = !path_.empty() && path_.back().is_shared;
        std::optional<step> best;
        double best_rank = -HUGE_VAL;
        for (const int exit : choices) {
            const bool is_shared = std::any_of(choices.begin(), choices.end(), [&](int other) {
                return lie_on_each_other(exit, other);
            });
            const double leftward = turn_between(behind, bearing(exit));
            const bool keeps_left = is_between_parts || (is_shared && !path_.empty());
            if (const double rank = keeps_left ? leftward : -leftward; rank > best_rank) {
                best = {exit, is_shared};
                best_rank = rank;
            }
        }
        return best;
    }

    void walk_from(int origin) {
        steps_to_[origin] = 0;
        for (int here = origin;;) {
            if (const auto next = next_step(here)) {
                is_walked_[stroke_of(next->entry)] = true;
                path_.push_back(*next);
                here = junctions_[opposite(next->entry)];
                if (steps_to_[here] == not_on_path)
                    steps_to_[here] = static_cast<int>(path_.size());
                else
                    take_loop(steps_to_[here]);
                continue;
            }
            steps_to_[here] = not_on_path;
            if (path_.empty())
                return;
            here = junctions_[path_.back().entry];
            path_.pop_back();
        }
    }

    void take_loop(size_t first) {
        int arrival = opposite(path_.back().entry);
        for (size_t i = first; i < path_.size(); ++i) {
            const int entry = path_[i].entry;
            links_[entry] = arrival;
            links_[arrival] = entry;
            arrival = opposite(entry);
            if (i > first)
                steps_to_[junctions_[entry]] = not_on_path;
        }
        path_.resize(first);
    }

    const std::vector<stroke>& strokes_;
    const std::vector<int>& junctions_;
    std::vector<std::vector<int>> exits_; // the ends at each junction, the lowest last
    std::vector<bool> is_walked_;
    std::vector<int> steps_to_; // each junction of the path
    std::vector<step> path_;
    std::vector<int> links_;
};

// Whether the end was given a corner to turn, and has met it.
bool turns_its_corner(int end, const std::vector<int>& partners,
                      const std::vector<int>& junctions) {
    const int corner = partners.empty() ? any_end : partners[end];
    return corner != no_end && corner != any_end && junctions[end] == junctions[corner];
}

// Pairs the ends that no loop has taken, junction by junction: an end that turns a corner with
// that corner, the others in turn.
void link_open_ends(std::vector<int>& links, const std::vector<int>& junctions,
                    const std::vector<int>& partners) {
    for (int end = 0; end < static_cast<int>(links.size()); ++end) {
        if (links[end] == no_end && turns_its_corner(end, partners, junctions) &&
            links[partners[end]] == no_end) {
            links[end] = partners[end];
            links[partners[end]] = end;
        }
    }
    std::vector<int> waiting(junctions.size(), no_end);
    for (int end = 0; end < static_cast<int>(links.size()); ++end) {
        if (links[end] != no_end)
            continue;
        int& other = waiting[junctions[end]];
        if (other != no_end) {
            links[end] = other;
            links[other] = end;
        }
        other = other == no_end ? end : no_end;
    }
}

// The entries from this one on, up to a free end or once round.
std::vector<int> follow(int first, const std::vector<int>& links) {
    std::vector<int> entries{first};
    for (int next = links[opposite(first)]; next != no_end && next != first;
         next = links[opposite(next)])
        entries.push_back(next);
    return entries;
}

std::vector<int> entries_around(int lowest_stroke, const std::vector<int>& links) {
    const int start = 2 * lowest_stroke;
    if (links[start] != no_end && links[opposite(start)] == no_end)
        return follow(opposite(start), links);
    const int free_end = opposite(follow(opposite(start), links).back());
    return follow(links[free_end] == no_end ? free_end : start, links);
}

// Whether the open chain looks as if it was meant to be closed.
bool looks_closed(const chain& open, const std::vector<stroke>& strokes) {
    double length = 0;
    for (const int entry : open.entries)
        length += strokes[stroke_of(entry)].length;
    return looks_closed(position_of(opposite(open.entries.back()), strokes),
                        position_of(open.entries.front(), strokes), length);
}

std::vector<chain> chains_through(const std::vector<stroke>& strokes,
                                  const std::vector<int>& junctions,
                                  const std::vector<int>& partners) {
    const std::vector<int> loop_links = loop_finder(strokes, junctions).run();
    std::vector<int> links = loop_links;
    link_open_ends(links, junctions, partners);

    std::vector<chain> chains;
    std::vector<bool> is_taken(strokes.size());
    for (int start = 0; start < static_cast<int>(links.size()); start += 2) {
        if (is_taken[stroke_of(start)])
            continue;
        chains.push_back({entries_around(stroke_of(start), links), loop_links[start] != no_end});
        for (const int entry : chains.back().entries)
            is_taken[stroke_of(entry)] = true;
    }
    return chains;
}

// ---- Corners drawn past ----

constexpr int no_stroke = -1;

// Where an end lies on another stroke, away from that stroke's own ends.
struct lying_place {
    int stroke = no_stroke;
    int corner = no_end;  // the end of that stroke which it lies nearer to; none on a ring
    double to_corner = 0; // how far from that end
};

// The place of each end, found once, when it is first asked for.
class end_places {
public:
    explicit end_places(const std::vector<stroke>& strokes)
        : strokes_(strokes), all_(index_edges(strokes)), places_(2 * strokes.size()) {}

    const lying_place& operator[](int end) {
        std::optional<lying_place>& place = places_[end];
        if (!place)
            place = find(end);
        return *place;
    }

    // Calls visit(end) for the ends of every stroke that may come within reach of p, for as long
    // as visit returns true.
    template <class Visit>
    void for_each_end_near(point p, double reach, Visit visit) const {
        all_.index.for_each_near_while({p, p}, reach, [&](int index) {
            const int other = all_.owners[index];
            return visit(2 * other) && visit(2 * other + 1);
        });
    }

private:
    lying_place find(int end) const {
        const point p = position_of(end, strokes_);
        int under = no_stroke;
        all_.index.for_each_near_while({p, p}, tolerance::meeting, [&](int index) {
            const int other = all_.owners[index];
            const stroke& shape = strokes_[other];
            if (other != stroke_of(end) &&
                distance(all_.index.edges()[index], p) <= tolerance::meeting &&
                (shape.is_ring || shape.distance_to_ends(p) > tolerance::meeting))
                under = other;
            return under == no_stroke;
        });
        if (under == no_stroke || strokes_[under].is_ring)
            return {under};
        const stroke& shape = strokes_[under];
        const int nearer =
            distance(p, shape.start()) <= distance(p, shape.end()) ? 2 * under : 2 * under + 1;
        return {under, nearer, distance(p, position_of(nearer, strokes_))};
    }

    const std::vector<stroke>& strokes_;
    const stroke_edges all_;
    std::vector<std::optional<lying_place>> places_;
};

// A place within tolerance::corner_gap of an end of the stroke: before a corner drawn past.
bool is_before_a_corner(const lying_place& place) {
    return place.corner != no_end && place.to_corner <= tolerance::corner_gap;
}

// Whether the end lies on no stroke but, perhaps, that one, as pieces of a side that overlap do.
bool is_free_of_others(int end, int stroke, end_places& places) {
    const int under = places[end].stroke;
    return under == no_stroke || under == stroke;
}

using ends_by_junction = std::vector<std::vector<int>>;

// Whether the stroke of `other`, which leaves the place of `end`, runs on in line with the stroke
// that arrives there: over tolerance::corner_gap, or its length if that is less, it strays from
// that line by no more than tolerance::meeting.
bool carries_on(int end, int other, const std::vector<stroke>& strokes) {
    const std::vector<edge>& arriving_edges = strokes[stroke_of(end)].edges;
    const std::vector<edge>& leaving_edges = strokes[stroke_of(other)].edges;
    const edge arriving = is_start(end) ? arriving_edges.front().reversed() : arriving_edges.back();
    const edge leaving = is_start(other) ? leaving_edges.front() : leaving_edges.back().reversed();
    const double reach = std::min(tolerance::corner_gap, leaving.length());
    const point ahead = leaving.point_at(reach / leaving.length());
    const point in_line =
        arriving.end + arriving.heading_at(arriving.end) * distance(leaving.start, ahead);
    return distance(ahead, in_line) <= tolerance::meeting;
}

// Whether two ends lie within tolerance::meeting of each other.
bool meet(int end, int other, const std::vector<stroke>& strokes) {
    return distance(position_of(end, strokes), position_of(other, strokes)) <= tolerance::meeting;
}

// Whether the end is a joint of a side drawn in pieces: one other end meets it within
// tolerance::meeting, and its stroke carries the side on in line.
bool is_joint(int end, const std::vector<stroke>& strokes, const std::vector<int>& junctions,
              const ends_by_junction& ends_at) {
    std::vector<int> meeting;
    for (const int other : ends_at[junctions[end]])
        if (other != end && meet(end, other, strokes))
            meeting.push_back(other);
    return meeting.size() == 1 && carries_on(end, meeting.front(), strokes);
}

// How the first finding joined an end that no other end met within tolerance::meeting.
enum class first_join { none, from_afar };

// The ends not on a ring that no other end met within tolerance::meeting, with how they were
// joined: to nothing, or by the whole millimetre or as a corner drawn by hand.
std::vector<std::pair<int, first_join>> unsettled_ends(const std::vector<stroke>& strokes,
                                                       const std::vector<int>& junctions,
                                                       const ends_by_junction& ends_at) {
    std::vector<std::pair<int, first_join>> unsettled;
    for (int end = 0; end < static_cast<int>(junctions.size()); ++end) {
        const std::vector<int>& together = ends_at[junctions[end]];
        const bool is_met = std::any_of(together.begin(), together.end(), [&](int other) {
            return other != end && meet(end, other, strokes);
        });
        if (!strokes[stroke_of(end)].is_ring && !is_met)
            unsettled.emplace_back(end,
                                   together.size() > 1 ? first_join::from_afar : first_join::none);
    }
    return unsettled;
}

// An end that lies on a stroke with ends, nearer to the corner than to the stroke's other end.
struct approach {
    int corner;
    double distance;
    int end;
    bool is_side_only; // it may turn the corner only as a side of an outline

    bool operator<(const approach& other) const {
        return std::tie(corner, distance, end) < std::tie(other.corner, other.distance, other.end);
    }
};

// Whether another stroke runs beside the one that comes nearest to the corner, as the lines of a
// hatch do, so that either could turn it: one of its ends lies before the corner within
// tolerance::corner_gap, and the other before the same corner as the far end of the nearest.
bool has_rival(const approach& nearest, const std::vector<stroke>& strokes, end_places& places) {
    const lying_place& far_place = places[opposite(nearest.end)];
    if (!is_before_a_corner(far_place))
        return false;
    const auto runs_beside = [&](int end) {
        const int other = stroke_of(end);
        if (other == stroke_of(nearest.end) || other == stroke_of(nearest.corner))
            return false;
        const lying_place& place = places[end];
        const lying_place& far = places[opposite(end)];
        return place.corner == nearest.corner && is_before_a_corner(place) &&
               is_before_a_corner(far) && far.corner == far_place.corner;
    };
    bool is_found = false;
    places.for_each_end_near(position_of(nearest.corner, strokes), tolerance::corner_gap,
                             [&](int end) {
                                 is_found = runs_beside(end);
                                 return !is_found;
                             });
    return is_found;
}

// Which ends of third strokes make a corner with the end of a stroke, once the ends that lie on
// strokes are left where they are drawn.
enum class company {
    none,  // an end lying before it may turn it, though its stroke's other end meets it
    drawn, // ends within tolerance::meeting, as where two sides or a diagonal are drawn to meet
    held,  // an end within tolerance::corner_gap whose stroke meets another end at its other end
           // too, unlike a stray's: no end lying before it turns it
};

// The company of a corner, leaving out the other end of the stroke whose end lies before it.
class corner_company {
public:
    corner_company(const std::vector<stroke>& strokes,
                   const std::vector<std::pair<int, first_join>>& unsettled, end_places& places)
        : strokes_(strokes), tees_(2 * strokes.size(), any_end) {
        for (const auto& [end, how] : unsettled)
            if (places[end].stroke != no_stroke)
                tees_[end] = no_end;
    }

    company operator()(int corner, int end) {
        if (junctions_.empty()) {
            junctions_ = find_junctions(strokes_, tees_);
            ends_at_.resize(junctions_.size());
            for (int each = 0; each < static_cast<int>(junctions_.size()); ++each)
                ends_at_[junctions_[each]].push_back(each);
        }
        const point at = position_of(corner, strokes_);
        company found = company::none;
        for (const int other : ends_at_[junctions_[corner]]) {
            if (other == corner || other == opposite(end))
                continue;
            const double apart = distance(position_of(other, strokes_), at);
            const bool is_held = ends_at_[junctions_[opposite(other)]].size() > 1;
            if (apart <= tolerance::meeting)
                found = company::drawn;
            else if (apart <= tolerance::corner_gap && is_held)
                return company::held;
        }
        return found;
    }

private:
    const std::vector<stroke>& strokes_;
    std::vector<int> tees_;
    std::vector<int> junctions_;
    ends_by_junction ends_at_;
};

// An end that may turn its corner only as a side of an outline keeps it where that closes the
// outline there: where its stroke then lies in a loop, and without it in an open chain that looks
// closed and runs through the corner, whose gap the status line would name.
void keep_sides_of_outlines(std::vector<int>& partners, const std::vector<bool>& is_side_only,
                            const std::vector<stroke>& strokes) {
    std::vector<int> sides;
    for (int end = 0; end < static_cast<int>(partners.size()); ++end)
        if (is_side_only[end])
            sides.push_back(end);
    if (sides.empty())
        return;
    std::vector<int> others = partners;
    for (const int end : sides)
        others[end] = no_end;
    const std::vector<int> loop_links =
        loop_finder(strokes, find_junctions(strokes, partners)).run();
    const auto closes_a_loop = [&](int end) { return loop_links[end] != no_end; };
    if (std::none_of(sides.begin(), sides.end(), closes_a_loop)) {
        partners = others;
        return;
    }
    // Of each stroke, the open chain that looks closed that it lies in without those corners.
    constexpr int no_chain = -1;
    std::vector<int> gap_chain_of(strokes.size(), no_chain);
    const std::vector<chain> chains =
        chains_through(strokes, find_junctions(strokes, others), others);
    for (int index = 0; index < static_cast<int>(chains.size()); ++index)
        if (!chains[index].is_closed && looks_closed(chains[index], strokes))
            for (const int entry : chains[index].entries)
                gap_chain_of[stroke_of(entry)] = index;
    for (const int end : sides) {
        const int at_a_gap = gap_chain_of[stroke_of(end)];
        if (!closes_a_loop(end) || at_a_gap == no_chain ||
            gap_chain_of[stroke_of(partners[end])] != at_a_gap)
            partners[end] = no_end;
    }
}

// An end that lies on another stroke, and that no end met within tolerance::meeting, is a corner
// drawn past or a tee. It meets nothing by the rules that reach farther, but for a corner that it
// may turn: the nearer end of that stroke, where it was joined from afar or lies before it, and
// that end is a joint of a side drawn in pieces or makes no corner with a third stroke, or only
// with ends drawn to meet it, where the end turns it only to close an outline. Each corner is
// decided from what lies there: of the ends lying before it, the nearest may turn it, and those as
// near to within tolerance::meeting with it, unless a stroke runs beside its own. Returns the
// partners of find_junctions(), none where there is nothing to decide.
std::vector<int> corners_drawn_past(const std::vector<stroke>& strokes,
                                    const std::vector<int>& junctions) {
    ends_by_junction ends_at(junctions.size());
    for (int end = 0; end < static_cast<int>(junctions.size()); ++end)
        ends_at[junctions[end]].push_back(end);
    const std::vector<std::pair<int, first_join>> unsettled =
        unsettled_ends(strokes, junctions, ends_at);
    if (unsettled.empty())
        return {};
    end_places places(strokes);
    corner_company company_of(strokes, unsettled, places);
    std::vector<int> partners(junctions.size(), any_end);
    std::vector<bool> is_side_only(junctions.size());
    std::vector<approach> approaches;
    bool is_held_from_afar = false;
    for (const auto& [end, how] : unsettled) {
        const lying_place& place = places[end];
        if (place.stroke == no_stroke)
            continue;
        partners[end] = no_end;
        is_held_from_afar = is_held_from_afar || how == first_join::from_afar;
        // A corner that lies on a third stroke is turned there, not drawn past.
        if (place.corner == no_end || !is_free_of_others(place.corner, stroke_of(end), places))
            continue;
        if (how != first_join::from_afar && !is_before_a_corner(place))
            continue;
        const company with = is_joint(place.corner, strokes, junctions, ends_at)
                                 ? company::none
                                 : company_of(place.corner, end);
        if (with != company::held)
            approaches.push_back({place.corner, place.to_corner, end, with == company::drawn});
    }
    if (!is_held_from_afar && approaches.empty())
        return {};

    std::sort(approaches.begin(), approaches.end());
    for (auto nearest = approaches.begin(); nearest != approaches.end();) {
        const auto others = std::find_if(nearest, approaches.end(), [&](const approach& next) {
            return next.corner != nearest->corner;
        });
        for (auto each = nearest; each != others; ++each)
            if (each->distance <= nearest->distance + tolerance::meeting &&
                !has_rival(*each, strokes, places)) {
                partners[each->end] = each->corner;
                is_side_only[each->end] = each->is_side_only;
            }
        nearest = others;
    }
    keep_sides_of_outlines(partners, is_side_only, strokes);
    return partners;
}

// A corner drawn past closes an outline, or leaves it open at a gap that the status line names.
// Elsewhere, as at a tee, the end is cut where it is drawn: its partner is taken away. Returns
// whether one was.
bool keep_tees_apart(std::vector<int>& partners, const std::vector<chain>& chains,
                     const std::vector<stroke>& strokes, const std::vector<int>& junctions) {
    std::vector<bool> is_tee_chain(strokes.size());
    for (const chain& each : chains)
        if (!each.is_closed && !looks_closed(each, strokes))
            for (const int entry : each.entries)
                is_tee_chain[stroke_of(entry)] = true;
    bool is_changed = false;
    for (int end = 0; end < static_cast<int>(partners.size()); ++end) {
        if (turns_its_corner(end, partners, junctions) && is_tee_chain[stroke_of(end)]) {
            partners[end] = no_end;
            is_changed = true;
        }
    }
    return is_changed;
}

} // namespace

std::vector<chain> find_chains(const std::vector<stroke>& strokes) {
    std::vector<int> junctions = find_junctions(strokes);
    std::vector<int> partners = corners_drawn_past(strokes, junctions);
    if (!partners.empty())
        junctions = find_junctions(strokes, partners);
    std::vector<chain> chains = chains_through(strokes, junctions, partners);
    if (!partners.empty() && keep_tees_apart(partners, chains, strokes, junctions)) {
        junctions = find_junctions(strokes, partners);
        chains = chains_through(strokes, junctions, partners);
    }
    std::stable_partition(chains.begin(), chains.end(),
                          [](const chain& each) { return each.entries.size() == 1; });
    return chains;
}

} // namespace ravelin
