#include "cam/lead_in.h"

#include "geometry/tolerances.h"

namespace ravelin {
namespace {

// A pierce point as seen from the start of the path; the angle counts to the left of travel.
struct approach {
    double angle = 0;
    double length = 0;
};

// The angle that the path leaves free on its left. Where it doubles back, that may be none.
double opening_at_start(const std::vector<edge>& path) {
    const point start = path.front().start;
    const double angle = turn_between(angle_of(path.front().heading_at(start)),
                                      angle_of(-path.back().heading_at(start)));
    return angle > 358 ? 0 : angle;
}

class pierce_search {
public:
    pierce_search(const std::vector<edge>& path, const lead_in_rules& rules,
                  const edge_index& contours)
        : rules_(rules), contours_(contours), start_(path.front().start),
          heading_(path.front().heading_at(start_)), opening_(opening_at_start(path)) {}

    edge cut_from(approach way) const {
        return {start_ + rotated(heading_, way.angle) * way.length, start_};
    }

    bool stays_in_scrap(approach way) const {
        if (rules_.radius > tolerance::seam)
            return contours_.is_clear(cut_from(way), rules_.radius - tolerance::tight_fit);
        // The path lies on its contour, so distance alone does not tell the sides apart.
        if (way.length <= tolerance::seam)
            return true;
        const edge off_the_path = cut_from(way).part(0, 1 - tolerance::seam / way.length);
        return way.angle > 0 && way.angle < opening_ &&
               contours_.is_clear(off_the_path, tolerance::coincidence);
    }

    // Tries a fan of directions at ever shorter lengths, then closes in around the best.
    approach roomiest(double preferred_angle) {
        constexpr int fan = 8;
        constexpr double shortening = 0.7;
        const double room_at_start = contours_.clearance(start_, tolerance::machine_reach);
        best_ = {preferred_angle, 0};
        best_room_ = room_at_start;
        for (double length = rules_.length; room_at_start + length > best_room_ + tolerance::seam;
             length *= shortening) {
            consider({preferred_angle, length});
            for (int i = 1; i < fan; ++i)
                consider({opening_ * i / fan, length});
        }

        approach step{opening_ / fan / 2, best_.length / 4};
        for (int round = 0; round < 60 && step.length > tolerance::coincidence; ++round) {
            const auto [angle, length] = best_;
            if (!consider({angle, std::min(length + step.length, rules_.length)}) &&
                !consider({angle, std::max(length - step.length, 0.0)}) &&
                !consider({angle + step.angle, length}) && !consider({angle - step.angle, length}))
                step = {step.angle / 2, step.length / 2};
        }
        return best_;
    }

private:
    bool consider(approach way) {
        const point pierce = cut_from(way).start;
        if (!contours_.is_clear(pierce, best_room_ + tolerance::distance_noise) ||
            !stays_in_scrap(way))
            return false;
        best_ = way;
        best_room_ = contours_.clearance(pierce, tolerance::machine_reach);
        return true;
    }

    const lead_in_rules& rules_;
    const edge_index& contours_;
    point start_;
    point heading_;
    double opening_;
    approach best_;
    double best_room_ = 0;
};

} // namespace

edge lead_in(const std::vector<edge>& path, const lead_in_rules& rules,
             const edge_index& contours) {
    pierce_search search(path, rules, contours);
    const approach usual{rules.is_hole && !path.front().is_arc() ? 45.0 : 90.0, rules.length};
    const bool is_taken = rules.length <= 0 || rules.radius < 0 || search.stays_in_scrap(usual);
    return search.cut_from(is_taken ? usual : search.roomiest(usual.angle));
}

} // namespace ravelin
