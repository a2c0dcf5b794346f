/*
 * Turns the CAM rows into G-code text. Rows are grouped into one cut per contour, joined by its
 * lead-in if it has one, and sorted by nesting depth; each cut becomes a pierce, its moves and a
 * retract. The height, power and feed words are built from the settings when the writer is
 * constructed, so each run makes a new one. The writer also tracks the last position written, to
 * notice where the next edge starts elsewhere.
 */
#include "cam/g_code.h"

#include "cam/cam_rows.h"
#include "geometry/tolerances.h"
#include "model/files.h"
#include "model/numbers.h"

#include <QRegularExpression>

#include <unordered_map>

namespace ravelin {
namespace {

// With its ends closer than this, rounding could turn an arc into a full circle, or into none.
constexpr double shortest_chord = 10 * tolerance::resolution;
constexpr double smallest_radius = 3 * tolerance::resolution;

QString word(const char* letter, double value) { return QString(' ') + letter + fixed_text(value); }

QString xy_words(point p) { return word("X", p.x) + word("Y", p.y); }

// Accepts "12", "+1.5", "5." and ".5", but no minus sign, exponent, blank or empty text.
bool is_plain_decimal(const QString& text) {
    return QRegularExpression(R"(\A\+?([0-9]+\.?[0-9]*|\.[0-9]+)\z)").match(text).hasMatch();
}

// What is cut of one contour.
struct cut {
    std::vector<cam_object> rows;
    std::optional<cam_object> lead_in;
};

std::vector<cut> cuts_in_order() {
    std::vector<cut> cuts;
    // Maps a contour id to its index in cuts, so rows of one contour come together even when
    // others lie between them.
    std::unordered_map<int, size_t> place_of;
    for (const cam_object row : cam_rows()) {
        if (!is_cut(row) || row.lead_in_flag())
            continue;
        const auto [entry, is_new] = place_of.emplace(row.contour_id(), cuts.size());
        if (is_new)
            cuts.emplace_back();
        cuts[entry->second].rows.push_back(row);
    }
    // A second pass, because a lead-in may stand before the rows of its contour. One whose contour
    // has no cut rows is ignored.
    for (const cam_object row : cam_rows())
        if (row.lead_in_flag() && place_of.count(row.contour_id()) > 0)
            cuts[place_of[row.contour_id()]].lead_in = row;
    // Depths 0, 2, 1 come out as 2, 1, 0. The sort is stable, so contours of equal depth keep the
    // order of their first rows.
    std::stable_sort(cuts.begin(), cuts.end(), [](const cut& a, const cut& b) {
        return a.rows.front().nesting_depth() > b.rows.front().nesting_depth();
    });
    return cuts;
}

class program_writer {
public:
    QByteArray run() {
        add(gcode_intro);
        add("G0" + travel_height_);
        add("");
        for (const cut& each : cuts_in_order()) {
            if (has_color(each.rows.front(), open_color))
                cut_open(each);
            else
                cut_closed(each);
            add("");
        }
        add(gcode_outtro);
        return text_;
    }

private:
    void add(const QString& line) { text_.append(line.toUtf8()).append('\n'); }

    void add_header(const char* kind, cam_object row) {
        add(QString("(%1 id : %2 Depth:%3)")
                .arg(kind)
                .arg(row.contour_id())
                .arg(row.nesting_depth()));
    }

    void cut_open(const cut& chain) {
        add_header("Open Contour", chain.rows.front());
        // Without the start height, the torch goes from travel height to cut height in the one
        // plunge move.
        pierce(edge_of(chain.rows.front()).start, false);
        for (const cam_object row : chain.rows) {
            const edge piece = edge_of(row);
            if (!piece.is_arc()) {
                line_to(piece.end, feed_);
                continue;
            }
            // The ends of a chain need only be near each other, but an arc must start on its
            // circle.
            if (distance(torch_, piece.start) > tolerance::resolution)
                line_to(piece.start, feed_);
            arc_along(piece);
        }
        retract("G0");
    }

    void cut_closed(const cut& path) {
        add_header("Closded contour", path.rows.front());
        pierce(edge_of(path.lead_in.value_or(path.rows.front())).start, true);
        if (path.lead_in)
            line_to(path.lead_in->end_point(), cut_height_ + lead_in_feed_);
        for (const cam_object row : path.rows) {
            const edge piece = edge_of(row);
            if (distance(torch_, piece.start) > tolerance::coincidence) { // rows were deleted here
                retract("G0");
                pierce(piece.start, true);
            }
            if (piece.is_arc())
                arc_along(piece);
            else
                line_to(piece.end, cut_height_ + feed_);
        }
        const cam_object last = path.rows.back();
        // Only a path that ends in a clockwise arc retracts with the configured sign; a sign of
        // nothing but blanks counts as unset.
        const bool uses_rapid_sign =
            last.type() == type_arc && last.arc_cw() && !extern_rapid_move_sign.trimmed().isEmpty();
        retract(uses_rapid_sign ? extern_rapid_move_sign : "G0");
    }

    // The rapid to the place is made at travel height, and M3 comes before the plunge. Setting
    // torch_ lets the next edge be compared with the pierce point.
    void pierce(point at, bool from_start_height) {
        add("G0" + xy_words(at) + travel_height_);
        if (from_start_height)
            add("G0" + start_height_);
        add("M3" + power_);
        add(gcode_startblock);
        add("G1" + cut_height_ + plunge_feed_);
        torch_ = at;
    }

    void retract(const QString& rapid) {
        add(gcode_offblock);
        add(rapid + travel_height_);
    }

    void line_to(point end, const QString& further_words) {
        add("G1" + xy_words(end) + further_words);
        torch_ = end;
    }

    // Where the ends nearly coincide, the sweep tells the cases apart: 5 degrees becomes a line, a
    // full turn is written without end words, and 350 degrees is split into two arcs of 175 whose
    // ends lie well apart.
    void arc_along(const edge& arc) {
        const bool ends_are_close = distance(arc.start, arc.end) < shortest_chord;
        if (arc.radius < smallest_radius || (ends_are_close && std::abs(arc.sweep) <= 180)) {
            line_to(arc.end, cut_height_ + feed_);
        } else if (arc.is_full_turn()) {
            arc_move(arc, "");
        } else if (ends_are_close) {
            arc_to_end(arc.part(0, 0.5));
            arc_to_end(arc.part(0.5, 1));
        } else {
            arc_to_end(arc);
        }
    }

    void arc_to_end(const edge& arc) { arc_move(arc, xy_words(arc.end) + cut_height_); }

    void arc_move(const edge& arc, const QString& end_words) {
        const point to_center = arc.center - arc.start;
        add((arc.sweep < 0 ? "G2" : "G3") + end_words + word("I", to_center.x) +
            word("J", to_center.y) + feed_);
        torch_ = arc.end;
    }

    const QString travel_height_ = word("Z", to_number(travelheight));
    const QString start_height_ = word("Z", to_number(extern_start_height));
    const QString cut_height_ = word("Z", to_number(extern_cut_height));
    const QString power_ = word("S", to_number(extern_power_rpm));
    const QString plunge_feed_ = word("F", to_number(extern_plunge_speed));
    const QString feed_ = word("F", to_number(extern_cutspeed));
    // A plain decimal goes out as it was typed, anything else as the formatted feed. Members are
    // initialized in order of declaration, so feed_ must stay above this one.
    const QString lead_in_feed_ =
        is_plain_decimal(extern_cutspeed) ? " F" + extern_cutspeed : feed_;

    QByteArray text_;
    point torch_;
};

} // namespace

void calculate_i_j() {
    for (const cam_object row : cam_rows()) {
        if (row.type() == type_arc && is_cut(row)) {
            row.set_arc_i(row.center().x - row.start_point().x);
            row.set_arc_j(row.center().y - row.start_point().y);
        }
    }
}

bool g_code() {
    calculate_i_j();
    return write_file(in_working_directory(gcode_filename), program_writer().run());
}

} // namespace ravelin
