#include "cam/chains.h"

#include "geometry/tolerances.h"

#include <map>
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

// Pairs the ends that no loop has taken, junction by junction.
void link_open_ends(std::vector<int>& links, const std::vector<int>& junctions) {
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

// The stroke that the end lies on, but not at either end of it; no_stroke if none.
constexpr int no_stroke = -1;

int stroke_under(int end, const std::vector<stroke>& strokes, const stroke_edges& all) {
    const point p = position_of(end, strokes);
    int under = no_stroke;
    all.index.for_each_near_while({p, p}, tolerance::meeting, [&](int index) {
        const int other = all.owners[index];
        const stroke& shape = strokes[other];
        if (other != stroke_of(end) &&
            distance(all.index.edges()[index], p) <= tolerance::meeting &&
            (shape.is_ring || shape.distance_to_ends(p) > tolerance::meeting))
            under = other;
        return under == no_stroke;
    });
    return under;
}

using ends_by_junction = std::vector<std::vector<int>>;

// The ends not on a ring that were joined only to ends farther away than tolerance::meeting.
std::vector<int> joined_from_afar(const std::vector<stroke>& strokes,
                                  const std::vector<int>& junctions,
                                  const ends_by_junction& ends_at) {
    const auto is_joined_from_afar = [&](int end) {
        const std::vector<int>& together = ends_at[junctions[end]];
        return !strokes[stroke_of(end)].is_ring && together.size() > 1 &&
               std::all_of(together.begin(), together.end(), [&](int other) {
                   return other == end ||
                          distance(position_of(end, strokes), position_of(other, strokes)) >
                              tolerance::meeting;
               });
    };
    std::vector<int> candidates;
    for (int end = 0; end < static_cast<int>(junctions.size()); ++end)
        if (is_joined_from_afar(end))
            candidates.push_back(end);
    return candidates;
}

// Of each end of a stroke, those of the ends that lie on the stroke nearer to it than to its other
// end, with how far from it; those on a ring under no_end.
std::map<int, std::vector<std::pair<double, int>>>
ends_lying_before(const std::vector<int>& candidates, const std::vector<stroke>& strokes,
                  const stroke_edges& all) {
    std::map<int, std::vector<std::pair<double, int>>> lying_before;
    for (const int end : candidates) {
        const int under = stroke_under(end, strokes, all);
        if (under == no_stroke)
            continue;
        const point p = position_of(end, strokes);
        if (strokes[under].is_ring) {
            lying_before[no_end].emplace_back(0, end);
            continue;
        }
        const int nearer = distance(p, strokes[under].start()) <= distance(p, strokes[under].end())
                               ? 2 * under
                               : 2 * under + 1;
        lying_before[nearer].emplace_back(distance(p, position_of(nearer, strokes)), end);
    }
    return lying_before;
}

// Whether an end other than `first` lies on the corner's stroke within tolerance::corner_gap of
// the corner, and its own stroke runs on from its far end to others.
bool is_unclear(int corner, int first, const std::vector<stroke>& strokes,
                const std::vector<int>& junctions, const ends_by_junction& ends_at,
                const stroke_edges& all) {
    const point p = position_of(corner, strokes);
    bool is_found = false;
    all.index.for_each_near_while({p, p}, tolerance::corner_gap, [&](int index) {
        const int other = all.owners[index];
        for (const int end : {2 * other, 2 * other + 1}) {
            const int far_end = opposite(end);
            is_found =
                is_found || (other != stroke_of(first) && other != stroke_of(corner) &&
                             distance(position_of(end, strokes), p) <= tolerance::corner_gap &&
                             stroke_under(end, strokes, all) == stroke_of(corner) &&
                             (ends_at[junctions[far_end]].size() > 1 ||
                              stroke_under(far_end, strokes, all) != no_stroke));
        }
        return !is_found;
    });
    return is_found;
}

// An end that lies on another stroke and was joined to ends farther away than tolerance::meeting
// is either a corner drawn past or a tee. Decided at that corner, it may meet only the end of that
// stroke which it lies before, the nearest of such ends. Where another end lies on the stroke
// within tolerance::corner_gap of that end, and its own stroke runs on to others, as the lines of a
// hatch do, which of them turns the corner is not clear, and none does. Returns the partners of
// find_junctions(), none where there is no such end.
std::vector<int> corners_drawn_past(const std::vector<stroke>& strokes,
                                    const std::vector<int>& junctions) {
    ends_by_junction ends_at(junctions.size());
    for (int end = 0; end < static_cast<int>(junctions.size()); ++end)
        ends_at[junctions[end]].push_back(end);
    const std::vector<int> candidates = joined_from_afar(strokes, junctions, ends_at);
    if (candidates.empty())
        return {};
    const stroke_edges all = index_edges(strokes);
    auto lying_before = ends_lying_before(candidates, strokes, all);
    if (lying_before.empty())
        return {};

    std::vector<int> partners(junctions.size(), any_end);
    for (auto& [corner, ends] : lying_before) {
        std::sort(ends.begin(), ends.end());
        for (const auto& entry : ends)
            partners[entry.second] = no_end;
        if (const int first = ends.front().second;
            corner != no_end && !is_unclear(corner, first, strokes, junctions, ends_at, all))
            partners[first] = corner;
    }
    // An end on another stroke that met none meets none either where those held apart leave one
    // free.
    for (int end = 0; end < static_cast<int>(junctions.size()); ++end)
        if (ends_at[junctions[end]].size() == 1 && !strokes[stroke_of(end)].is_ring &&
            stroke_under(end, strokes, all) != no_stroke)
            partners[end] = no_end;
    return partners;
}

// Whether the open chain's ends are nearer than gap_to_length of its length.
bool looks_closed(const chain& open, const std::vector<stroke>& strokes) {
    double length = 0;
    for (const int entry : open.entries)
        length += strokes[stroke_of(entry)].length;
    const double gap = distance(position_of(open.entries.front(), strokes),
                                position_of(opposite(open.entries.back()), strokes));
    return gap < gap_to_length * length;
}

std::vector<chain> chains_through(const std::vector<stroke>& strokes,
                                  const std::vector<int>& junctions) {
    const std::vector<int> loop_links = loop_finder(strokes, junctions).run();
    std::vector<int> links = loop_links;
    link_open_ends(links, junctions);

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
        if (partners[end] >= 0 && is_tee_chain[stroke_of(end)] &&
            junctions[end] == junctions[partners[end]]) {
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
    std::vector<chain> chains = chains_through(strokes, junctions);
    if (!partners.empty() && keep_tees_apart(partners, chains, strokes, junctions))
        chains = chains_through(strokes, find_junctions(strokes, partners));
    std::stable_partition(chains.begin(), chains.end(),
                          [](const chain& each) { return each.entries.size() == 1; });
    return chains;
}

} // namespace ravelin
